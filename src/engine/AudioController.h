#pragma once
// The audio toolkit as game code sees it: a component holding the container's items and
// category volumes, one current music, and the list of playing audio objects. Sound reaches the
// speakers through the process's installed back-end (AudioBackend); without one it plays silently
// with the same bookkeeping.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioBank.h"
#include "engine/Component.h"

namespace engine {

class AudioObject;
class AudioBackend;

class AudioController : public Component {
  public:
    // Asks for each item's own fade-out time where a fade is taken.
    static constexpr float kDefaultFade = -1.f;

    explicit AudioController(std::shared_ptr<const AudioBank> bank);
    ~AudioController() override;

    // The controller alive in the process, or null.
    static AudioController* Instance();

    const AudioBank& bank() const { return *bank_; }
    const std::shared_ptr<const AudioBank>& bankPtr() const { return bank_; }
    bool HasItem(const std::string& id) const { return bank_->Find(id) != nullptr; }

    // A category's current volume, 0 … 1 (1 for an unknown category).
    float GetCategoryVolume(const std::string& category) const;
    // Sets a category's volume and applies it at once to every playing object of the category.
    void SetCategoryVolume(const std::string& category, float volume);

    // Plays one copy of the item attached to `parent` (the controller's node when null) with the
    // object's own volume; returns the new object, or null (with a log line) for an unknown id.
    AudioObject* Play(const std::string& id, Node* parent = nullptr, float volume = 1.f);
    // Plays the item as the one current music, replacing (stopping) the previous one.
    AudioObject* PlayMusic(const std::string& id, Node* parent = nullptr, float volume = 1.f);
    // The current music, or null.
    AudioObject* currentMusic() const { return music_; }
    // True between PauseMusic and the next UnpauseMusic, PlayMusic or StopMusic.
    bool IsMusicPaused() const { return musicPaused_; }
    // Stops and forgets the current music, fading over `fadeOut` seconds (−1: the item's fade).
    void StopMusic(float fadeOut = kDefaultFade);
    void PauseMusic();
    void UnpauseMusic();

    // Stops every playing copy of `id`; returns how many were stopped.
    int Stop(const std::string& id, float fadeOut = kDefaultFade);
    // Stops every playing object, the music included.
    void StopAll(float fadeOut = kDefaultFade);

    // The objects playing now (paused ones included), oldest first.
    std::vector<AudioObject*> GetPlayingAudioObjects();
    // Number of playing objects of `id`.
    int CountPlaying(const std::string& id);

    void Update() override;
    void OnDestroy() override;

  private:
    friend class AudioObject;

    // Drops the objects whose clip has ended.
    void Refresh();
    // Removes the object from the list and destroys its component at the end of the frame.
    void Release(AudioObject* object);
    // Called by an object that is being destroyed while still listed.
    void Forget(AudioObject* object);
    void StopObject(AudioObject* object, float fadeOut);
    float EffectiveVolume(const AudioObject& object) const;
    AudioBackend& backend() const;
    void DetachAll();

    std::shared_ptr<const AudioBank> bank_;
    std::unordered_map<std::string, float> categoryVolumes_;
    std::vector<AudioObject*> playing_;
    AudioObject* music_ = nullptr;
    bool musicPaused_ = false;
};

}  // namespace engine
