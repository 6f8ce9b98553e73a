#include "game/activities/TextLayer.h"

#include <cstddef>
#include <string_view>

namespace game {
namespace {

// The full-width punctuation that counts as two (the ASCII tilde too).
constexpr std::u32string_view kWidePunctuation = U"，。；？~！：‘“”’【】（）";

// The code point at `at` and the length of its UTF-8 sequence; a byte that starts no valid
// sequence is taken as one character of its own.
char32_t Decode(const std::string& s, size_t at, size_t& length) {
    const auto b = static_cast<unsigned char>(s[at]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || at + n > s.size()) {
        length = 1;
        return b;
    }
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < n; ++i) {
        const auto cont = static_cast<unsigned char>(s[at + i]);
        if ((cont >> 6) != 0x2) {
            length = 1;
            return b;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    length = n;
    return c;
}

bool IsLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'\'' ||
           c == U'-';
}

}  // namespace

int TextLayer::CharWidth(char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FA5) return 2;
    return kWidePunctuation.find(c) != std::u32string_view::npos ? 2 : 1;
}

std::string TextLayer::WarpWord(const std::string& text, int lineWidth) {
    if (lineWidth < 1) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    int w = 0;
    // Where the current line's last blank sits in `out` (npos: none), and the width after it.
    size_t lastBlank = std::string::npos;
    int widthAfterBlank = 0;
    char32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const char32_t c = Decode(text, at, length);
        const int cw = CharWidth(c);
        if (c == U'\n') {
            w = 0;
            lastBlank = std::string::npos;
        } else if (w + cw > lineWidth && c == U' ') {
            // A blank at the end of a full line becomes the break itself.
            out += '\n';
            w = 0;
            lastBlank = std::string::npos;
            widthAfterBlank = 0;
            previous = c;
            at += length;
            continue;
        } else if (w + cw > lineWidth) {
            if (IsLatinLetter(c) && IsLatinLetter(previous) && lastBlank != std::string::npos) {
                // Carry the word begun on this line over with the character.
                out[lastBlank] = '\n';
                w = widthAfterBlank;
            } else {
                out += '\n';
                w = 0;
            }
            lastBlank = std::string::npos;
            widthAfterBlank = 0;
        }
        if (c != U'\n') {
            if (c == U' ') {
                lastBlank = out.size();
                widthAfterBlank = 0;
            } else {
                widthAfterBlank += cw;
            }
            w += cw;
        }
        out.append(text, at, length);
        previous = c;
        at += length;
    }
    return out;
}

}  // namespace game
