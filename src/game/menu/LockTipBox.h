#pragma once
// The lock tip's template ("LockTip"), laid out on the 1280 × 720 design canvas.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildLockTip(engine::World& world);

}  // namespace game
