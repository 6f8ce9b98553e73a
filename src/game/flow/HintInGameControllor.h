#pragma once
// HintInGameControllor: the result hint shown when a race ends (the HintInGame box). It stays up
// for a few seconds (with cheers and fireworks on a win), then hides itself and hands over to the
// callback the race flow gave it.

#include <functional>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace game {

class HintInGameControllor : public UIBoxBase {
  public:
    // What the hint announces.
    enum class HintType { RoleRelay = 0, DeadFly = 1, Win = 2, Fail = 3 };
    // Run once when the hint hides.
    using HideEventHander = std::function<void()>;

    // The hint box of the running race; null when no race scene is up.
    static inline HintInGameControllor* Instance = nullptr;

    // Called when the box hides.
    HideEventHander HideHintTextEvent;
    // The hint, win and fireworks particles, and the loss picture (configured on the box).
    engine::ParticleSystem* psHint = nullptr;
    engine::ParticleSystem* psWin = nullptr;
    engine::ParticleSystem* psLihua = nullptr;
    engine::Node* failGO = nullptr;
    // Seconds the hint stays up.
    float modelDelayHideTime = 2.f;
    // The hint last set up.
    HintType hintType = HintType::Win;

    // Seconds a win's hint stays, and the wait before its fireworks.
    static constexpr float kWinHideTime = 3.f;
    static constexpr float kFireworksDelay = 0.8f;
    // Seconds the loss picture takes to grow in.
    static constexpr float kFailScaleTime = 0.4f;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Puts the box on screen with its hint playing; it hides after modelDelayHideTime.
    void Show() override;
    // Hides the box, returns the top box and runs the callback.
    void Hide() override;

    // Sets the hint up for `type`; `callBack` runs when it hides.
    void InitData(HintType type, HideEventHander callBack);
};

}  // namespace game
