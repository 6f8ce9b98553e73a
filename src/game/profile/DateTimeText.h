#pragma once
// The local date-time text the profile keeps for sign-ins, draws and plays:
// "yyyy-MM-dd HH:mm:ss" in local time.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTimeText {
  public:
    // The current local date-time.
    static std::string Now();
    static std::string Format(std::time_t when);
    // The moment a text written by Format stands for; nothing when it is not of that form.
    static std::optional<std::time_t> Parse(std::string_view text);
};

}  // namespace game
