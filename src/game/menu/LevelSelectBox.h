#pragma once
// The level map's box template ("LevelSelect") and the template of one level button
// ("LevelItem"), both laid out on the 1280 × 720 design canvas.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// Builds the level map's box; registers the level button's template too.
engine::Node* BuildLevelSelect(engine::World& world);
// Builds one level button.
engine::Node* BuildLevelItem(engine::World& world);

}  // namespace game
