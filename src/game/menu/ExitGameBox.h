#pragma once
// The template of the exit box (ExitGameControllor).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildExitGame(engine::World& world);

}  // namespace game
