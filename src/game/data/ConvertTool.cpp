/*
 * Parses cell text strictly: a number counts only when the whole trimmed text is consumed, and
 * `out` is written only on success. The integer and float parsers share Trim and StripPlus before
 * from_chars, and the vector readers build on Split and TryParseFloat. Bad vector components and
 * pairs are logged and replaced or skipped, so one bad piece doesn't discard the rest. Split and
 * Trim return views into the caller's text, which must outlive them.
 */
#include "game/data/ConvertTool.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace game {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Optional sign, then the rest; from_chars itself refuses a leading "+".
std::string_view StripPlus(std::string_view t, bool& negativeAllowed) {
    // Remembers that a plus was removed. Without this flag "+-5" would shrink to "-5" and be
    // accepted.
    negativeAllowed = true;
    if (!t.empty() && t.front() == '+') {
        negativeAllowed = false;
        t.remove_prefix(1);
    }
    return t;
}

}  // namespace

std::string_view ConvertTool::Trim(std::string_view str) {
    size_t b = 0;
    size_t e = str.size();
    while (b < e && IsBlank(str[b])) ++b;
    while (e > b && IsBlank(str[e - 1])) --e;
    // For text made only of blanks `b` has reached `e`, so this is an empty view.
    return str.substr(b, e - b);
}

// There is one more piece than there are separators: "1||2" at '|' gives "1", "" and "2", and "5|"
// gives "5" and "".
std::vector<std::string_view> ConvertTool::Split(std::string_view str, char split) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t pos = str.find(split, start);
        if (pos == std::string_view::npos) {
            out.push_back(str.substr(start));
            return out;
        }
        out.push_back(str.substr(start, pos - start));
        start = pos + 1;
    }
}

bool ConvertTool::TryParseInt64(std::string_view text, long long& out) {
    bool negativeAllowed = true;
    std::string_view t = StripPlus(Trim(text), negativeAllowed);
    if (t.empty() || (!negativeAllowed && t.front() == '-')) return false;
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it can't use, so "12abc" yields 12 without an error;
    // only the end pointer shows the leftover. Overflow arrives as an error code.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool ConvertTool::TryParseInt(std::string_view text, int& out) {
    long long v = 0;
    if (!TryParseInt64(text, v)) return false;
    // Parsing in 64 bits first lets 2147483648 be read exactly and then refused, instead of
    // wrapping in the cast.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool ConvertTool::TryParseFloat(std::string_view text, float& out) {
    bool negativeAllowed = true;
    std::string_view t = StripPlus(Trim(text), negativeAllowed);
    if (t.empty()) return false;
    // Index of the character after a possible minus: "-.5" is checked at its point, while a lone
    // "-" has nothing at index 1 and is refused.
    size_t first = (t.front() == '-') ? 1 : 0;
    if (first == 1 && !negativeAllowed) return false;
    // Only digits or a point may start the number: no "inf", "nan" or hex forms.
    if (first >= t.size() || !(std::isdigit(static_cast<unsigned char>(t[first])) || t[first] == '.')) {
        return false;
    }
    float v = 0.f;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ConvertTool::TryParseBool(std::string_view text, bool& out) {
    std::string_view t = Trim(text);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // Only `a` is lowered, so `b` must be given in lower case. The cast is needed because
            // tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        }
        return true;
    };
    if (equalsNoCase(t, "true")) {
        out = true;
        return true;
    }
    if (equalsNoCase(t, "false")) {
        out = false;
        return true;
    }
    return false;
}

// Called by the StringToAnyTypeArray template when its caller gave no `badPieces` list; defined
// here so that the header needs no logging include.
void ConvertTool::WarnBadPiece(std::string_view piece) {
    engine::Log::Warning("ConvertTool: '" + std::string(piece) + "' is not a valid value; using the default");
}

void ConvertTool::Warn(const std::string& text) {
    engine::Log::Warning(text);
}

engine::Vec3 ConvertTool::StringToVector3(std::string_view str, char split, bool haveBrackets) {
    engine::Vec3 v(0.f);
    std::string_view body = str;
    // Drops the first and last character without checking that they are brackets: "(1,2.5,-3)"
    // becomes "1,2.5,-3". Text shorter than two characters becomes empty, so each component then
    // warns and reads as 0.
    if (haveBrackets) body = body.size() >= 2 ? body.substr(1, body.size() - 2) : std::string_view{};
    std::vector<std::string_view> pieces = Split(body, split);
    for (int i = 0; i < 3; ++i) {
        float f = 0.f;
        // Pieces beyond the third are ignored without a warning.
        if (i < static_cast<int>(pieces.size()) && TryParseFloat(pieces[static_cast<size_t>(i)], f)) {
            v[i] = f;
        } else {
            Warn("ConvertTool: '" + std::string(str) + "' is not a vector of three numbers; component " +
                 std::to_string(i) + " reads as 0");
        }
    }
    return v;
}

std::optional<std::vector<engine::Vec3>> ConvertTool::StringToVector3Array(std::string_view str, char split,
                                                                           char vectorSplit) {
    if (str.empty()) return std::nullopt;
    std::vector<engine::Vec3> out;
    // The outer split runs before brackets are looked at, so `split` must not occur inside a
    // vector: "(1,2,3)|(4,5,6)" works with '|' and ','. An empty piece still adds a zero vector.
    for (std::string_view piece : Split(str, split)) out.push_back(StringToVector3(piece, vectorSplit, true));
    return out;
}

engine::Vec2 ConvertTool::StringToVector2(std::string_view str, char split, bool haveBrackets) {
    engine::Vec2 v(0.f);
    std::string_view body = str;
    if (haveBrackets) body = body.size() >= 2 ? body.substr(1, body.size() - 2) : std::string_view{};
    std::vector<std::string_view> pieces = Split(body, split);
    for (int i = 0; i < 2; ++i) {
        float f = 0.f;
        if (i < static_cast<int>(pieces.size()) && TryParseFloat(pieces[static_cast<size_t>(i)], f)) {
            v[i] = f;
        } else {
            Warn("ConvertTool: '" + std::string(str) + "' is not a vector of two numbers; component " +
                 std::to_string(i) + " reads as 0");
        }
    }
    return v;
}

std::unordered_map<std::string, std::string> ConvertTool::ToDictionary(std::string_view content, char splite,
                                                                       char leftTirm, char rightTirm) {
    std::string_view body = content;
    if (leftTirm != '\0') {
        size_t pos = body.find(leftTirm);
        if (pos != std::string_view::npos) body.remove_prefix(pos + 1);
    }
    if (rightTirm != '\0') {
        // Searches what the left cut has kept: with '{' and '}', "x{a:1,b:2}y" is now "a:1,b:2". A
        // character that isn't found cuts nothing.
        size_t pos = body.rfind(rightTirm);
        if (pos != std::string_view::npos) body = body.substr(0, pos);
    }
    std::unordered_map<std::string, std::string> out;
    if (body.empty()) return out;
    for (std::string_view piece : Split(body, splite)) {
        size_t colon = piece.find(':');
        if (colon == std::string_view::npos) {
            Warn("ConvertTool: '" + std::string(piece) + "' is not a key:value pair; skipped");
            continue;
        }
        std::string_view rest = piece.substr(colon + 1);
        // Only the text up to a second ":" is the value, as a split at ":" gives it.
        size_t second = rest.find(':');
        if (second != std::string_view::npos) rest = rest.substr(0, second);
        // Key and value are stored untrimmed, so "a:1, b:2" split at ',' has the key " b". For
        // "a:1:2" the value is "1".
        out[std::string(piece.substr(0, colon))] = std::string(rest);
    }
    return out;
}

}  // namespace game
