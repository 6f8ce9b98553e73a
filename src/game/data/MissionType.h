#pragma once
// What a level mission counts.

#include <string_view>

namespace game {

// The counter behind a level mission (the mission board turns them into stars).
enum class MissionType {
    LimitTime = 0,
    Ranking = 1,
    Coin = 2,
    Crash = 3,
    Item = 4,
    BeHitByItem = 5,
    SpeedUp = 6,
    CrashCar = 7
};

// Reads a mission type from its member name or number; false when the text names none.
bool ParseMissionType(std::string_view text, MissionType& out);
// The member name ("" outside the enumeration).
std::string_view MissionTypeName(MissionType type);

}  // namespace game
