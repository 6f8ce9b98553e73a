#pragma once
// The level rewards and missions: drops, missions with their targets, star awards, the level
// button's icon and the opponents' rubber-band distances (row id = level number, 1-based).

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class RewardData;

class LevelData : public IData, public LazyInstance<LevelData> {
  public:
    static constexpr const char* kFileName = "Data/LevelData";

    // Loads the shipped table.
    LevelData();
    // Loads `text` instead of the shipped table.
    explicit LevelData(TableText text);

    // Reward ids whose items can drop in the level.
    std::vector<int> GetDropItemRewardIdList(int id) const;
    // For each drop, the exclusive upper bound of its random amount.
    std::vector<int> GetDropItemRewardIdListCount(int id) const;
    // The level's missions, in display order.
    std::vector<int> GetMissionIdList(int id) const;
    // The target number of each mission.
    std::vector<int> GetMissionNumList(int id) const;
    // Sprite name of the level's button.
    std::string GetLevelIcon(int id) const;
    // Distance ahead of the player beyond which opponents are held back (150 when absent).
    float GetAheadDis(int id) const;
    // Distance behind the player beyond which opponents are pushed on (150 when absent).
    float GetLastDis(int id) const;
    // The raw award cell of the n-th star: "rewardId=count" entries separated by "|".
    std::string GetLevelAwardStar(int starNum, int id) const;
    // The n-th star's award as "Name=ItemType=Icon=count" entries joined by "|", read through
    // the shared reward table.
    std::string GetLevelAwardStarStr(int starNum, int id) const;
    // The same, read through `rewards`.
    std::string GetLevelAwardStarStr(int starNum, int id, const RewardData& rewards) const;
};

}  // namespace game
