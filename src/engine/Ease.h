#pragma once
// Easing curves for tweens: map the linear progress of a tween (0 … 1) to the eased progress.

namespace engine {

// The curves a tween can follow; In eases at the start, Out at the end, InOut at both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress `t` (clamped to 0 … 1). Every curve gives 0 at 0 and 1 at 1;
// the back and elastic curves leave 0 … 1 on the way (OutBack overshoots above 1).
float EaseProgress(Ease ease, float t);

}  // namespace engine
