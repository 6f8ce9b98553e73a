#pragma once
// One playing copy of an audio item, attached to the node it was played on. The toolkit's
// controller keeps the list of playing objects; an object leaves that list when its clip ends,
// when it is stopped, or when its node is destroyed.

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioBank;
class AudioController;
struct AudioItem;

class AudioObject : public Component {
  public:
    AudioObject(AudioController* controller, const AudioItem* item, int voice, float volume);
    ~AudioObject() override;

    // The item's id and category.
    const std::string& id() const;
    const std::string& category() const;
    bool IsPaused() const { return paused_; }
    // The back-end's handle of the sounding voice.
    int voice() const { return voice_; }
    // Still in the controller's list of playing objects.
    bool IsPlaying() const { return controller_ != nullptr; }
    // The object's own volume, 0 … 1 (the item's and the category's volumes multiply into it).
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Holds the clip where it is; a paused object stays in the playing list.
    void Pause();
    // Goes on from where Pause held it.
    void Unpause();
    // Stops with a fade-out in seconds (−1: the item's default fade).
    void Stop(float fadeOut = -1.f);

    void OnDestroy() override;

  private:
    friend class AudioController;
    // The controller lets go of the object (it ended, was stopped, or the controller is gone).
    void Detach();

    AudioController* controller_;
    // Keeps the item alive for as long as the object can be asked about it.
    std::shared_ptr<const AudioBank> bank_;
    const AudioItem* item_;
    int voice_;
    float volume_;
    bool paused_ = false;
};

}  // namespace engine
