#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Settings.h"
#include "game/data/AchievementData.h"
#include "game/data/ConvertCenterData.h"
#include "game/data/DailyMissionData.h"
#include "game/data/RewardData.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/profile/PlayerData.h"
#include "game/profile/UIGuideType.h"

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

// What a claim of achievement `id` pays in coins and jewels, as the tables say.
std::pair<int, int> AchievementReward(int id) {
    const game::AchievementData& table = game::AchievementData::Instance();
    const std::vector<int> ids = table.GetRewardId(id), counts = table.GetRewardCount(id);
    int coins = 0, jewels = 0;
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        const Item type = game::RewardData::Instance().GetItemType(ids[i]);
        if (type == Item::Coin) coins += counts[i];
        if (type == Item::Jewel) jewels += counts[i];
    }
    return {coins, jewels};
}

TEST_F(DailyLoopFlowTest, AWonRaceReportsThenAnAchievementAMissionAndFruitAreCashedInFromTheMenus) {
    // The figures come from the shipped tables: the first coin achievement, the day's race mission
    // (mission 5, one won race, paid in coins) and the exchange row that takes grapes.
    const int coinTarget = game::AchievementData::Instance().GetTargetNum(1);
    const auto [claimCoins, claimJewels] = AchievementReward(1);
    const game::DailyMissionData& missions = game::DailyMissionData::Instance();
    ASSERT_EQ(missions.GetMissionType(5), "LevelModel");
    ASSERT_EQ(missions.GetMissonTarget(5), 1);
    const std::string reward = missions.GetMissionReward(5);
    ASSERT_EQ(reward.substr(0, 2), "1*") << "mission 5 pays coins";
    const int missionCoins = std::stoi(reward.substr(2));
    const game::ConvertCenterData& exchange = game::ConvertCenterData::Instance();
    int grapeRow = 0;
    for (int row = 1; row <= 4 && grapeRow == 0; ++row)
        if (exchange.GetFruitItemType(row) == Item::Grape && exchange.GetItemType(row) == Item::Strength)
            grapeRow = row;
    ASSERT_NE(grapeRow, 0) << "one of the four rows in view turns grapes into strength";
    const int grapes = exchange.GetMaterialCount(grapeRow);

    const std::string data = (dir / "profile").string();
    int coins = 0, jewels = 0, strength = 0;
    {
        // A player 10 coins short of the first coin achievement, with one grape more than a
        // conversion takes, level 1's stars already won (so the race pays no star rewards) and
        // today's sign-in claimed.
        game::PlayerData& p = gametest::LoadProfileFrom(data);
        game::AchievementCheckManager::Instance().Init();
        p.SetAchievementCurrentNum(0, static_cast<float>(coinTarget - 10));
        p.SetItemNum(Item::Grape, grapes + 1);
        p.SetLevelStarState(1, 3);
        p.SetSignInTimes(1);
        p.SetLastSignInDate("2027-01-02 08:00:00");
        // The tutorial's score-screen steps were taken before.
        p.SetUIGuideToFalse(game::UIGuideType::GameEndingScoreNextGuide);
        p.SetUIGuideToFalse(game::UIGuideType::GameEndingScoreCloseGuide);
        coins = p.GetItemNum(Item::Coin);
        jewels = p.GetItemNum(Item::Jewel);
        strength = p.GetItemNum(Item::Strength);
        ASSERT_TRUE(p.SaveData());
        ASSERT_TRUE(engine::Settings::Save());
    }
    const std::string script = Write("daily.script", R"(# the race first, then the boxes of the main menu
0     wait button MainInterfaceStartGameGuideBtn  # level 1: the tutorial's Race
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0    wait button GamePlayerUILeftGuideBtn    # and its road steps
+0.3  tap button GamePlayerUILeftGuideBtn
+0    wait button GamePlayerUIRightGuideBtn
+0.3  tap button GamePlayerUIRightGuideBtn
+0    wait button UseCurPropBtn
+0.3  tap button UseCurPropBtn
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
+0.3  tap button AchievementGetBtn1  # the first coin achievement
+0.5  tap key Escape
+0    wait top MainInterface
+0    wait button MissionButton
+0.5  tap button MissionButton
+0    wait top DailyMission
+0    wait button DailyMissionGetBtn3
+0.3  tap button DailyMissionGetBtn3  # won a level race
+0.5  tap key Escape
+0    wait top MainInterface
+0    wait button ConversionButton
+0.5  tap button ConversionButton
+0    wait top ConvertCenter
+0    wait button ConvertBtn)" + std::to_string(grapeRow) +
                                                         R"(
+0.3  tap button ConvertBtn)" + std::to_string(grapeRow) +
                                                         R"(   # grapes for one strength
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
    ASSERT_GE(raceCoins, 10) << "the race's coins complete the achievement";
    const float propsUsed = std::stof(gametest::JsonField(lines[0], "props_used"));

    game::PlayerData& p = gametest::LoadProfileFrom(data);
    // The five reports of the won race: props used, one win, one win of the rule (Rank), the
    // stars of all levels, the level now open (each at most its chain's first target).
    const std::vector<float> progress = p.GetAchievementCurrentNum();
    ASSERT_EQ(progress.size(), 12u);
    const auto capped = [](int chain, float value) {
        return std::min(value,
                        static_cast<float>(game::AchievementData::Instance().GetTargetNum(3 * chain + 1)));
    };
    EXPECT_EQ(progress[2], capped(2, propsUsed));
    EXPECT_EQ(progress[7], capped(7, 1.f));
    EXPECT_EQ(progress[9], capped(9, 1.f));
    EXPECT_EQ(progress[5], capped(5, 3.f));
    EXPECT_EQ(progress[6], capped(6, 2.f));
    for (int chain : {8, 10, 11}) EXPECT_EQ(progress[static_cast<size_t>(chain)], 0.f) << chain;
    // The coin chain reached its target, was claimed once and counts on from there: the claim's
    // coins and the mission's.
    EXPECT_EQ(p.GetAchievementIds(0), 2);
    EXPECT_EQ(progress[0], static_cast<float>(coinTarget + claimCoins + missionCoins));
    EXPECT_EQ(p.GetItemNum(Item::Coin), coins + raceCoins + claimCoins + missionCoins);
    EXPECT_EQ(p.GetItemNum(Item::Jewel), jewels + claimJewels);
    // The race mission was claimed (its coins are in the balance above); the next morning the box
    // shows a new day's set with nothing done.
    EXPECT_EQ(p.GetDailMissionCurMissionId(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(p.GetDailyMissionCurNum(), std::vector<int>(static_cast<size_t>(missions.GetDataRow()), 0));
    EXPECT_EQ(p.GetDailyMissionState(), std::vector<int>(static_cast<size_t>(missions.GetDataRow()), 0));
    EXPECT_EQ(p.GetDailyMissionDateTime().substr(0, 10), "2027-01-03");
    // One grape left; the strength the race took is back.
    EXPECT_EQ(p.GetItemNum(Item::Grape), 1);
    EXPECT_EQ(p.GetItemNum(Item::Strength), strength);
    EXPECT_EQ(p.GetCurrentChallengeLevel(), 2);
}

}  // namespace
