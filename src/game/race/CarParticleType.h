#pragma once
// CarParticleType: the effects a car can carry, one live instance of each per car.

namespace game {

enum class CarParticleType {
    SpeedUp = 0,
    Shield = 1,
    Magnet = 2,
    Lighting = 3,
    Vertigo = 4,
    Mushroom = 5,
    ShapeSpeedUp = 6,
    RandomProp = 7,
    Attack = 8,
    AttackBoBi = 9,
    AttackExplode = 10,
};

// The pooled particle object that plays `type` ("" outside the enumeration).
const char* CarParticleName(CarParticleType type);

}  // namespace game
