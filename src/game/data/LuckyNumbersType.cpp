/*
 * Maps lucky-number types to and from text through one list used in both directions.
 */
#include "game/data/LuckyNumbersType.h"

#include "game/data/EnumText.h"

namespace game {
namespace {

// A new type needs a row and a higher count here to be known by name.
constexpr EnumMembers<LuckyNumbersType, 4> kLuckyNumbersTypes{
    {{"One", LuckyNumbersType::One},
     {"Six", LuckyNumbersType::Six},
     {"Eight", LuckyNumbersType::Eight},
     {"OneSixEight", LuckyNumbersType::OneSixEight}}};

}  // namespace

bool ParseLuckyNumbersType(std::string_view text, LuckyNumbersType& out) {
    return ParseEnumText(text, kLuckyNumbersTypes, out);
}

std::string_view LuckyNumbersTypeName(LuckyNumbersType type) {
    return EnumName(type, kLuckyNumbersTypes);
}

}  // namespace game
