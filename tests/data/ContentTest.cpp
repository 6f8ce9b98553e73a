// The shipped tables fit together, and the content check names a broken reference when an edit
// breaks one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/Files.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentTables.h"
#include "game/data/ConvertTool.h"

namespace game {
namespace {

// Puts each problem on its own indented line for the failure messages; an empty list gives an
// empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST(ShippedContent, EveryReferenceResolves) {
    ContentTables t = ContentTables::LoadShipped();
    // Run returns its findings as text instead of failing itself, so a broken table set is
    // reported in full in one go.
    std::vector<std::string> problems = ContentCheck::Run(t);
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " problem(s) in the shipped tables:" << Join(problems);
}

// Guards the amount and variety of content, which the reference check does not cover: a table cut
// down to a few rows could still be consistent.
TEST(ShippedContent, OffersTheWholeGame) {
    ContentTables t = ContentTables::LoadShipped();
    EXPECT_EQ(t.model->GetUseModelDataCount(), 5);
    EXPECT_GE(t.gameLevel->GetDataRow(), 30);
    EXPECT_GE(t.wuJingScenepath->GetDataRow(), 4);
    std::map<std::string, int> rules;
    // Rows are addressed by id, so this relies on the level ids running from 1 to the row count
    // without gaps.
    for (int level = 1; level <= t.gameLevel->GetDataRow(); ++level) {
        rules[t.gameLevel->GetProperty("GameLevelModel", level)] += 1;
    }
    // A rule that no level uses reads as 0 from the map and fails here like a rare one.
    for (const char* rule : {"Rank", "DualMeet", "Weedout", "LimitTime"}) {
        EXPECT_GE(rules[rule], 4) << rule << " races are too rare";
    }
    // Levels 2 to 5 bring in one rule each.
    std::set<std::string> early;
    // Four levels go into the set, so a size of 4 means that no two of them share a rule.
    for (int level = 2; level <= 5; ++level) early.insert(t.gameLevel->GetProperty("GameLevelModel", level));
    EXPECT_EQ(early.size(), 4u);
}

// The tutorial steps a level's road triggers ("GuideItem" other info "0&step").
std::set<int> GuideSteps(const ContentTables& t, int level) {
    // A set, so a step that is triggered twice in a level counts once.
    std::set<int> steps;
    for (const std::string& id : t.gameLevel->GetGroupIDList(level)) {
        int group = 0;
        // A group id that is not a number is skipped here; this helper only gathers steps.
        if (!ConvertTool::TryParseInt(id, group)) continue;
        for (const ItemContentStru& item : t.itemGroup->GetContentList(group)) {
            // Takes the last character as the step: "0&2" gives 2. This works for steps 0 to 9
            // only and needs a GuideItem with non-empty other info.
            if (item.prefabName == "GuideItem") steps.insert(item.otherInfo.back() - '0');
        }
    }
    return steps;
}

TEST(ShippedContent, FirstLevelsTeachTheControls) {
    ContentTables t = ContentTables::LoadShipped();
    // Level 1 must trigger exactly steps 0 to 2 and level 2 exactly 3 and 4. A missing step fails,
    // and so does an extra one.
    EXPECT_EQ(GuideSteps(t, 1), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(GuideSteps(t, 2), (std::set<int>{3, 4}));
    EXPECT_EQ(t.gameLevel->GetCircleCount(1), 1);
}

// The shipped table text with one cell replaced.
std::string WithCell(const std::string& table, const std::string& row, const std::string& column,
                     const std::string& value) {
    // The pieces below are views into this string, so it has to stay alive and unchanged until the
    // new text is built.
    std::string text =
        engine::Files::ReadText(engine::Files::AssetPath("Data/" + table + ".csv")).value_or("");
    // Splits on the carriage return alone. In a file with CRLF endings the line feed stays at the
    // head of the next line, and joining with "\r" further down puts it back where it was.
    std::vector<std::string_view> lines = ConvertTool::Split(text, '\r');
    std::vector<std::string_view> header = ConvertTool::Split(lines[0], ',');
    size_t col = 0;
    while (col < header.size() && header[col] != column) ++col;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The same goes for
    // the missing-row check at the end.
    EXPECT_LT(col, header.size()) << table << " has no column " << column;
    std::string out(lines[0]);
    bool found = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> cells = ConvertTool::Split(lines[i], ',');
        std::string line;
        // Trimmed because the first cell can begin with the line feed left over from the split;
        // without this, row "3" would not be found.
        bool match = ConvertTool::Trim(cells[0]) == row;
        found |= match;
        for (size_t j = 0; j < cells.size(); ++j) {
            if (j > 0) line += ",";
            // The value goes in as it is, without quoting. A comma in it would shift the cells
            // after it, so edits use the inner separators | ^ and * instead.
            line += (match && j == col) ? value : std::string(cells[j]);
        }
        out += "\r" + line;
    }
    EXPECT_TRUE(found) << table << " has no row " << row;
    return out;
}

// Puts `text` in place of the shipped table of that name.
void Replace(ContentTables& t, const std::string& table, const std::string& text) {
    // The lambdas refer to this local, which is fine because the chosen one runs before the
    // function returns.
    TableText tt{text};
    // Building the map constructs no table; only the entry that is called parses the text. A new
    // table class needs an entry here before a broken case can name it.
    const std::map<std::string, std::function<void()>> replace{
        {"ModelData", [&] { t.model = std::make_unique<ModelData>(tt); }},
        {"GameLevelData", [&] { t.gameLevel = std::make_unique<GameLevelData>(tt); }},
        {"LevelData", [&] { t.level = std::make_unique<LevelData>(tt); }},
        {"MissionData", [&] { t.mission = std::make_unique<MissionData>(tt); }},
        {"ItemGroupData", [&] { t.itemGroup = std::make_unique<ItemGroupData>(tt); }},
        {"PropConfigData", [&] { t.propConfig = std::make_unique<PropConfigData>(tt); }},
        {"RoadData", [&] { t.road = std::make_unique<RoadData>(tt); }},
        {"WuJingScenepathData", [&] { t.wuJingScenepath = std::make_unique<WuJingScenepathData>(tt); }},
        {"RewardData", [&] { t.reward = std::make_unique<RewardData>(tt); }},
        {"AchievementData", [&] { t.achievement = std::make_unique<AchievementData>(tt); }},
        {"DailyMissionData", [&] { t.dailyMission = std::make_unique<DailyMissionData>(tt); }},
        {"SignInData", [&] { t.signIn = std::make_unique<SignInData>(tt); }},
        {"ActivityData", [&] { t.activity = std::make_unique<ActivityData>(tt); }},
        {"GuideTextData", [&] { t.guideText = std::make_unique<GuideTextData>(tt); }},
    };
    auto it = replace.find(table);
    // Leaves the function on an unknown name, before the end iterator would be used.
    ASSERT_NE(it, replace.end()) << table;
    it->second();
}

TEST(ShippedContent, ARepeatedRowIdOrColumnIsAProblem) {
    struct Case {
        const char* table;
        std::string edit;
        const char* problem;
    };
    const std::string levels =
        engine::Files::ReadText(engine::Files::AssetPath("Data/GameLevelData.csv")).value();
    // The header runs up to the first carriage return, so a column name added after it lands at
    // its end.
    const std::string header = levels.substr(0, levels.find('\r'));
    // The first edit appends a second row 3; the second adds another UseTime to the header and
    // leaves the data rows as they were.
    const Case cases[] = {
        {"GameLevelData", levels + "\r3,1,60,1,201,Rank,,,1\r", "Data/GameLevelData: row 3 appears twice"},
        {"GameLevelData", header + ",UseTime" + levels.substr(header.size()),
         "Data/GameLevelData: column UseTime appears twice"},
    };
    for (const Case& c : cases) {
        // The tables are loaded anew for each case, so one edit cannot cause the problem expected
        // from the next.
        ContentTables t = ContentTables::LoadShipped();
        Replace(t, c.table, c.edit);
        std::vector<std::string> problems = ContentCheck::Run(t);
        bool named = false;
        // Looks for the message among the findings and accepts others beside it, since one edit
        // can break several rules at once.
        for (const std::string& p : problems) named |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.problem << "; got:" << Join(problems);
    }
}

TEST(ShippedContent, ABrokenWheelConfigurationIsNamed) {
    // The last two pairs share one text. Its nine weights are one more than the eight sectors, and
    // as only the ninth is not 0, the eight that count are all 0, which is a second problem.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"IntervalTime":"0|60","TotalTime":"0","NoMoneyProbability":[1]})",
         "TotalTime gives no spin a day"},
        {R"({"TotalTime":"3","NoMoneyProbability":[1]})", "IntervalTime holds no wait"},
        {R"({"IntervalTime":"0","TotalTime":"3","NoMoneyProbability":[0,0,0,0,0,0,0,0,5]})",
         "more weights than the eight sectors"},
        {R"({"IntervalTime":"0","TotalTime":"3","NoMoneyProbability":[0,0,0,0,0,0,0,0,5]})",
         "every sector a weight of 0"},
    };
    for (const auto& [text, problem] : cases) {
        ContentTables t = ContentTables::LoadShipped();
        t.turnplateConfig = std::make_unique<TurnplateJsonData>(text, "test");
        const std::vector<std::string> problems = ContentCheck::Run(t);
        bool named = false;
        for (const std::string& p : problems) named |= p.find(problem) != std::string::npos;
        EXPECT_TRUE(named) << problem << "; got:" << Join(problems);
    }
}

// One edit to a single cell, found by table, row id and column name, with a piece of the message
// it must produce. The piece needs to be specific enough not to match another problem.
struct BrokenCase {
    const char* table;
    const char* row;
    const char* column;
    const char* value;
    const char* problem;
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsNamed) {
    const BrokenCase& c = GetParam();
    ContentTables t = ContentTables::LoadShipped();
    // The edited text replaces one table only, so the rest stays as shipped and the report can be
    // put down to this cell.
    Replace(t, c.table, WithCell(c.table, c.row, c.column, c.value));
    std::vector<std::string> problems = ContentCheck::Run(t);
    bool named = false;
    for (const std::string& p : problems) named |= p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(named) << c.table << " " << c.row << " " << c.column << " = '" << c.value
                       << "' should report '" << c.problem << "'; got:" << Join(problems);
}

// The RoadData rows show the limits best. Two points at 0*0*0 coincide; three points are one short
// of four; a square with sides of 100 has straight legs of 400 in total, well under 1500. A
// coordinate of 3e38 still fits a float while its square does not, so the length check must also
// reject an overflowing path.
INSTANTIATE_TEST_SUITE_P(
    Edits, BrokenContent,
    ::testing::Values(
        BrokenCase{"GameLevelData", "1", "OpponentList", "606|301",
                   "Data/GameLevelData row 1: opponent 606 is not a hero"},
        BrokenCase{"GameLevelData", "2", "GameLevelModel", "Sprint",
                   "GameLevelModel 'Sprint' is not a level rule"},
        BrokenCase{"GameLevelData", "3", "RoadPointID", "99", "road path 99 is not a row of Data/RoadData"},
        BrokenCase{"GameLevelData", "4", "Content", "1|777", "item group 777 does not exist"},
        BrokenCase{"GameLevelData", "5", "SceneType", "SceneMoon",
                   "SceneType 'SceneMoon' is not a scenery model"},
        BrokenCase{"LevelData", "6", "MissionNumList", "2|100",
                   "MissionIdList and MissionNumList differ in length"},
        BrokenCase{"LevelData", "7", "DropItemRewardIdList", "10|11|99", "drop reward 99 does not exist"},
        BrokenCase{"LevelData", "8", "LevelAward2Star", "77=5", "names reward 77, which does not exist"},
        BrokenCase{"LevelData", "7", "MissionIdList", "2|3|4", "a Rank level needs a Ranking mission"},
        BrokenCase{"ItemGroupData", "10", "Content", "Banana^0*0*20^", "item template 'Banana' is not in"},
        BrokenCase{"RoadData", "1", "Content", "0*0*0^0*0*0^900*0*0^900*0*900",
                   "control points 1 and 2 coincide"},
        BrokenCase{"RoadData", "2", "Content", "0*0*0^800*0*0^800*0*800", "at least 4 control points"},
        BrokenCase{"RoadData", "3", "Content", "0*0*0^100*0*0^100*0*100^0*0*100", "outside 1500"},
        BrokenCase{"RoadData", "3", "Content", "0*0*0^3e38*0*0^3e38*0*3e38^0*0*3e38",
                   "units long, outside 1500"},
        BrokenCase{"RoadData", "4", "Content", "0*0*0^100*0^100*0*100^0*0*100",
                   "point 2 '100*0' is not x*y*z"},
        BrokenCase{"ModelData", "101", "PrefabName", "GhostKart",
                   "PrefabName 'GhostKart' is not a hero car model"},
        BrokenCase{"ModelData", "203", "RunSpeed", "fast", "RunSpeed 'fast' is not a number"},
        BrokenCase{"AchievementData", "4", "CheckType", "13", "CheckType 13 is outside"},
        BrokenCase{"SignInData", "7", "RewardId", "900^2|1", "hero 900 is not a row of Data/ModelData"},
        BrokenCase{"PropConfigData", "15", "PropRate", "0.5", "PropRate of props 14 … 25 adds up to"},
        BrokenCase{"MissionData", "2", "Desc", "Collect coins", "Desc needs an N"},
        BrokenCase{"ActivityData", "1", "SceneModuleType", "ExchangeActivity",
                   "this entry must open LuckyNumbers"},
        BrokenCase{"RewardData", "7", "ItemType", "Boost", "ItemType 'Boost' is not an item name"},
        BrokenCase{"WuJingScenepathData", "1", "PathId", "42", "road path 42 does not exist"},
        BrokenCase{"DailyMissionData", "3", "missionType", "Drive",
                   "missionType 'Drive' is not a daily-mission type"},
        BrokenCase{"GuideTextData", "8", "Position", "p*1", "Position 'p*1' is not label*x*y*z"}));

}  // namespace
}  // namespace game
