#pragma once
// The achievement box's template ("Achievement") and the template of one chain's row
// ("AchievementItem"), laid out on the 1280 × 720 design canvas.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// Builds the achievement box; registers the row's template too.
engine::Node* BuildAchievement(engine::World& world);
// Builds one row.
engine::Node* BuildAchievementItem(engine::World& world);

}  // namespace game
