#pragma once
// FingerGuideEffect: the looping finger hint over a button. When its node is enabled (after the
// application's first-entry boot, and only while the build configuration lets finger guides play,
// unless IgnoreVisibleConfig) it puts a finger from the template "UIScene/FingerGuide" under its
// node and moves it from StartPos to EndPos and back, without end. The finger, its circle and its
// background particles take the sorting orders of their render layer.

#include <string>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace game {

class FingerGuideEffect : public engine::Component {
  public:
    static constexpr const char* kTemplate = "UIScene/FingerGuide";
    static constexpr const char* kFingerNode = "FingerGuide";

    // Show even when the configuration turns finger guides off.
    bool IgnoreVisibleConfig = false;
    // Show the background particles.
    bool IsShowBgPS = true;
    // Sorting orders of the finger, its circle and its background.
    int FingerLayer = 19;
    int CircleLayer = 18;
    int BgLayer = 1;
    // Parts of the finger template, once made.
    engine::Node* Finger = nullptr;
    engine::Node* CirclePS = nullptr;
    engine::Node* BgPS = nullptr;
    // The finger's move: seconds each way, easing, and the two ends.
    float Duration = 0.55f;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::Vec3 StartPos{70.f, -81.f, 0.f};
    engine::Vec3 EndPos{35.f, -30.f, 0.f};

    // Registers the finger template (unless it is registered already).
    static void RegisterTemplate();
    // The sorting orders for a render layer; false for a layer without its own.
    static bool OrdersForLayer(int layer, int* finger, int* circle, int* bg);

    void OnEnable() override;
    void OnDisable() override;
    void StartFingerGuideEffect();
    void StopFingerGuideEffect();

    // The finger moves now.
    bool Playing() const;

  private:
    void InitFinger();
    std::string TweenId() const;
};

}  // namespace game
