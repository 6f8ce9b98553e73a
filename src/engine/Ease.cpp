/*
 * Computes each easing curve as a closed formula of the linear progress. EaseProgress settles both
 * ends first, so the formulas only see values strictly between 0 and 1; the bounce and power
 * curves share the helpers, and InOut curves join two half-size pieces at 0.5.
 */
#include "engine/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// The usual back constant: about 10% overshoot.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine in the elastic curves repeats every 0.3 of the progress; with the InOut constant below,
// which multiplies 20 * t, every 0.225.
constexpr float kElastic = 2.f * kPi / 3.f;
constexpr float kElasticInOut = 2.f * kPi / 4.5f;

// Four parabolas that meet at height 1, at t = 1/d, 2/d and 2.5/d, and end there at t = 1. Since n
// is d squared, the first reaches n / (d * d) = 1; the later ones are centred on their lowest
// points, 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutPow(float t, float p) {
    return t < 0.5f ? std::pow(2.f * t, p) / 2.f : 1.f - std::pow(-2.f * t + 2.f, p) / 2.f;
}

}  // namespace

float EaseProgress(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f;  // also maps NaN to the start
    // The end is returned exactly because some formulas miss it: OutExpo would give 1 - 1/1024
    // here, and InExpo 1/1024 at 0.
    if (t >= 1.f) return 1.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad:
            return InOutPow(t, 2.f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic:
            return InOutPow(t, 3.f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart:
            return InOutPow(t, 4.f);
        case Ease::InExpo:
            return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InBack:
            // Dips below 0 on the way: about -0.088 at t = 0.5, which OutBack mirrors as 1.088.
            return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            if (t < 0.5f) {
                // Each half uses its own u, 0 to 1 here and -1 to 0 below; both give 0.5 in the
                // middle.
                float u = 2.f * t;
                return u * u * ((kBackInOut + 1.f) * u - kBackInOut) / 2.f;
            } else {
                float u = 2.f * t - 2.f;
                return (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f) / 2.f;
            }
        case Ease::InElastic:
            // The 10.75 shift puts the sine at -1 when t reaches 1, so the curve arrives at 1.
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * kElastic) + 1.f;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut)) /
                             2.f
                       : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * kElasticInOut) /
                                 2.f +
                             1.f;
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at half height: t = 0.25 gives (1 - OutBounce(0.5)) /
            // 2, about 0.117.
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}

}  // namespace engine
