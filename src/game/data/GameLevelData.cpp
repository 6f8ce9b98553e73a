/*
 * Reads race level rows by id, turning cells into text, numbers or lists split at '|'. The race
 * rule has two readers: TryGetGameLevelModel reports failure to its caller without logging here,
 * and GetGameLevelModel builds on it, logging a bad cell.
 */
#include "game/data/GameLevelData.h"

#include "engine/Log.h"

namespace game {

GameLevelData::GameLevelData() {
    InitData(kFileName);
}

GameLevelData::GameLevelData(TableText text) {
    InitData(kFileName, text.text);
}

std::vector<std::string> GameLevelData::GetGroupIDList(int id) const {
    return ReadTextList("Content", id, '|');
}

int GameLevelData::GetUseTime(int id) const {
    return ReadInt("UseTime", id);
}

// Falls back to one circle, whereas GetUseTime leaves the default to ReadInt.
int GameLevelData::GetCircleCount(int id) const {
    return ReadInt("CircleCount", id, 1);
}

bool GameLevelData::TryGetGameLevelModel(int id, GameLevelModel& out) const {
    return ParseGameLevelModel(GetProperty("GameLevelModel", id), out);
}

GameLevelModel GameLevelData::GetGameLevelModel(int id) const {
    GameLevelModel model = GameLevelModel::Rank;
    if (!TryGetGameLevelModel(id, model)) {
        WarnBadCell("GameLevelModel", id, GetProperty("GameLevelModel", id), "a race rule", "Rank");
    }
    return model;
}

std::vector<int> GameLevelData::GetOpponentList(int id) const {
    return ReadIntList("OpponentList", id, '|');
}

std::string GameLevelData::GetSceneType(int id) const {
    return GetProperty("SceneType", id);
}

std::string GameLevelData::GetRoadModelName(int id) const {
    return GetProperty("RoadModelName", id);
}

std::string GameLevelData::GetRoadPointID(int id) const {
    return GetProperty("RoadPointID", id);
}

// Reads the same cell as GetRoadPointID, but as a number; use the text form when the exact cell
// content matters.
int GameLevelData::GetRoadPointIDValue(int id) const {
    return ReadInt("RoadPointID", id);
}

}  // namespace game
