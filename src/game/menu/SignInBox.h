#pragma once
// The template of the sign-in box (SignInControllor) and its day rows (SignInItem).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildSignIn(engine::World& world);

}  // namespace game
