#pragma once
// The level missions: texts, icon and what each mission counts (row id = mission id).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/data/MissionType.h"

namespace game {

class MissionData : public IData, public LazyInstance<MissionData> {
  public:
    static constexpr const char* kFileName = "Data/MissionData";

    // Loads the shipped table.
    MissionData();
    // Loads `text` instead of the shipped table.
    explicit MissionData(TableText text);

    // Mission text of the level information box; its "N" stands for the target number.
    std::string GetDesc(int id) const;
    // Sprite name of the mission.
    std::string GetIcon(int id) const;
    // What the mission counts; a cell naming no type logs a warning and gives `Coin`.
    MissionType GetMissionType(int id) const;
    // False when the cell names no mission type.
    bool TryGetMissionType(int id, MissionType& out) const;
    // Mission text of the in-race mission board.
    std::string GetGameDes(int id) const;
};

}  // namespace game
