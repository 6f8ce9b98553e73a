#pragma once
// What a daily mission counts; the member names are the missionType cells of the mission table.

#include <optional>
#include <string_view>

namespace game {

enum class DailyMissionType {
    UseProp = 0,
    ClassModel = 1,
    LevelModel = 2,
};

// The member of that name, or nothing.
inline std::optional<DailyMissionType> ParseDailyMissionType(std::string_view name) {
    if (name == "UseProp") return DailyMissionType::UseProp;
    if (name == "ClassModel") return DailyMissionType::ClassModel;
    if (name == "LevelModel") return DailyMissionType::LevelModel;
    return std::nullopt;
}

}  // namespace game
