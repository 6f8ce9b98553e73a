#pragma once
// The templates of the lucky-numbers box (LuckyNumbersController) and of its rows
// (LuckyNumbersItem, spawned from "UIItemsPool").

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildLuckyNumbers(engine::World& world);
engine::Node* BuildLuckyNumbersItem(engine::World& world);

}  // namespace game
