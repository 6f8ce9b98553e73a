/*
 * Reads a mission's texts, icon and type, the last either with a success result or with Coin as
 * the warned fallback.
 */
#include "game/data/MissionData.h"

namespace game {

MissionData::MissionData() {
    InitData(kFileName);
}

MissionData::MissionData(TableText text) {
    InitData(kFileName, text.text);
}

std::string MissionData::GetDesc(int id) const {
    return GetProperty("Desc", id);
}

std::string MissionData::GetIcon(int id) const {
    return GetProperty("Icon", id);
}

bool MissionData::TryGetMissionType(int id, MissionType& out) const {
    return ParseMissionType(GetProperty("MissionType", id), out);
}

MissionType MissionData::GetMissionType(int id) const {
    MissionType type = MissionType::Coin;
    if (!TryGetMissionType(id, type)) {
        // The cell is read again just to quote it in the warning, since TryGetMissionType hands
        // back no text.
        WarnBadCell("MissionType", id, GetProperty("MissionType", id), "a mission type", "Coin");
    }
    return type;
}

std::string MissionData::GetGameDes(int id) const {
    return GetProperty("GameDes", id);
}

}  // namespace game
