#pragma once
// A writable test copy of the level table, "SelfLocalGameLevelData.csv" in the data directory.
// The race controller reads laps and time allowance from it while its test switch is on.

#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class SelfLocalGameLevelData {
  public:
    // The file's name in the data directory.
    static constexpr const char* kFileName = "SelfLocalGameLevelData.csv";
    // The header written when the file is created.
    static constexpr const char* kHeader =
        "Id,Note,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID";

    // The single instance, created empty on first access (nothing is read then).
    static SelfLocalGameLevelData& Instance();

    // Creates the file holding only the header when it does not exist, then reads it anew.
    void CheckAndInitData();
    // Empties the map and fills it from `text` in the file's form (what reading the file does;
    // tools and fuzzing hand the text over directly).
    void FillFromText(std::string_view text);

    // Number of data rows read.
    int GetDataRow() const { return DataRow; }
    // The cell, or "" when there is none (no log line).
    std::string GetProperty(const std::string& name, const std::string& id) const;
    std::string GetProperty(const std::string& name, int id) const;
    // True when the row's `Content` cell is not empty.
    bool IsIDExist(int id) const;
    // The `Note` cell.
    std::string GetNode(int id) const;
    std::string GetContent(int id) const;
    // Seconds and laps; a missing or non-numeric cell gives 0 with a warning.
    int GetUseTime(int id) const;
    int GetCircleCount(int id) const;
    // The remaining cells, unparsed.
    std::string GetStrOpponent(int id) const;
    std::string GetGameLevelModel(int id) const;
    std::string GetSceneType(int id) const;
    std::string GetRoadModelName(int id) const;
    std::string GetRoadPointID(int id) const;

  private:
    void RefreshData();
    int ReadInt(const std::string& name, int id) const;

    int DataRow = 0;
    std::unordered_map<std::string, std::string> DataTable;
};

}  // namespace game
