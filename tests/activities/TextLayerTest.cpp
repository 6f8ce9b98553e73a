#include <gtest/gtest.h>

#include <string>

#include "game/activities/TextLayer.h"

namespace {

using game::TextLayer;

TEST(TextLayerTest, WrapsByCharacterWidthIdeographsAndFullWidthMarksCountingTwo) {
    struct Case {
        const char* text;
        int width;
        const char* wrapped;
    };
    const Case cases[] = {
        // Six ideographs at 4: two per line.
        {"一二三四五六", 4, "一二\n三四\n五六"},
        // A width below 1 leaves the text as it is.
        {"一二三四五六", 0, "一二三四五六"},
        // Full-width punctuation counts two, the ASCII tilde too.
        {"恭喜：你", 4, "恭喜\n：你"},
        {"ab~cd", 3, "ab\n~c\nd"},
        // Latin words move whole to the next line; a blank at a full line becomes the break.
        {"Clear race five", 10, "Clear race\nfive"},
        {"Drive far", 5, "Drive\nfar"},
        // A word longer than a line is cut.
        {"abcdefgh", 3, "abc\ndef\ngh"},
        // A line break of the text starts a new count.
        {"ab\ncd", 3, "ab\ncd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextLayer::WarpWord(c.text, c.width), c.wrapped);
    }
}

TEST(TextLayerTest, BrokenUtf8IsCopiedByteByByte) {
    const std::string bad = "a\xE4\xB8z";
    EXPECT_EQ(TextLayer::WarpWord(bad, 40), bad);
    EXPECT_EQ(TextLayer::CharWidth(U'已'), 2);
    EXPECT_EQ(TextLayer::CharWidth(U'A'), 1);
}

}  // namespace
