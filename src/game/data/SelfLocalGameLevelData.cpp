/*
 * Keeps a local level table in memory as text cells and answers lookups by column name and row id.
 * CheckAndInitData makes sure the file exists and then loads it through RefreshData and
 * FillFromText, which hands the parsing to TableReader. Until one of the public loaders has run,
 * the map is empty and lookups give "" or 0. The getters go through GetProperty, and the numeric
 * ones add parsing in ReadInt.
 */
#include "game/data/SelfLocalGameLevelData.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/ConvertTool.h"
#include "game/data/TableReader.h"

namespace game {

SelfLocalGameLevelData& SelfLocalGameLevelData::Instance() {
    static SelfLocalGameLevelData instance;
    return instance;
}

void SelfLocalGameLevelData::CheckAndInitData() {
    std::string path = engine::Files::DataPath(kFileName);
    // Only a file that is not there is created; one that cannot be read is left as it is.
    if (engine::Files::Read(path).missing() && !engine::Files::WriteTextAtomic(path, kHeader)) {
        engine::Log::Error(std::string("cannot create ") + path);
    }
    // Runs even when creating the file failed; the read then logs its own error.
    RefreshData();
}

void SelfLocalGameLevelData::RefreshData() {
    std::string path = engine::Files::DataPath(kFileName);
    engine::Files::ReadResult read = engine::Files::Read(path);
    if (!read.ok())
        engine::Log::Error("cannot read " + path + (read.failed() ? " (" + read.error + ")" : std::string()) +
                           "; the local level data is empty");
    // Filling also follows a failed read, so rows from an earlier load are replaced instead of
    // lingering.
    FillFromText(read.text);
}

void SelfLocalGameLevelData::FillFromText(std::string_view text) {
    TableContent content = TableReader::Read(text, kFileName);
    DataTable = std::move(content.cells);
    DataRow = content.dataRow;
}

std::string SelfLocalGameLevelData::GetProperty(const std::string& name, const std::string& id) const {
    // Keys are built as TableReader builds them: column "UseTime" of row 3 is "UseTime_3". Ids
    // compare as text, so a row written as "03" is not found by the number 3.
    auto it = DataTable.find(name + "_" + id);
    return it == DataTable.end() ? std::string() : it->second;
}

std::string SelfLocalGameLevelData::GetProperty(const std::string& name, int id) const {
    return GetProperty(name, std::to_string(id));
}

int SelfLocalGameLevelData::ReadInt(const std::string& name, int id) const {
    std::string text = GetProperty(name, id);
    int value = 0;
    if (ConvertTool::TryParseInt(text, value)) return value;
    engine::Log::Warning(std::string(kFileName) + ": column " + name + ", row " + std::to_string(id) +
                         " holds '" + text + "', not a whole number; using 0");
    return 0;
}

bool SelfLocalGameLevelData::IsIDExist(int id) const {
    // A row whose Content cell is empty counts as absent here, although its other cells can still
    // be read.
    return !GetProperty("Content", id).empty();
}

std::string SelfLocalGameLevelData::GetNode(int id) const {
    return GetProperty("Note", id);
}

std::string SelfLocalGameLevelData::GetContent(int id) const {
    return GetProperty("Content", id);
}

int SelfLocalGameLevelData::GetUseTime(int id) const {
    return ReadInt("UseTime", id);
}

int SelfLocalGameLevelData::GetCircleCount(int id) const {
    return ReadInt("CircleCount", id);
}

std::string SelfLocalGameLevelData::GetStrOpponent(int id) const {
    return GetProperty("OpponentList", id);
}

std::string SelfLocalGameLevelData::GetGameLevelModel(int id) const {
    return GetProperty("GameLevelModel", id);
}

std::string SelfLocalGameLevelData::GetSceneType(int id) const {
    return GetProperty("SceneType", id);
}

std::string SelfLocalGameLevelData::GetRoadModelName(int id) const {
    return GetProperty("RoadModelName", id);
}

std::string SelfLocalGameLevelData::GetRoadPointID(int id) const {
    return GetProperty("RoadPointID", id);
}

}  // namespace game
