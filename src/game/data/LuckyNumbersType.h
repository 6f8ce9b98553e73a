#pragma once
// Which lucky number of an endless run's distance a reward row belongs to.

#include <string_view>

namespace game {

// The lucky-number flags set at the end of an endless run.
enum class LuckyNumbersType { One = 0, Six = 1, Eight = 2, OneSixEight = 3 };

// Reads a lucky-number type from its member name or number; false when the text names none.
bool ParseLuckyNumbersType(std::string_view text, LuckyNumbersType& out);
// The member name ("" outside the enumeration).
std::string_view LuckyNumbersTypeName(LuckyNumbersType type);

}  // namespace game
