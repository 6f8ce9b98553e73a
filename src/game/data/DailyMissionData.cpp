/*
 * Serves the daily mission table's cells by row id; text cells, the reward included, are returned
 * unparsed, so splitting them is up to the caller.
 */
#include "game/data/DailyMissionData.h"

namespace game {

DailyMissionData::DailyMissionData() {
    InitData(kFileName);
}

DailyMissionData::DailyMissionData(TableText text) {
    InitData(kFileName, text.text);
}

std::string DailyMissionData::GetMissionName(int id) const {
    return GetProperty("missionName", id);
}

std::string DailyMissionData::GetMissionDes(int id) const {
    return GetProperty("missionDes", id);
}

std::string DailyMissionData::GetMissionType(int id) const {
    return GetProperty("missionType", id);
}

// The column key is `missonTarget`, unlike the `mission` spelling of the others; 0 is the
// fallback.
int DailyMissionData::GetMissonTarget(int id) const {
    return ReadInt("missonTarget", id, 0);
}

std::string DailyMissionData::GetMissionReward(int id) const {
    return GetProperty("missionReward", id);
}

std::string DailyMissionData::GetMissionIcon(int id) const {
    return GetProperty("missionIcon", id);
}

}  // namespace game
