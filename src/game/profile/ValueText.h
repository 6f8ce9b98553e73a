#pragma once
// Number and flag text as the profile stores it: culture-free parses that tolerate blanks around
// the value, the shortest float text that reads back to the same float, and the "|"-joined lists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ValueText {
  public:
    // Decimal 32-bit integer with optional sign and surrounding blanks; nothing when it does not fit.
    static std::optional<int32_t> ParseInt(std::string_view text);
    // The same for 64-bit integers (tick counts).
    static std::optional<int64_t> ParseLong(std::string_view text);
    // A finite 32-bit float ("." as decimal point, exponent allowed).
    static std::optional<float> ParseFloat(std::string_view text);
    // "true" or "false" in any letter case, surrounding blanks allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // Shortest text that reads back to the same float: 0.5 as "0.5", 1 as "1"; "0" for
    // infinities and NaN, which no text reads back as.
    static std::string FloatText(float value);

    // Pieces of `text` between `split` characters (empty pieces kept); no pieces for "".
    static std::vector<std::string> Split(std::string_view text, char split);
    // Integers joined by "|"-style lists; a piece that is not a number reads as 0 and clears `*ok`.
    static std::vector<int> SplitInts(std::string_view text, char split, bool* ok = nullptr);
    static std::vector<float> SplitFloats(std::string_view text, char split, bool* ok = nullptr);
    static std::string JoinInts(const std::vector<int>& values, char split);
    static std::string JoinFloats(const std::vector<float>& values, char split);
    static std::string Join(const std::vector<std::string>& values, char split);
};

}  // namespace game
