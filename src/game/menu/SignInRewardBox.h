#pragma once
// The template of the sign-in reward box (SignInRewardControllor).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildSignInReward(engine::World& world);

}  // namespace game
