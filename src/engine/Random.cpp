/*
 * Draws all its random numbers from one shared generator, created on first use, so each draw
 * shifts the numbers that later callers get.
 */
#include "engine/Random.h"

namespace engine {
namespace {

struct RandomState {
    // Kept beside the generator because std::mt19937 cannot report its seed.
    uint32_t seed = 5489u;
    std::mt19937 gen{5489u};
};

RandomState& State() {
    static RandomState s;
    return s;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    State().seed = seed;
    State().gen.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Range(0, 3) draws 0, 1 or 2; the guard above keeps the subtraction from overflowing.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(State().gen);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 bits of the generator give every float step in [0, 1], both ends included.
    uint32_t bits = State().gen() >> 8;
    // The largest 24-bit value, 16777215, divided by itself gives exactly 1.
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() {
    return Range(0.f, 1.f);
}

uint32_t Random::Seed() {
    return State().seed;
}

std::mt19937& Random::Engine() {
    return State().gen;
}

}  // namespace engine
