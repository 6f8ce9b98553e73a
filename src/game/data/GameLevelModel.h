#pragma once
// The race rule of a level, as the level table names it.

#include <string_view>

namespace game {

// A level's race rule; the endless run has its own rule.
enum class GameLevelModel { Rank = 0, DualMeet = 1, Weedout = 2, LimitTime = 3, WuJing = 4 };

// Reads a rule from its member name ("Rank") or number ("0"); false when the text names none.
bool ParseGameLevelModel(std::string_view text, GameLevelModel& out);
// The member name of a rule ("" outside the enumeration).
std::string_view GameLevelModelName(GameLevelModel model);

}  // namespace game
