#pragma once
// The daily missions (row id = daily-mission id).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class DailyMissionData : public IData, public LazyInstance<DailyMissionData> {
  public:
    static constexpr const char* kFileName = "Data/DailyMissionData";

    // Loads the shipped table.
    DailyMissionData();
    // Loads `text` instead of the shipped table.
    explicit DailyMissionData(TableText text);

    // Name.
    std::string GetMissionName(int id) const;
    // Description.
    std::string GetMissionDes(int id) const;
    // What the mission counts: a daily-mission type name (UseProp, ClassModel, LevelModel).
    std::string GetMissionType(int id) const;
    // Target count.
    int GetMissonTarget(int id) const;
    // The reward: type ("1" coins, else jewels), "*", amount.
    std::string GetMissionReward(int id) const;
    // Sprite name.
    std::string GetMissionIcon(int id) const;
};

}  // namespace game
