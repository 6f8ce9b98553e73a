/*
 * Turns profile text into numbers, flags and lists and back; the parses and the float text rest on
 * from_chars and to_chars, so the locale plays no part. A parse trims blanks first, then accepts
 * the text only if the conversion uses it up to the last character, and otherwise returns nothing.
 * The list readers cut with Split and run each piece through the matching parse, while the writers
 * put one split character between values. No state is kept between calls.
 */
#include "game/profile/ValueText.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

// The result points into the caller's text and is valid only as long as that text. For "  7 "
// first and last are both 2, which gives a length of 1.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text ends here, since substr would throw on npos.
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes no "+"; the platform parse does.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // A second sign is refused because from_chars would take the "-" and read "+-5" as -5.
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets ec, and leftover text leaves ptr short of the end: 2147483648 fails for 32
    // bits, and "12a" stops at the "a".
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> ValueText::ParseInt(std::string_view text) {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ValueText::ParseLong(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<float> ValueText::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.f;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars itself reads "inf" and "nan", so isfinite is what turns them away; 1e39 already
    // fails as out of range.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ValueText::ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the text is lowered, so `word` must be given in lower case. Comparing the lengths first
    // keeps text[i] in range.
    auto equalsNoCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    return std::nullopt;
}

std::string ValueText::FloatText(float value) {
    // No text reads back as infinity or NaN, and a profile must stay readable.
    if (!std::isfinite(value)) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::vector<std::string> ValueText::Split(std::string_view text, char split) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(split, start);
        // What follows the last split character is a piece too, even when empty: "a|" gives "a"
        // and "".
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

std::vector<int> ValueText::SplitInts(std::string_view text, char split, bool* ok) {
    std::vector<int> values;
    for (const std::string& piece : Split(text, split)) {
        auto v = ParseInt(piece);
        // `*ok` is only ever cleared, so the caller sets it to true beforehand and may share it
        // between lists. The 0 stored for a bad piece keeps later values at their own index:
        // "4|x|6" gives 4, 0, 6.
        if (!v && ok) *ok = false;
        values.push_back(v.value_or(0));
    }
    return values;
}

std::vector<float> ValueText::SplitFloats(std::string_view text, char split, bool* ok) {
    std::vector<float> values;
    for (const std::string& piece : Split(text, split)) {
        auto v = ParseFloat(piece);
        if (!v && ok) *ok = false;
        values.push_back(v.value_or(0.f));
    }
    return values;
}

std::string ValueText::JoinInts(const std::vector<int>& values, char split) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += split;
        out += std::to_string(values[i]);
    }
    return out;
}

std::string ValueText::JoinFloats(const std::vector<float>& values, char split) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        // The split character must be one that no number contains; a "." or "-" would cut the
        // values apart when they are read back.
        if (i > 0) out += split;
        out += FloatText(values[i]);
    }
    return out;
}

std::string ValueText::Join(const std::vector<std::string>& values, char split) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += split;
        // Pieces are written without escaping, so one that holds the split character comes back
        // from Split as two.
        out += values[i];
    }
    return out;
}

}  // namespace game
