#pragma once
// LookRandom: a small seeded random source for laying out scenery. The looks keep their own so
// that building a model never draws from the game's random source (a seeded race stays the same
// race whatever the renderer builds).

#include <cstdint>

namespace game::looks {

class LookRandom {
  public:
    explicit LookRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
        Next();
    }

    // The next 32 random bits.
    uint32_t Next() {
        // xorshift32
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A float in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) / 16777216.f; }
    // A float in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // An integer in [lo, hi); lo when the range is empty.
    int Range(int lo, int hi) {
        return hi > lo ? lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo)) : lo;
    }

    // A repeatable value in [0, 1) for a grid cell (terrain noise).
    static float Hash01(uint32_t seed, int x, int z) {
        uint32_t h = seed ^ (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(z) * 19349663u);
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
        return static_cast<float>(h >> 8) / 16777216.f;
    }

  private:
    uint32_t state_;
};

}  // namespace game::looks
