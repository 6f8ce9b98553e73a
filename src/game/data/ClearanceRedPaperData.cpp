/*
 * Gives each clearance row's target level and rewards, read from the table loaded at construction;
 * the level's text and number forms share one cell.
 */
#include "game/data/ClearanceRedPaperData.h"

namespace game {

ClearanceRedPaperData::ClearanceRedPaperData() {
    InitData(kFileName);
}

ClearanceRedPaperData::ClearanceRedPaperData(TableText text) {
    InitData(kFileName, text.text);
}

std::string ClearanceRedPaperData::GetTargetLevel(int id) const {
    return GetProperty("TargetLevel", id);
}

int ClearanceRedPaperData::GetTargetLevelValue(int id) const {
    return ReadInt("TargetLevel", id, 0);
}

std::vector<int> ClearanceRedPaperData::GetAwardType(int id) const {
    // A cell such as "1|2" becomes {1, 2}, matched by position with GetAwardCount.
    return ReadIntList("AwardType", id, '|');
}

std::vector<int> ClearanceRedPaperData::GetAwardCount(int id) const {
    return ReadIntList("AwardCount", id, '|');
}

}  // namespace game
