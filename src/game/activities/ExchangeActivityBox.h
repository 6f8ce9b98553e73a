#pragma once
// The template of the prize-exchange box (ExchangeActivityControllor) with its four prizes
// (ExchangeActivityItem).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildExchangeActivity(engine::World& world);

}  // namespace game
