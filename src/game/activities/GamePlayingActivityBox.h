#pragma once
// The template of the in-race score activity's box (GamePlayingActivity).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildGamePlayingActivity(engine::World& world);

}  // namespace game
