#pragma once
// ParticleSystem: a pooled effect's play state. Game code plays and stops it; the renderer
// reads whether it plays and for how long, and draws its billboards from that.

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    // Seconds of one cycle; a system that does not loop stops by itself after it.
    float duration = 1.f;
    bool loop = true;
    // Starts playing whenever the node becomes active.
    bool playOnAwake = false;

    // Starts from the beginning (this node's systems below too, with `withChildren`).
    void Play(bool withChildren = true);
    // Stops emitting (and the systems below, with `withChildren`).
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Seconds since the last Play.
    float time() const { return time_; }
    // Plays started since the node was built (the renderer reseeds its particles on a change).
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void PlayOne();
    bool playing_ = false;
    float time_ = 0.f;
    int playCount_ = 0;
};

}  // namespace engine
