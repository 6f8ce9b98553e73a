/*
 * Controls one voice through the controller's back-end while holding the object's own volume and
 * paused state. The link to the controller decides what still works: once Detach clears it,
 * pausing and stopping do nothing and SetVolume only stores the number. Both OnDestroy and the
 * destructor tell the controller to forget the object, as long as that link stands.
 */
#include "engine/AudioObject.h"

#include <algorithm>

#include "engine/AudioBackend.h"
#include "engine/AudioBank.h"
#include "engine/AudioController.h"

namespace engine {

AudioObject::AudioObject(AudioController* controller, const AudioItem* item, int voice, float volume)
    : controller_(controller),
      bank_(controller ? controller->bankPtr() : nullptr),
      item_(item),
      voice_(voice),
      volume_(std::clamp(volume, 0.f, 1.f)) {}

AudioObject::~AudioObject() {
    // Covers objects on nodes that never became active (they get no OnDestroy).
    if (controller_) controller_->Forget(this);
}

const std::string& AudioObject::id() const {
    return item_->id;
}

const std::string& AudioObject::category() const {
    return item_->category;
}

void AudioObject::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    // The controller works out the effective volume from this object, so volume_ has to be stored
    // first.
    if (controller_) controller_->backend().SetVolume(voice_, controller_->EffectiveVolume(*this));
}

void AudioObject::Pause() {
    if (!controller_ || paused_) return;
    paused_ = true;
    controller_->backend().SetPaused(voice_, true);
}

void AudioObject::Unpause() {
    if (!controller_ || !paused_) return;
    paused_ = false;
    controller_->backend().SetPaused(voice_, false);
}

void AudioObject::Stop(float fadeOut) {
    if (controller_) controller_->StopObject(this, fadeOut);
}

void AudioObject::OnDestroy() {
    if (controller_) controller_->Forget(this);
}

// The id and category can still be read afterwards, since bank_ keeps its share of the bank.
void AudioObject::Detach() {
    controller_ = nullptr;
}

}  // namespace engine
