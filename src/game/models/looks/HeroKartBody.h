#pragma once
// HeroKartBody: the five heroes' kart bodies and wheels, one silhouette each: Orvane's red
// all-round racer, Belmar's green armoured buggy, Tovik's blue open-wheel racer, Dravo's orange
// hot rod and Quenra's purple dart. Bodies are built in the car's frame (ground at y = 0, nose
// towards +z); a wheel is built round its own hub.

#include <memory>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game::looks {

// One hero's colours, shared by the kart, the driver and the robot form.
struct HeroColors {
    // The hero's colour and the two that go with it.
    engine::Vec4 paint;
    engine::Vec4 second;
    engine::Vec4 accent;
    // Tyres, frames and joints.
    engine::Vec4 dark;
    // The driver's suit and helmet.
    engine::Vec4 suit;
    engine::Vec4 helmet;
};

class HeroKartBody {
  public:
    // The colours of the hero whose car or robot form is named `name` (Orvane's for other names).
    static const HeroColors& Colors(std::string_view name);
    // The body of the hero car `name`; null for a name that is no hero car.
    static std::shared_ptr<engine::Mesh> BuildBody(std::string_view name);
    // One wheel of the hero car `name`, centred on its hub and turning about x; null for a name
    // that is no hero car.
    static std::shared_ptr<engine::Mesh> BuildWheel(std::string_view name);
};

}  // namespace game::looks
