/*
 * Cuts a request target into path and parameters and makes fields fit for a log line, without
 * keeping any state. The text is split at its delimiters first and the pieces decoded after, so an
 * escaped "%26" becomes an "&" inside a value instead of separating two parameters.
 */
#include "server/RequestText.h"

namespace leaderboard {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string RequestText::Path(std::string_view target) {
    std::string_view path = target.substr(0, target.find('?'));
    // Checked before decoding, so an escaped "%23" passes and becomes "#" in the path.
    if (path.empty() || path.front() != '/' || path.find('#') != std::string_view::npos) return {};
    return Decode(path, false);
}

std::string_view RequestText::QueryOf(std::string_view target) {
    size_t q = target.find('?');
    return q == std::string_view::npos ? std::string_view{} : target.substr(q + 1);
}

RequestText::Query RequestText::ParseQuery(std::string_view query) {
    Query out;
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (part.empty()) continue;
        size_t eq = part.find('=');
        std::string_view key = part.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
        // emplace on a multimap keeps repeated keys.
        out.emplace(Decode(key, true), Decode(value, true));
    }
    return out;
}

std::string RequestText::Decode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Two more characters must exist: "%41" passes with 2 < 3, while "%4" is copied as it
        // stands.
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // "%2F" gives 2 * 16 + 15 = 47, the "/".
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string RequestText::ForLog(std::string_view field, size_t maxBytes) {
    if (field.empty()) return "-";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::string_view kept = field.substr(0, maxBytes);
    out.reserve(kept.size() + 8);
    for (char ch : kept) {
        // Plain char may be signed; a negative value would index kHex out of range.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c > 0x20 && c < 0x7f) {
            out += ch;
        } else {
            out += "\\x";
            // A newline, 0x0a, becomes \x0a, so a field cannot start a new log line.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (field.size() > maxBytes) out += "...";
    return out;
}

}  // namespace leaderboard
