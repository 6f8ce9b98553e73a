#pragma once
// The templates of the lucky wheel's box (TurnplateControllor) and of its ring light
// ("UIScene/FlashPoint").

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildTurnplate(engine::World& world);
engine::Node* BuildFlashPoint(engine::World& world);

}  // namespace game
