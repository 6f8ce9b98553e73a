/*
 * Reads a level's rewards, missions and opponent distances, and expands star awards into text
 * entries. The plain getters forward to the base reads. The star award combines two tables: the
 * level's cell gives reward ids and counts, and the reward table gives name, item type and icon
 * for an id.
 */
#include "game/data/LevelData.h"

#include "game/data/ConvertTool.h"
#include "game/data/RewardData.h"

namespace game {

LevelData::LevelData() {
    InitData(kFileName);
}

LevelData::LevelData(TableText text) {
    InitData(kFileName, text.text);
}

std::vector<int> LevelData::GetDropItemRewardIdList(int id) const {
    return ReadIntList("DropItemRewardIdList", id, '|');
}

// Matched by position with GetDropItemRewardIdList; a bad piece becomes 0 instead of vanishing, so
// later entries stay aligned.
std::vector<int> LevelData::GetDropItemRewardIdListCount(int id) const {
    return ReadIntList("DropItemRewardIdListCount", id, '|');
}

std::vector<int> LevelData::GetMissionIdList(int id) const {
    return ReadIntList("MissionIdList", id, '|');
}

std::vector<int> LevelData::GetMissionNumList(int id) const {
    return ReadIntList("MissionNumList", id, '|');
}

std::string LevelData::GetLevelIcon(int id) const {
    return GetProperty("LevelIcon", id);
}

float LevelData::GetAheadDis(int id) const {
    return ReadFloat("AheadDis", id, 150.f);
}

float LevelData::GetLastDis(int id) const {
    return ReadFloat("LastDis", id, 150.f);
}

std::string LevelData::GetLevelAwardStar(int starNum, int id) const {
    // Star 2 reads column "LevelAward2Star"; a star number with no such column gives an empty
    // string and the missing-key line.
    return GetProperty("LevelAward" + std::to_string(starNum) + "Star", id);
}

std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
    return GetLevelAwardStarStr(starNum, id, RewardData::Instance());
}

std::string LevelData::GetLevelAwardStarStr(int starNum, int id, const RewardData& rewards) const {
    std::string column = "LevelAward" + std::to_string(starNum) + "Star";
    std::string cell = GetProperty(column, id);
    std::string out;
    if (ConvertTool::Trim(cell).empty()) return out;
    for (std::string_view entry : ConvertTool::Split(cell, '|')) {
        std::vector<std::string_view> pair = ConvertTool::Split(entry, '=');
        int rewardId = 0;
        int count = 0;
        // A bad entry is dropped alone: "x|3=50" warns about 'x' and still returns the entry for
        // reward 3.
        if (pair.size() != 2 || !ConvertTool::TryParseInt(pair[0], rewardId) ||
            !ConvertTool::TryParseInt(pair[1], count)) {
            WarnBadCell(column, id, cell, "rewardId=count entries",
                        "no entry for '" + std::string(entry) + "'");
            continue;
        }
        // Testing `out` rather than the loop position keeps a dropped first entry from leaving a
        // leading "|".
        if (!out.empty()) out += "|";
        out += rewards.GetName(rewardId) + "=" + PlayerData::ItemTypeName(rewards.GetItemType(rewardId)) +
               "=" + rewards.GetIconName(rewardId) + "=" + std::to_string(count);
    }
    return out;
}

}  // namespace game
