#pragma once
// The summon box's template ("KestranZhaohuan"): the hero's picture and name, "Call …", the
// price and the summon and close buttons.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildKestranZhaohuan(engine::World& world);

}  // namespace game
