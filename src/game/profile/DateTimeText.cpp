#include "game/profile/DateTimeText.h"

#include <cstdio>

#include "engine/WallClock.h"

namespace game {

std::string DateTimeText::Now() {
    // Calendar days need the wall clock (settable for tests and headless runs); game timing
    // never reads it.
    return Format(static_cast<std::time_t>(engine::WallClock::Now()));
}

std::string DateTimeText::Format(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // Room for the widest ints the fields could hold, so the text is never cut.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

std::optional<std::time_t> DateTimeText::Parse(std::string_view text) {
    std::string s(text);
    std::tm local{};
    int consumed = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(s.size())) {
        return std::nullopt;
    }
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60 || local.tm_hour < 0 ||
        local.tm_min < 0 || local.tm_sec < 0) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    return when;
}

}  // namespace game
