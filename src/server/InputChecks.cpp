/*
 * Checks raw player input and turns it into an acceptance or a refusal. Nicks and free text are
 * decoded by DecodeUtf8 first, and the character classes are then tested on code points; e-mail
 * addresses, numbers and tokens are tested byte by byte as plain ASCII. The functions share no
 * state, so their order of calls is free, and a refused value leaves its reason through Refuse
 * where the caller can take one.
 */
#include "server/InputChecks.h"

#include <charconv>
#include <vector>

namespace leaderboard {
namespace {

// Decodes strict UTF-8 (no overlong forms, no surrogates); false on any bad sequence.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>* out) {
    // At the top of each turn i stands on the lead byte of a sequence.
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte. A two-byte lead at index 4 of a
        // 5-byte text gives 4 + 1 >= 5 and is refused before the loop below could read past the
        // end.
        if (i + static_cast<size_t>(extra) >= text.size()) return false;  // cut short
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte appends six bits: C3 A9 starts as 0x03 and becomes (0x03 <<
            // 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest code point for each count of continuation bytes. C0 80 decodes to 0, which is
        // below 0x80, so this second spelling of a character is refused.
        static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out->push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// The range 0x80 to 0x9F takes two bytes in UTF-8, so this test needs decoded code points.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Characters that are invisible or reorder text: they let a nick impersonate another.
bool IsInvisibleFormatting(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || cp == 0x00AD || cp == 0x034F || cp == 0x061C ||
           cp == 0x180E || (cp >= 0xFFF9 && cp <= 0xFFFB);
}

// Returns false so that a check can store its reason and leave in one statement; a null `why`
// drops the reason.
bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// Plain ranges keep the answer independent of the locale, unlike std::isalnum.
bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool CheckNick(std::string_view text, std::string* out, std::string* why) {
    // Only spaces are trimmed; a tab stays and is refused below as a control character. Text made
    // of spaces alone gives npos, which must not reach substr, as that would throw.
    size_t begin = text.find_first_not_of(' ');
    size_t end = text.find_last_not_of(' ');
    std::string_view trimmed =
        begin == std::string_view::npos ? std::string_view{} : text.substr(begin, end - begin + 1);
    if (trimmed.empty()) return Refuse(why, "the nick is empty");
    // Bounds the decoding work. Sixteen code points of at most four bytes make 64, so this limit
    // turns away no valid nick that the character limit would accept.
    if (trimmed.size() > kMaxNickBytes) return Refuse(why, "the nick is too long");
    std::vector<char32_t> cps;
    if (!DecodeUtf8(trimmed, &cps)) return Refuse(why, "the nick is not valid UTF-8");
    if (static_cast<int>(cps.size()) > kMaxNickChars)
        return Refuse(why, "the nick is longer than 16 characters");
    for (char32_t cp : cps) {
        if (IsControl(cp)) return Refuse(why, "the nick holds control characters");
        if (IsInvisibleFormatting(cp)) return Refuse(why, "the nick holds invisible characters");
    }
    // Written only after the last check, so a refused nick leaves `out` untouched.
    if (out) *out = std::string(trimmed);
    return true;
}

bool CheckEmail(std::string_view text, std::string* why) {
    if (text.empty()) return true;
    if (text.size() > kMaxEmailBytes) return Refuse(why, "the e-mail address is too long");
    size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos)
        return Refuse(why, "the e-mail address needs exactly one @");
    std::string_view local = text.substr(0, at);
    std::string_view domain = text.substr(at + 1);
    if (local.empty() || local.size() > 64) return Refuse(why, "the e-mail address has a bad local part");
    static constexpr std::string_view kLocalExtra = ".!#$%&'*+/=?^_`{|}~-";
    for (char c : local)
        if (!IsAsciiAlnum(c) && kLocalExtra.find(c) == std::string_view::npos)
            return Refuse(why, "the e-mail address has a bad character");
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return Refuse(why, "the e-mail address has a bad local part");
    if (domain.find('.') == std::string_view::npos) return Refuse(why, "the e-mail domain needs a dot");
    size_t start = 0;
    // `<=` lets a trailing dot be seen: in "a.com." the last start is 6, equal to the size, and
    // gives an empty label, which is refused.
    while (start <= domain.size()) {
        size_t dot = domain.find('.', start);
        std::string_view label =
            domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return Refuse(why, "the e-mail domain is malformed");
        for (char c : label)
            if (!IsAsciiAlnum(c) && c != '-') return Refuse(why, "the e-mail domain has a bad character");
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

bool CheckText(std::string_view text, size_t maxBytes, std::string* why) {
    // Empty text passes, and so do the invisible characters that CheckNick refuses.
    if (text.size() > maxBytes) return Refuse(why, "the text is too long");
    std::vector<char32_t> cps;
    if (!DecodeUtf8(text, &cps)) return Refuse(why, "the text is not valid UTF-8");
    for (char32_t cp : cps)
        if (IsControl(cp)) return Refuse(why, "the text holds control characters");
    return true;
}

std::optional<int64_t> ParseNumber(std::string_view text, int64_t min, int64_t max) {
    // Eighteen digits stay below the int64_t limit of about 9.2e18, so the conversion cannot
    // overflow. Leading zeros count towards the length: "007" is accepted as 7.
    if (text.empty() || text.size() > 18) return std::nullopt;
    // Needed because from_chars would accept a leading minus sign.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < min || v > max) return std::nullopt;
    return v;
}

// Tests the shape only; whether the token belongs to a player is for the store lookup to decide.
bool LooksLikeToken(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace leaderboard
