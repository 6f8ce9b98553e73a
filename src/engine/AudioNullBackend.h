#pragma once
// The back-end without a device: it plays nothing but keeps every voice's state on the game
// clock, so a voice "plays" for exactly its clip's length (paused time not counted) and loops
// forever. It never renders a clip.

#include <unordered_map>

#include "engine/AudioBackend.h"

namespace engine {

class AudioNullBackend : public AudioBackend {
  public:
    std::string Name() const override { return "null"; }
    void Preload(const AudioBank& bank) override;
    int Start(const AudioItem& item, float volume) override;
    void Stop(int voice, float fadeSeconds) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;

    // The volume last given to a voice (−1 for an unknown voice); for tests.
    float VoiceVolume(int voice) const;
    // Voices still held (sounding or paused).
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice {
        float length = 0.f;
        bool loop = false;
        float volume = 1.f;
        // Game-clock second at which the clip started, moved on by the time spent paused.
        float startedAt = 0.f;
        bool paused = false;
        float pausedAt = 0.f;
    };
    std::unordered_map<int, Voice> voices_;
};

}  // namespace engine
