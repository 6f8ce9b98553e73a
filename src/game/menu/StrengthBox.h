#pragma once
// The template of the strength box (StrengthControllor) and of its offer rows (StrengthItem,
// registered as "StrengthItem" for the pool "UIItemsPool").

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildStrength(engine::World& world);

}  // namespace game
