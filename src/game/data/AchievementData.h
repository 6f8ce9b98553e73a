#pragma once
// The achievements: twelve chains of three levels (row id = achievement id; chain k holds the ids
// 3k + 1 … 3k + 3).

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class AchievementData : public IData, public LazyInstance<AchievementData> {
  public:
    static constexpr const char* kFileName = "Data/AchievementData";

    // Loads the shipped table.
    AchievementData();
    // Loads `text` instead of the shipped table.
    explicit AchievementData(TableText text);

    // Title.
    std::string GetTitleName(int id) const;
    // Sprite name.
    std::string GetIconName(int id) const;
    // Description.
    std::string GetDesc(int id) const;
    // The achievement type that feeds this achievement (1 … 12).
    int GetCheckType(int id) const;
    // True: reported values add up; false: the latest value replaces the progress.
    bool GetIsCumulative(int id) const;
    // Rank of the achievement within its chain (1 … 3).
    int GetLevel(int id) const;
    // Progress needed.
    int GetTargetNum(int id) const;
    // Reward ids (rows of the reward table).
    std::vector<int> GetRewardId(int id) const;
    // Amount of each reward at the same position.
    std::vector<int> GetRewardCount(int id) const;
};

}  // namespace game
