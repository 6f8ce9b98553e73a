#pragma once
// TimeManager: the race scene's pausable clock. It starts at 0 with the scene and adds the frame
// time of every frame in which the race is not paused (GameData's pause flag), so what follows it
// (the scrolling-texture effects, TextureAnim) stands still behind the pause box.

#include "engine/Component.h"

namespace game {

class TimeManager : public engine::Component {
  public:
    // The clock of the race scene; null when no race scene is up.
    static inline TimeManager* Instance = nullptr;

    // Seconds of unpaused play since the race scene started.
    float RealTotaleTime() const { return _realTotaleTime; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    float _realTotaleTime = 0.f;
};

}  // namespace game
