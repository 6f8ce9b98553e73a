#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Settings.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/profile/PlayerData.h"

// The real game driven through its menus by scripted presses: a won level race reports to the
// achievements, then the player claims an achievement and a daily mission and converts fruit in
// the boxes of the main menu; the next morning the mission box has a new day's set.

namespace {

using gametest::RunProgram;
using Item = game::PlayerData::ItemType;

class DailyLoopFlowTest : public gametest::ProgramTest {
  protected:
    DailyLoopFlowTest() : ProgramTest("mr-dailyloop-") {}
};

TEST_F(DailyLoopFlowTest, AWonRaceReportsThenAnAchievementAMissionAndFruitAreCashedInFromTheMenus) {
    const std::string data = (dir / "profile").string();
    {
        // A player 10 coins short of the first coin achievement, with nine grapes, level 1's
        // stars already won (so the race pays no star rewards) and today's sign-in claimed.
        game::PlayerData& p = gametest::LoadProfileFrom(data);
        game::AchievementCheckManager::Instance().Init();
        p.SetAchievementCurrentNum(0, 1990.f);
        p.SetItemNum(Item::Grape, 9);
        p.SetLevelStarState(1, 3);
        p.SetSignInTimes(1);
        p.SetLastSignInDate("2027-01-02 08:00:00");
        ASSERT_TRUE(p.SaveData());
        ASSERT_TRUE(engine::Settings::Save());
    }
    const std::string script = Write("daily.script", R"(# the race first, then the boxes of the main menu
0     wait top MainInterface
+0    wait button LevelGameButton
+0.3  tap button LevelGameButton
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0    wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button ScoreCloseBtn
+0.5  tap button ScoreCloseBtn       # back to the main menu
+0    wait top MainInterface
+0    wait button AchieveButton
+0.5  tap button AchieveButton
+0    wait top Achievement
+0    wait button AchievementGetBtn1
+0.3  tap button AchievementGetBtn1  # the coins achievement: 300 coins, 5 jewels
+0.5  tap key Escape
+0    wait top MainInterface
+0    wait button MissionButton
+0.5  tap button MissionButton
+0    wait top DailyMission
+0    wait button DailyMissionGetBtn3
+0.3  tap button DailyMissionGetBtn3  # won a level race: 400 coins
+0.5  tap key Escape
+0    wait top MainInterface
+0    wait button ConversionButton
+0.5  tap button ConversionButton
+0    wait top ConvertCenter
+0    wait button ConvertBtn4
+0.3  tap button ConvertBtn4          # eight grapes for one strength
+0.5  tap key Escape
+0    wait top MainInterface
+0.5  clock +25h                      # the next morning, the game still open
+0    wait button MissionButton
+0.5  tap button MissionButton
+0    wait top DailyMission           # the new day's missions
+0.5  quit
)");
    gametest::ProgramRun run = RunProgram({"--headless", "--seed", "3", "--script", script, "--data-dir",
                                           data, "--now", "2027-01-02T10:00:00", "--max-seconds", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_GE(lines.size(), 1u) << run.out;
    ASSERT_EQ(gametest::JsonField(lines[0], "level"), "1") << lines[0];
    ASSERT_EQ(gametest::JsonField(lines[0], "won"), "true") << lines[0];
    ASSERT_EQ(gametest::JsonField(lines[0], "rule"), "Rank");
    ASSERT_EQ(gametest::JsonField(lines[0], "star_rewards"), "0");
    const int raceCoins = std::stoi(gametest::JsonField(lines[0], "coins"));
    const float propsUsed = std::stof(gametest::JsonField(lines[0], "props_used"));

    game::PlayerData& p = gametest::LoadProfileFrom(data);
    // The five reports of the won race: props used, one win, one win of the rule (Rank), the
    // stars of all levels, the level now open.
    const std::vector<float> progress = p.GetAchievementCurrentNum();
    ASSERT_EQ(progress.size(), 12u);
    EXPECT_EQ(progress[2], propsUsed);
    EXPECT_EQ(progress[7], 1.f);
    EXPECT_EQ(progress[9], 1.f);
    EXPECT_EQ(progress[5], 3.f);
    EXPECT_EQ(progress[6], 2.f);
    for (int chain : {8, 10, 11}) EXPECT_EQ(progress[static_cast<size_t>(chain)], 0.f) << chain;
    // The coin chain reached 2000, was claimed once and counts on: 2000 + 300 + 400.
    EXPECT_EQ(p.GetAchievementIds(0), 2);
    EXPECT_EQ(progress[0], 2700.f);
    EXPECT_EQ(progress[1], 5.f);
    EXPECT_EQ(p.GetItemNum(Item::Coin), 1000 + raceCoins + 300 + 400);
    EXPECT_EQ(p.GetItemNum(Item::Jewel), 10 + 5);
    // The race mission was claimed (its 400 coins are in the balance above); the next morning
    // the box shows a new day's set with nothing done.
    EXPECT_EQ(p.GetDailMissionCurMissionId(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(p.GetDailyMissionCurNum(), std::vector<int>(6, 0));
    EXPECT_EQ(p.GetDailyMissionState(), std::vector<int>(6, 0));
    EXPECT_EQ(p.GetDailyMissionDateTime().substr(0, 10), "2027-01-03");
    // Nine grapes less eight; the strength the race took is back.
    EXPECT_EQ(p.GetItemNum(Item::Grape), 1);
    EXPECT_EQ(p.GetItemNum(Item::Strength), 10);
    EXPECT_EQ(p.GetCurrentChallengeLevel(), 2);
}

}  // namespace
