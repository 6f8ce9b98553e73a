#pragma once
// The daily-mission box's template ("DailyMission") and the template of one mission row
// ("DailyMissionItem"), laid out on the 1280 × 720 design canvas.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

// Builds the daily-mission box; registers the row's template too.
engine::Node* BuildDailyMission(engine::World& world);
// Builds one row.
engine::Node* BuildDailyMissionItem(engine::World& world);

}  // namespace game
