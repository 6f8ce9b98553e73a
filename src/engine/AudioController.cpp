/*
 * Keeps the list of playing objects in step with the voices of the installed back-end. Play starts
 * a voice first and then hangs an AudioObject on a node to represent it; Refresh polls the
 * back-end and drops objects whose voice has ended. The current music is also an entry in that
 * list, so removing an object from the list must clear the music pointer as well. Stopped and
 * ended objects leave through Release, while Forget and DetachAll handle teardown.
 */
#include "engine/AudioController.h"

#include <algorithm>

#include "engine/AudioBackend.h"
#include "engine/AudioObject.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {
namespace {
AudioController* gInstance = nullptr;
}  // namespace

AudioController::AudioController(std::shared_ptr<const AudioBank> bank) : bank_(std::move(bank)) {
    // bank_ is never null after this, so the other methods use it unchecked.
    if (!bank_) bank_ = std::make_shared<const AudioBank>();
    // Volumes are copied because the bank is const: later changes affect this controller and leave
    // the start values alone.
    for (const AudioCategory& c : bank_->categories()) categoryVolumes_[c.name] = c.volume;
    gInstance = this;
    // A device renders the clips ahead of their first play (in the background where it can).
    backend().Preload(*bank_);
}

AudioController::~AudioController() {
    DetachAll();
    // A controller built later has taken over the pointer, and destroying the older one must not
    // clear it.
    if (gInstance == this) gInstance = nullptr;
}

AudioController* AudioController::Instance() {
    return gInstance;
}

// Looked up on every call, so a newly installed back-end is used from then on.
AudioBackend& AudioController::backend() const {
    return AudioBackend::Current();
}

float AudioController::GetCategoryVolume(const std::string& category) const {
    auto it = categoryVolumes_.find(category);
    return it == categoryVolumes_.end() ? 1.f : it->second;
}

void AudioController::SetCategoryVolume(const std::string& category, float volume) {
    auto it = categoryVolumes_.find(category);
    if (it == categoryVolumes_.end()) {
        Log::Warning("Audio: no category \"" + category + "\" to set the volume of");
        return;
    }
    it->second = std::clamp(volume, 0.f, 1.f);
    for (AudioObject* o : playing_)
        if (o->category() == category) backend().SetVolume(o->voice_, EffectiveVolume(*o));
}

float AudioController::EffectiveVolume(const AudioObject& object) const {
    // Three levels multiply: an object at 0.5, its item at 0.8 and the category at 0.5 give 0.2.
    return object.volume_ * object.item_->volume * GetCategoryVolume(object.item_->category);
}

AudioObject* AudioController::Play(const std::string& id, Node* parent, float volume) {
    const AudioItem* item = bank_->Find(id);
    if (!item) {
        Log::Warning("Audio: no item \"" + id + "\" in the container");
        return nullptr;
    }
    Node* host = parent ? parent : node();
    if (!host || host->IsDestroyed()) return nullptr;
    volume = std::clamp(volume, 0.f, 1.f);
    // The same product as EffectiveVolume, worked out here because no object exists yet; the two
    // must stay in step.
    float effective = volume * item->volume * GetCategoryVolume(item->category);
    int voice = backend().Start(*item, effective);
    if (voice == 0) {
        Log::Warning("Audio: the " + backend().Name() + " back-end could not start \"" + id + "\"");
        return nullptr;
    }
    AudioObject* object = host->AddComponent<AudioObject>(this, item, voice, volume);
    playing_.push_back(object);
    return object;
}

AudioObject* AudioController::PlayMusic(const std::string& id, Node* parent, float volume) {
    // Checked before StopMusic so that an unknown id leaves the current music playing.
    if (!HasItem(id)) {
        Log::Warning("Audio: no music \"" + id + "\" in the container");
        return nullptr;
    }
    StopMusic();
    music_ = Play(id, parent, volume);
    return music_;
}

void AudioController::StopMusic(float fadeOut) {
    musicPaused_ = false;
    if (music_) StopObject(music_, fadeOut);
    music_ = nullptr;
}

void AudioController::PauseMusic() {
    // The music may have ended since the last Update; refreshing first clears music_ so that a
    // finished piece is not marked as paused.
    Refresh();
    if (!music_) return;
    musicPaused_ = true;
    music_->Pause();
}

void AudioController::UnpauseMusic() {
    Refresh();
    musicPaused_ = false;
    if (music_) music_->Unpause();
}

int AudioController::Stop(const std::string& id, float fadeOut) {
    // Matches are gathered first because StopObject erases from playing_, which would invalidate
    // the loop over it.
    std::vector<AudioObject*> doomed;
    for (AudioObject* o : playing_)
        if (o->id() == id) doomed.push_back(o);
    for (AudioObject* o : doomed) StopObject(o, fadeOut);
    return static_cast<int>(doomed.size());
}

void AudioController::StopAll(float fadeOut) {
    StopMusic(fadeOut);
    std::vector<AudioObject*> doomed = playing_;
    for (AudioObject* o : doomed) StopObject(o, fadeOut);
}

std::vector<AudioObject*> AudioController::GetPlayingAudioObjects() {
    Refresh();
    return playing_;
}

int AudioController::CountPlaying(const std::string& id) {
    Refresh();
    return static_cast<int>(
        std::count_if(playing_.begin(), playing_.end(), [&](const AudioObject* o) { return o->id() == id; }));
}

void AudioController::Update() {
    Refresh();
}

void AudioController::OnDestroy() {
    DetachAll();
}

void AudioController::Refresh() {
    std::vector<AudioObject*> ended;
    for (AudioObject* o : playing_)
        if (!backend().IsPlaying(o->voice_)) ended.push_back(o);
    for (AudioObject* o : ended) Release(o);
}

void AudioController::StopObject(AudioObject* object, float fadeOut) {
    // Only the pointer is compared, so an object that has already left the list is ignored without
    // being touched.
    if (std::find(playing_.begin(), playing_.end(), object) == playing_.end()) return;
    // With an item fade of 0.5, passing -1 fades over 0.5 seconds, while passing 0 cuts the sound
    // at once.
    float fade = fadeOut < 0.f ? object->item_->fadeOut : fadeOut;
    backend().Stop(object->voice_, fade);
    // The object is released without waiting for the fade, so a copy still fading out no longer
    // counts as playing.
    Release(object);
}

void AudioController::Release(AudioObject* object) {
    // Unlisting comes before destruction: a later Forget for this object then finds nothing and
    // does not cut off a voice that is still fading.
    playing_.erase(std::remove(playing_.begin(), playing_.end(), object), playing_.end());
    if (music_ == object) {
        music_ = nullptr;
        musicPaused_ = false;
    }
    object->Detach();
    Destroy(object);
}

void AudioController::Forget(AudioObject* object) {
    auto it = std::find(playing_.begin(), playing_.end(), object);
    if (it == playing_.end()) return;
    // Stops at once with no fade. Unlike Release, this does not call Destroy, because the object
    // is already being destroyed.
    backend().Stop(object->voice_, 0.f);
    playing_.erase(it);
    if (music_ == object) {
        music_ = nullptr;
        musicPaused_ = false;
    }
    object->Detach();
}

void AudioController::DetachAll() {
    // The list is emptied before any object is detached, so a Forget arriving meanwhile finds
    // nothing. OnDestroy and the destructor both come here, and the second run has no objects left
    // to stop.
    std::vector<AudioObject*> all = std::move(playing_);
    playing_.clear();
    music_ = nullptr;
    musicPaused_ = false;
    for (AudioObject* o : all) {
        backend().Stop(o->voice_, 0.f);
        o->Detach();
    }
}

}  // namespace engine
