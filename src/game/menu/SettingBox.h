#pragma once
// The template of the settings box (SettingControllor).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildSetting(engine::World& world);

}  // namespace game
