#pragma once
// The game's JSON dialect. Reading: a number without "." is a 32-bit integer (0 when its text
// does not parse as one, e.g. out of range or with an exponent), a number with "." a 32-bit float
// (0 when out of range). Writing: floats in the shortest text that reads back to the same float,
// so a float 1 is written 1 and reads back as an integer; a float that would not read back
// without a "." (1e+20) gets one (1.0e+20).

#include <optional>
#include <string>
#include <string_view>

#include "game/profile/JsonValue.h"

namespace game {

class GameJson {
  public:
    // Deepest nesting of arrays and objects a document may have.
    static constexpr int kMaxDepth = 128;

    // The decoded document, or nothing (with the reason in `*error`) when the text is not JSON.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    // Compact JSON text of the value; text that is not valid UTF-8 gets U+FFFD for each bad byte.
    static std::string Write(const JsonValue& value);
    // The float's text as the writer puts it in a document.
    static std::string FloatText(float value);
};

}  // namespace game
