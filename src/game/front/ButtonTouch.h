#pragma once
// ButtonTouch: on-screen buttons found by name and touched at their centre through the real hit
// test, as a finger would (a box that covers the button, or an input layer that takes no touches,
// stops the touch). The scripted presses and the campaign pilot both press buttons this way.

#include <string>

namespace engine {
class Node;
class UIBoxCollider;
class UIButton;
class World;
}  // namespace engine

namespace game {

// The first live button of this name that is active in the scene, or null.
engine::UIButton* FindButton(engine::World& world, const std::string& name);
// The button's hit area when a touch at its centre would reach it now, or null.
engine::UIBoxCollider* Reachable(engine::World& world, engine::UIButton* button);
// The button on `node` (or null) when a touch at its centre would reach it now.
engine::UIBoxCollider* Reachable(engine::World& world, engine::Node* node);

}  // namespace game
