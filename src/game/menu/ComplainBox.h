#pragma once
// The template of the complaint box (ComplainControllor).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildComplain(engine::World& world);

}  // namespace game
