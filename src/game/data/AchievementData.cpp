/*
 * Reads achievement cells by column name and row id through the table that the constructor loads,
 * converting them to text, numbers, flags or lists on each call.
 */
#include "game/data/AchievementData.h"

namespace game {

AchievementData::AchievementData() {
    InitData(kFileName);
}

AchievementData::AchievementData(TableText text) {
    InitData(kFileName, text.text);
}

std::string AchievementData::GetTitleName(int id) const {
    return GetProperty("TitleName", id);
}

std::string AchievementData::GetIconName(int id) const {
    return GetProperty("IconName", id);
}

std::string AchievementData::GetDesc(int id) const {
    return GetProperty("Desc", id);
}

int AchievementData::GetCheckType(int id) const {
    // The last argument is the fallback value, so a cell without a number gives 0.
    return ReadInt("CheckType", id, 0);
}

bool AchievementData::GetIsCumulative(int id) const {
    return ReadBool("IsCumulative", id, false);
}

int AchievementData::GetLevel(int id) const {
    return ReadInt("Level", id, 0);
}

int AchievementData::GetTargetNum(int id) const {
    return ReadInt("TargetNum", id, 0);
}

std::vector<int> AchievementData::GetRewardId(int id) const {
    // Cells hold ids separated by '|', as in "1|2"; entry i here pairs with entry i of
    // GetRewardCount.
    return ReadIntList("RewardId", id, '|');
}

std::vector<int> AchievementData::GetRewardCount(int id) const {
    return ReadIntList("RewardCount", id, '|');
}

}  // namespace game
