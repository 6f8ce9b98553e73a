#pragma once
// The level table: item groups, laps, time allowance, rule, opponents, scenery and road of each
// level (row id = level number, 1-based).

#include <string>
#include <vector>

#include "game/data/GameLevelModel.h"
#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class GameLevelData : public IData, public LazyInstance<GameLevelData> {
  public:
    static constexpr const char* kFileName = "Data/GameLevelData";

    // Loads the shipped table.
    GameLevelData();
    // Loads `text` instead of the shipped table.
    explicit GameLevelData(TableText text);

    // Item-group ids laid along the road, in order (`Content`).
    std::vector<std::string> GetGroupIDList(int id) const;
    // Time allowance of the level, seconds.
    int GetUseTime(int id) const;
    // Number of laps.
    int GetCircleCount(int id) const;
    // The race rule; a cell naming no rule logs a warning and gives `Rank`.
    GameLevelModel GetGameLevelModel(int id) const;
    // The race rule, false when the cell names none (the race must not start then).
    bool TryGetGameLevelModel(int id, GameLevelModel& out) const;
    // Model ids of the opponents.
    std::vector<int> GetOpponentList(int id) const;
    // Scenery model name (loaded from "Environment/").
    std::string GetSceneType(int id) const;
    // Road model name (loaded from "Road/").
    std::string GetRoadModelName(int id) const;
    // Road path id (a row of the road table), as text.
    std::string GetRoadPointID(int id) const;
    // Road path id parsed as a number (0 with a warning when the cell holds none).
    int GetRoadPointIDValue(int id) const;
};

}  // namespace game
