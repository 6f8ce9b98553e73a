#pragma once
// ModelParts: the small pieces every model of the catalogue is assembled from.

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "game/race/CarTags.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game::modelparts {

// A root node named `name` in `world`.
engine::Node* Root(engine::World& world, std::string_view name);
// A child node of `parent` at a local position.
engine::Node* Part(engine::Node* parent, const std::string& name, const engine::Vec3& at = engine::Vec3(0.f));
// A box collision volume on `node`.
void Box(engine::Node* node, const engine::Vec3& center, const engine::Vec3& size, bool trigger);
// Four wheels named `prefix` + "_lun_FL" … under `body`, each spinning with its car.
void Wheels(engine::Node* body, const std::string& prefix, float halfTrack, float frontZ, float rearZ,
            float radius);

}  // namespace game::modelparts
