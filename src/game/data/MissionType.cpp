/*
 * Converts mission types to and from text through one shared table, so reading and naming a type
 * cannot disagree.
 */
#include "game/data/MissionType.h"

#include "game/data/EnumText.h"

namespace game {
namespace {

// The count is written by hand: a new enumerator needs both a row here and a larger number, or the
// two lookups below have no name for it.
constexpr EnumMembers<MissionType, 8> kMissionTypes{{{"LimitTime", MissionType::LimitTime},
                                                     {"Ranking", MissionType::Ranking},
                                                     {"Coin", MissionType::Coin},
                                                     {"Crash", MissionType::Crash},
                                                     {"Item", MissionType::Item},
                                                     {"BeHitByItem", MissionType::BeHitByItem},
                                                     {"SpeedUp", MissionType::SpeedUp},
                                                     {"CrashCar", MissionType::CrashCar}}};

}  // namespace

bool ParseMissionType(std::string_view text, MissionType& out) {
    return ParseEnumText(text, kMissionTypes, out);
}

std::string_view MissionTypeName(MissionType type) {
    return EnumName(type, kMissionTypes);
}

}  // namespace game
