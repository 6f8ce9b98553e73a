#pragma once
// The level-info box's template ("LevelInfo"), laid out on the 1280 × 720 design canvas: the
// missions and drops on the left, the hero carousel with its buttons and Start on the right.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildLevelInfo(engine::World& world);

}  // namespace game
