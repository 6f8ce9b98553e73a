/*
 * Converts between JSON text and JsonValue trees. Parse hands the text to nlohmann's event parser,
 * and the events drive Builder: a container goes on a stack when it opens and into its parent when
 * it closes, so the outermost value ends up as the root. Write walks a tree recursively and
 * appends to a single string. The two directions depend on each other through number text: the
 * reader takes a "." as the mark of a float, so FloatText adds one where the value would otherwise
 * be lost.
 */
#include "game/profile/GameJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/profile/ValueText.h"

namespace game {
namespace {

using json = nlohmann::json;

// Builds JsonValues from the parser's events; the raw number text decides int or float.
class Builder {
  public:
    bool null() { return Put(JsonValue()); }
    bool boolean(bool value) { return Put(JsonValue(value)); }
    // The parser sends negative whole numbers here and the others to number_unsigned. A value
    // outside 32 bits becomes 0 instead of wrapping, so -2147483649 gives 0.
    bool number_integer(json::number_integer_t value) {
        bool fits =
            value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
        return Put(JsonValue(fits ? static_cast<int>(value) : 0));
    }
    bool number_unsigned(json::number_unsigned_t value) {
        // The limit is cast so that both sides compare as unsigned: 2147483647 is kept and
        // 2147483648 gives 0.
        bool fits = value <= static_cast<json::number_unsigned_t>(std::numeric_limits<int32_t>::max());
        return Put(JsonValue(fits ? static_cast<int>(value) : 0));
    }
    // Numbers with an exponent, and whole numbers too big for 64 bits, also arrive here, which is
    // why the text is searched for a ".". The parser's own double is ignored; the value comes from
    // the text alone.
    bool number_float(json::number_float_t, const json::string_t& text) {
        if (text.find('.') == std::string::npos) return Put(JsonValue(ValueText::ParseInt(text).value_or(0)));
        return Put(JsonValue(ValueText::ParseFloat(text).value_or(0.f)));
    }
    bool string(json::string_t& value) { return Put(JsonValue(std::move(value))); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(JsonValue::MakeObject()); }
    bool key(json::string_t& name) {
        // The name waits here until its value arrives. A nested container pushes a slot of its
        // own, so this one is still intact when that container closes and is put under it.
        keys_.back() = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::MakeArray()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        error_ = ex.what();
        return false;
    }

    std::optional<JsonValue>& Root() { return root_; }
    const std::string& Error() const { return error_; }

  private:
    // Takes a finished value to its place: the root when nothing is open, the end of an open
    // array, or the pending name of an open object.
    bool Put(JsonValue value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        JsonValue& top = open_.back();
        if (top.IsArray()) {
            top.Append(std::move(value));
            return true;
        }
        // A later duplicate replaces the earlier member; the index keeps big objects linear.
        auto& names = names_.back();
        // top.Size() is the position the member will take if the name is new; for a known name
        // emplace changes nothing and `at` holds the earlier position. {"a":1,"b":2,"a":3}
        // therefore gives a=3 at position 0 and b=2 at position 1.
        auto [at, added] = names.emplace(keys_.back(), top.Size());
        if (added) {
            top.AddMember(keys_.back(), std::move(value));
        } else {
            top.At(at->second) = std::move(value);
        }
        return true;
    }
    bool Open(JsonValue container) {
        // 128 open containers are accepted and the 129th stops the parse. This also bounds the
        // recursion of WriteValue for any document that was read.
        if (static_cast<int>(open_.size()) >= GameJson::kMaxDepth) {
            error_ = "nested deeper than " + std::to_string(GameJson::kMaxDepth) + " levels";
            return false;
        }
        // The three stacks grow and shrink together, so back() of each belongs to the innermost
        // container. Arrays get a name slot and an index too, though they use neither.
        open_.push_back(std::move(container));
        keys_.emplace_back();
        names_.emplace_back();
        return true;
    }
    bool Close() {
        // The container must leave the stack before Put runs, or it would be added to itself
        // instead of to its parent.
        JsonValue done = std::move(open_.back());
        open_.pop_back();
        keys_.pop_back();
        names_.pop_back();
        return Put(std::move(done));
    }

    std::vector<JsonValue> open_;
    std::vector<std::string> keys_;
    std::vector<std::unordered_map<std::string, size_t>> names_;
    std::optional<JsonValue> root_;
    std::string error_;
};

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there starts none.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
    // Plain char may be signed, so bytes are compared as unsigned; otherwise 0xC3 could look
    // negative.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    // Range allowed for the second byte. Some lead bytes narrow it below; later bytes may use the
    // full 0x80 to 0xBF.
    unsigned char lo = 0x80, hi = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below: a three-byte lead with one byte after it would otherwise
    // be read past the end of the view.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return n;
}

void WriteString(std::string_view s, std::string& out) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            size_t n = Utf8SequenceLength(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                // Skips just the one bad byte, so good text after it survives. The bytes E2 82 41
                // give two replacement characters and then "A".
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void WriteValue(const JsonValue& v, std::string& out) {
    switch (v.GetType()) {
        case JsonValue::Type::Null:
            out += "null";
            return;
        case JsonValue::Type::Bool:
            out += v.Bool() ? "true" : "false";
            return;
        case JsonValue::Type::Int:
            out += std::to_string(v.Int());
            return;
        case JsonValue::Type::Float:
            out += GameJson::FloatText(v.Float());
            return;
        case JsonValue::Type::String:
            WriteString(v.String(), out);
            return;
        case JsonValue::Type::Array:
            out += '[';
            for (size_t i = 0; i < v.Size(); ++i) {
                if (i > 0) out += ',';
                WriteValue(v.At(i), out);
            }
            out += ']';
            return;
        case JsonValue::Type::Object:
            out += '{';
            for (size_t i = 0; i < v.Size(); ++i) {
                if (i > 0) out += ',';
                WriteString(v.KeyAt(i), out);
                out += ':';
                WriteValue(v.At(i), out);
            }
            out += '}';
            return;
    }
}

}  // namespace

std::optional<JsonValue> GameJson::Parse(std::string_view text, std::string* error) {
    Builder builder;
    bool ok = false;
    try {
        // Syntax errors and the depth limit come back as false with the reason kept in the
        // builder; the catch handles whatever is thrown on the way.
        ok = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
    if (!ok || !builder.Root()) {
        if (error) *error = builder.Error().empty() ? "not a JSON document" : builder.Error();
        return std::nullopt;
    }
    return std::move(builder.Root());
}

std::string GameJson::Write(const JsonValue& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

std::string GameJson::FloatText(float value) {
    // "-0" would read back as the integer 0; keep the float.
    if (value == 0.f && std::signbit(value)) return "-0.0";
    std::string text = ValueText::FloatText(value);
    if (text.find('.') != std::string::npos) return text;
    size_t e = text.find('e');
    if (e == std::string::npos) {
        // Whole numbers that fit an int read back as that int, which text-parsed readers accept.
        if (ValueText::ParseInt(text)) return text;
        // A whole number beyond the int range would read back as 0 without the point, so
        // 3000000000 is written 3000000000.0.
        return text + ".0";
    }
    // Only text with an exponent and no point gets here; the ".0" goes in front of the "e", as in
    // -2e-07 to -2.0e-07.
    return text.insert(e, ".0");
}

}  // namespace game
