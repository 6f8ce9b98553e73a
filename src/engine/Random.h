#pragma once
// The one seeded random source. `Range` follows the usual game-engine rules: the integer form
// excludes the maximum, the float form includes it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    // Reseeds the shared source; the same seed gives the same sequence.
    static void InitState(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    // The seed last given to InitState.
    static uint32_t Seed();
    // The generator itself, for shuffles.
    static std::mt19937& Engine();
};

}  // namespace engine
