#pragma once
// The currency bar's template ("PropertyDisplay"): three pills across the top of the screen
// (strength with its "+" and the time to the next point, coins, jewels).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildPropertyDisplay(engine::World& world);

}  // namespace game
