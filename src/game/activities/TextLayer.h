#pragma once
// TextLayer: line breaking for the activity boxes' titles and descriptions, by a width counted in
// characters: an ideograph (U+4E00 … U+9FA5) or a full-width punctuation mark counts as two, any
// other character as one.

#include <string>

namespace game {

class TextLayer {
  public:
    // `text` with a "\n" before each character that would make its line wider than `lineWidth`.
    // A break that would cut a word of Latin letters goes to the blank before that word instead,
    // when the line has one. A lineWidth below 1 gives the text unchanged.
    static std::string WarpWord(const std::string& text, int lineWidth);
    // The width one character counts for (its code point).
    static int CharWidth(char32_t c);
};

}  // namespace game
