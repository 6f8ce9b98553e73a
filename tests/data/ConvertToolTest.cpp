// Cell conversions shared by the tables and the profile.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/data/ConvertTool.h"
#include "game/data/ExtensionClass.h"

namespace game {
namespace {

TEST(ConvertTool, SplitsListsAndKeepsEmptyPieces) {
    // Comparing the optional result with a plain vector passes only if it holds a value, so this
    // also rules out an absent array.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("1|2|3", '|'), (std::vector<int>{1, 2, 3}));
    // Empty text gives no array at all, not an array of one empty piece, so a caller has to check
    // for a value before using it.
    EXPECT_FALSE(ConvertTool::StringToAnyTypeArray<int>("", '|').has_value());
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<std::string>("a||b", '|'),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ConvertTool::StringToAnyTypeList<float>("0.5*1", '*'), (std::vector<float>{0.5f, 1.f}));
}

TEST(ConvertTool, BadPiecesReadAsZeroAndAreReported) {
    std::vector<std::string> bad;
    // The trailing separator adds an empty third piece, so "4|four|" has two bad pieces. Each
    // reads as 0 in its own place and its text goes to the collector in order.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("4|four|", '|', &bad), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(bad, (std::vector<std::string>{"four", ""}));
    engine::LogCapture log;
    // With no collector passed, the bad piece is reported in the log instead.
    ConvertTool::StringToAnyTypeArray<int>("x", '|');
    EXPECT_TRUE(log.Contains("'x' is not a valid value"));
}

TEST(ConvertTool, JoinsInShortestForm) {
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<int>{1, 2, 3}, "|"), "1|2|3");
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<int>{}, "|"), "");
    // Floats use the fewest digits that identify them: 1.f loses its decimal point and 0.1f stays
    // "0.1".
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<float>{0.5f, 1.f, 0.1f}, "|"), "0.5|1|0.1");
    // An absent array stays absent, while the empty one above becomes empty text.
    EXPECT_FALSE(ConvertTool::AnyTypeArrayToString(std::optional<std::vector<int>>{}, "|").has_value());
    EXPECT_EQ(ConvertTool::AnyTypeArrayToStringArray(std::vector<float>{2.25f}),
              (std::vector<std::string>{"2.25"}));
}

TEST(ConvertTool, ArrayEditsLeaveTheInputAlone) {
    const std::vector<int> a{1, 2, 1, 3};
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem(std::optional<std::vector<int>>(a), 9),
              (std::vector<int>{1, 2, 1, 3, 9}));
    // Adding to an absent array starts a new one that holds just the item.
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem(std::optional<std::vector<int>>{}, 9), (std::vector<int>{9}));
    // The array form drops every match, so both 1s go. The list form further down drops the first
    // match alone.
    EXPECT_EQ(ConvertTool::AnyTypeArrayRemoveItem(a, 1), (std::vector<int>{2, 3}));
    EXPECT_EQ(ConvertTool::AnyTypeArrayRemoveItemByIndex(a, 1), (std::vector<int>{1, 1, 3}));
    // Index 4 is one past the last of four items, and such an index leaves the array unchanged.
    EXPECT_EQ(ConvertTool::AnyTypeArrayRemoveItemByIndex(a, 4), a);
    EXPECT_TRUE(ConvertTool::AnyTypeArrayContainItem(a, 3));
    EXPECT_FALSE(ConvertTool::AnyTypeArrayContainItem(a, 4));
    // The list form edits its argument in place, so it works on a copy and the last check can
    // still compare the original.
    std::vector<int> list = a;
    ConvertTool::AnyTypeListRemoveItem(list, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(a, (std::vector<int>{1, 2, 1, 3}));
}

TEST(ConvertTool, ReadsVectors) {
    engine::Vec3 v = ConvertTool::StringToVector3("(1,2.5,-3)", ',', true);
    EXPECT_EQ(v, engine::Vec3(1.f, 2.5f, -3.f));
    EXPECT_EQ(ConvertTool::StringToVector3("4*5*6", '*', false), engine::Vec3(4.f, 5.f, 6.f));
    EXPECT_EQ(ConvertTool::StringToVector2("(7,8)", ',', true), engine::Vec2(7.f, 8.f));
    // The text is split at the outer separator first, then each bracketed piece at the inner one.
    auto list = ConvertTool::StringToVector3Array("(1,2,3)|(4,5,6)", '|', ',');
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1], engine::Vec3(4.f, 5.f, 6.f));
    EXPECT_FALSE(ConvertTool::StringToVector3Array("", '|', ',').has_value());
    engine::LogCapture log;
    // A missing component reads as 0, and the log counts components from 0, so the third is
    // "component 2".
    EXPECT_EQ(ConvertTool::StringToVector3("(1,2)", ',', true), engine::Vec3(1.f, 2.f, 0.f));
    EXPECT_TRUE(log.Contains("component 2 reads as 0"));
}

TEST(ConvertTool, ToDictionaryTrimsAndOverwrites) {
    // The key a comes twice and its later value wins, which leaves two entries.
    auto d = ConvertTool::ToDictionary("{a:1,b:two,a:3}", ',', '{', '}');
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d["a"], "3");
    EXPECT_EQ(d["b"], "two");
    // Null characters stand for "no brackets" when the text has none to strip.
    auto plain = ConvertTool::ToDictionary("x:1;y:2", ';', '\0', '\0');
    EXPECT_EQ(plain["y"], "2");
    engine::LogCapture log;
    EXPECT_TRUE(ConvertTool::ToDictionary("[novalue]", ',', '[', ']').empty());
    EXPECT_TRUE(log.Contains("not a key:value pair"));
}

TEST(ExtensionClass, ToBoolIsStrict) {
    EXPECT_TRUE(ExtensionClass::ToBool("true"));
    // Case matters here, whereas the tables' ReadBool also accepts "True" and "TRUE".
    EXPECT_FALSE(ExtensionClass::ToBool("True"));
    EXPECT_FALSE(ExtensionClass::ToBool("TRUE"));
    EXPECT_TRUE(ExtensionClass::ToBool(1));
    EXPECT_FALSE(ExtensionClass::ToBool(2));
}

TEST(ExtensionClass, GetReadsOnlyTheExactType) {
    ExtensionClass::ObjectMap m{{"n", 5}, {"s", std::string("x")}, {"null", std::any{}}};
    engine::LogCapture log;
    EXPECT_EQ(ExtensionClass::Get<int>(&m, "n", true), 5);
    EXPECT_EQ(ExtensionClass::Get<std::string>(&m, "s", false), "x");
    // An entry that holds nothing reads as the default without a log line.
    EXPECT_EQ(ExtensionClass::Get<int>(&m, "null", false), 0);
    EXPECT_TRUE(log.Lines().empty());
    // The stored int is not converted: asking for a float gives 0 and a line about the type.
    EXPECT_EQ(ExtensionClass::Get<float>(&m, "n", false), 0.f);
    EXPECT_TRUE(log.Contains("Invalid type"));
    EXPECT_EQ(ExtensionClass::Get<int>(&m, "gone", true), 0);
    EXPECT_TRUE(log.Contains("Can't find key <gone>"));
    EXPECT_EQ(ExtensionClass::Get<int>(nullptr, "n", true), 0);
}

}  // namespace
}  // namespace game
