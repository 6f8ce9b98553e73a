#pragma once
// Enumerations stored as text: a member's exact name (case-sensitive) or its number, blanks
// around either allowed. Numbers that name no member are refused.

#include <array>
#include <string_view>
#include <utility>

#include "game/data/ConvertTool.h"

namespace game {

template <typename E, size_t N>
using EnumMembers = std::array<std::pair<std::string_view, E>, N>;

// Reads `text` as a member of `members`; false (out unchanged) when it names none.
template <typename E, size_t N>
bool ParseEnumText(std::string_view text, const EnumMembers<E, N>& members, E& out) {
    std::string_view t = ConvertTool::Trim(text);
    for (const auto& [name, value] : members) {
        if (t == name) {
            out = value;
            return true;
        }
    }
    int number = 0;
    if (!ConvertTool::TryParseInt(t, number)) return false;
    for (const auto& [name, value] : members) {
        if (static_cast<int>(value) == number) {
            out = value;
            return true;
        }
    }
    return false;
}

// The member's name, or "" for a value outside the list.
template <typename E, size_t N>
std::string_view EnumName(E value, const EnumMembers<E, N>& members) {
    for (const auto& [name, v] : members) {
        if (v == value) return name;
    }
    return {};
}

}  // namespace game
