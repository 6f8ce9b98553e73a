#pragma once
// The template of the activity list (ActivityControllor) with its four entries (ActivityItem).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildActivity(engine::World& world);

}  // namespace game
