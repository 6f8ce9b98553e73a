/*
 * Checks the JSON reader and writer through the values they exchange: how number text selects int
 * or float, how floats are written so they survive reading, and which texts are refused. Several
 * tests write a value and parse it again, so a change to the writer needs a matching look at the
 * reader. A failed parse gives an empty optional and, when asked, an error text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/profile/GameJson.h"
#include "game/profile/ValueText.h"

using game::GameJson;
using game::JsonValue;

namespace {

// The number is wrapped in an array so that it is read as an element of a document. If parsing
// fails, the failure is recorded and a default value returned, so callers need not unwrap an empty
// optional.
JsonValue ParseOne(const std::string& number) {
    auto doc = GameJson::Parse("[" + number + "]");
    EXPECT_TRUE(doc) << number;
    return doc && doc->Size() == 1 ? doc->At(0) : JsonValue();
}

}  // namespace

TEST(GameJson, NumbersWithoutPointAreIntsAndZeroWhenTheyDoNotFit) {
    struct Case {
        const char* text;
        int value;
    };
    // The point alone decides the type, so "1e5" counts as an int and, not being plain digits,
    // gives 0. An int out of range also gives 0 instead of being clamped or wrapped: 2147483647 is
    // kept, 2147483648 is not.
    const Case cases[] = {
        {"0", 0},
        {"7", 7},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"18446744073709551615", 0},
        {"123456789012345678901234567890", 0},
        {"1e5", 0},
        {"2E3", 0},
        {"-0", 0},
    };
    for (const Case& c : cases) {
        JsonValue v = ParseOne(c.text);
        EXPECT_TRUE(v.IsInt()) << c.text;
        EXPECT_EQ(v.Int(), c.value) << c.text;
    }
}

TEST(GameJson, NumbersWithPointAreFloats) {
    struct Case {
        const char* text;
        float value;
    };
    // The comparison is exact, so the parser must return the very float that the literal stands
    // for. A value too large for a float gives 0, not infinity, and 1.0e-60 is too small and ends
    // as 0 too.
    const Case cases[] = {
        {"1.5", 1.5f},    {"1.0", 1.f},      {"-0.25", -0.25f},
        {"0.1", 0.1f},    {"1.5e3", 1500.f}, {"3.4e39", 0.f},  // beyond the float range
        {"1.0e-60", 0.f},
    };
    for (const Case& c : cases) {
        JsonValue v = ParseOne(c.text);
        EXPECT_TRUE(v.IsFloat()) << c.text;
        EXPECT_EQ(v.Float(), c.value) << c.text;
    }
}

TEST(GameJson, FloatsAreWrittenShortestAndReadBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values within the int range are written without a point and come back as ints. From
    // 2147483648 on a point is needed, since the reader would turn the bare digits into 0.
    // Negative zero also keeps its point, because "-0" is read as the int 0 and loses the sign.
    const Case cases[] = {
        {1.f, "1"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {-1.5f, "-1.5"},
        {16777216.f, "16777216"},
        {1e20f, "1.0e+20"},
        {3e9f, "3.0e+09"},
        {2147483648.f, "2147483648.0"},
        {1e-7f, "1.0e-07"},
        {-0.f, "-0.0"},
        {std::numeric_limits<float>::infinity(), "0"},
        {std::nanf(""), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameJson::FloatText(c.value), c.text);
        // JSON has no infinity or NaN; both are written as 0 and cannot be recovered, so they take
        // no part in the round trip.
        if (!std::isfinite(c.value)) continue;
        // Readers of float keys take the value's text form, whichever type it was read as.
        JsonValue back = ParseOne(GameJson::Write(JsonValue(c.value)));
        EXPECT_EQ(game::ValueText::ParseFloat(back.ToText()), c.value) << c.text;
    }
}

TEST(GameJson, WritesAndReadsEveryKindOfValue) {
    JsonValue doc = JsonValue::MakeObject();
    doc.Set("b", JsonValue(true));
    doc.Set("n", JsonValue());
    // Holds the characters that need escaping next to text beyond ASCII. The newline must be
    // written as an escape, because the document has to stay on one line.
    doc.Set("s", JsonValue("quote \" slash \\ tab \t nl \n ctl \x01 ünï"));
    JsonValue list = JsonValue::MakeArray();
    list.Append(JsonValue(1));
    list.Append(JsonValue(2.5f));
    list.Append(JsonValue::MakeObject());
    doc.Set("list", list);
    doc.Set("a", JsonValue(3));
    std::string text = GameJson::Write(doc);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // These 14 characters show insertion order: "a" was set last and sorting would have put it
    // first.
    EXPECT_EQ(text.substr(0, 14), "{\"b\":true,\"n\":") << "members keep their order";
    auto back = GameJson::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, doc);
}

TEST(GameJson, TextThatIsNotUtf8IsRepairedSoTheDocumentStaysReadable) {
    JsonValue doc = JsonValue::MakeObject();
    // The literal is split so that the digit 3 is not read as part of the hex escape. 0xFF never
    // occurs in UTF-8 and 0xC3 lacks its second byte; each is replaced by U+FFFD, the bytes EF BF
    // BD.
    doc.Set("PhoneNumber", JsonValue(std::string("12\xff"
                                                 "3\xc3",
                                                 5)));
    auto back = GameJson::Parse(GameJson::Write(doc));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Find("PhoneNumber")->String(),
              "12\xEF\xBF\xBD"
              "3\xEF\xBF\xBD");
}

TEST(GameJson, RejectsWhatIsNotOneDocument) {
    // Covers empty and cut-off text, a trailing comma, a broken keyword, single quotes, and
    // anything after the first complete value.
    for (const char* bad : {"", "{", "[1,]", "nul", "{\"a\":1} x", "{'a':1}", "[1] [2]"}) {
        std::string error;
        EXPECT_FALSE(GameJson::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(GameJson, LimitsNestingDepth) {
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
    };
    EXPECT_TRUE(GameJson::Parse(nested(GameJson::kMaxDepth)));
    EXPECT_FALSE(GameJson::Parse(nested(GameJson::kMaxDepth + 1)));
    // The depth has to be checked while parsing: with 100000 open brackets a recursive reader
    // could run out of stack before finding that the text is incomplete.
    EXPECT_FALSE(GameJson::Parse(std::string(100000, '[')));
}

TEST(GameJson, ALaterDuplicateMemberWins) {
    auto doc = GameJson::Parse("{\"Coin\":1,\"Jewel\":2,\"Coin\":3}");
    ASSERT_TRUE(doc);
    // The second "Coin" replaces the value of the first and adds no member, so two remain.
    EXPECT_EQ(doc->Size(), 2u);
    EXPECT_EQ(doc->Find("Coin")->Int(), 3);
}
