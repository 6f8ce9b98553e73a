#pragma once
// HeroDriverLook: the five heroes' drivers, seated: suit, gloves on the steering wheel, and a
// helmet that tells the heroes apart from behind (Orvane's fin, Belmar's crest, Tovik's antenna,
// Dravo's horns, Quenra's ponytail). Built in the driver's frame: the seat at the origin, facing +z.

#include <memory>
#include <string_view>

namespace engine {
class Mesh;
}

namespace game::looks {

class HeroDriverLook {
  public:
    // The driver of the hero car `name`; null for a name that is no hero car.
    static std::shared_ptr<engine::Mesh> Build(std::string_view name);
};

}  // namespace game::looks
