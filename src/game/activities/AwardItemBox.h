#pragma once
// The template of the award box (AwardItemBoxControllor).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildAwardItemBox(engine::World& world);

}  // namespace game
