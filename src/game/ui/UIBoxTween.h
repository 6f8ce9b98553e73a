#pragma once
// UIBoxTween: how a box comes on screen and leaves it: sliding in from an edge or growing from
// nothing, and the reverse. Below the High quality tier the box jumps to the end at once.

#include "engine/Component.h"
#include "engine/Ease.h"

namespace game {

class UIBoxTween : public engine::Component {
  public:
    enum class _ShowTweenMode {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
        Enlarge = 4,
        HorizontalEnlarge = 5,
        VerticalEnlarge = 6,
    };
    enum class _HideTweenMode {
        LeftToRight = 0,
        RightToLeft = 1,
        TopToBottom = 2,
        BottomToTop = 3,
        Shrink = 4,
        HorizontalShrink = 5,
        VerticalShrink = 6,
    };

    // False: show and hide jump to the end state.
    bool TweenEnabled = true;
    _ShowTweenMode ShowTweenMode = _ShowTweenMode::LeftToRight;
    engine::Ease ShowEaseType = engine::Ease::OutBack;
    // Seconds.
    float ShowDuration = 0.3f;
    _HideTweenMode HideTweenMode = _HideTweenMode::LeftToRight;
    engine::Ease HideEasyType = engine::Ease::InBack;
    float HideDuration = 0.3f;
    // Local positions when shown and when off each edge.
    engine::Vec3 ShowPos{0.f, 0.f, 0.f};
    engine::Vec3 LeftHidePos{-1000.f, 0.f, 0.f};
    engine::Vec3 RightHidePos{1000.f, 0.f, 0.f};
    engine::Vec3 TopHidePos{0.f, 1000.f, 0.f};
    engine::Vec3 BottomHidePos{0.f, -1000.f, 0.f};
    // Local scales when shown and collapsed (fully, horizontally, vertically).
    engine::Vec3 ShowScale{1.f, 1.f, 1.f};
    engine::Vec3 HideScale{0.f, 0.f, 0.f};
    engine::Vec3 HorizontalHideScale{0.f, 1.f, 0.f};
    engine::Vec3 VerticalHideScale{1.f, 0.f, 0.f};
    // The target of the running hide animation.
    engine::Vec3 hidePos{0.f};
    engine::Vec3 hideScale{0.f};

    // Plays the show animation on the (already active) box root.
    void ShowTween();
    // Plays the hide animation; the root is deactivated at its end.
    void HideTween();
};

}  // namespace game
