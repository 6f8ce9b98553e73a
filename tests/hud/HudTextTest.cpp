/*
 * Checks the HUD's text formatting and the score rules as plain functions, with no scene, frames
 * or input. Most tests walk a table of inputs and expected results, and print the input or
 * expected text on failure so the bad row can be found. The tables lean towards the edges: zero,
 * negative and NaN times, unknown ids, empty lists and the last level.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/GameRankItem.h"
#include "game/flow/GameSkillControl.h"
#include "game/flow/MissionBoard.h"

using game::GameEndingScoreControllor;
using game::GamePlayerUIControllor;
using game::GameRankItem;

// The suffix depends on the whole number and not on its last digit, so 21 and 22 get "th" just as
// 11 does.
TEST(HudText, PlaceSuffixesHaveNoSpecialCaseBeyondTheFirstThree) {
    const std::pair<int, const char*> cases[] = {{1, "st"}, {2, "nd"},  {3, "rd"},  {4, "th"},
                                                 {5, "th"}, {11, "th"}, {21, "th"}, {22, "th"}};
    for (const auto& [rank, suffix] : cases)
        EXPECT_EQ(GamePlayerUIControllor::RankSuffix(rank), suffix) << rank;
}

// Seconds and hundredths are padded to two digits, minutes are not: 75.25 s is 1 minute, 15 s and
// 25 hundredths. Negative and NaN times must read as zero; NaN needs catching before any
// conversion, as turning it into an integer is undefined in C++.
TEST(HudText, RaceTimerShowsMinutesSecondsAndHundredths) {
    const std::pair<float, const char*> cases[] = {
        {12.5f, "0:12:50"}, {75.25f, "1:15:25"}, {9.05f, "0:09:05"},  {0.f, "0:00:00"},
        {-3.f, "0:00:00"},  {NAN, "0:00:00"},    {605.5f, "10:05:50"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GamePlayerUIControllor::TimeText(seconds), text) << seconds;
}

// Hundredths are cut off, not rounded, so 59.999 stays at 0:59:99 and does not become a full
// minute. There is no hours field: 3725 s is 62 * 60 + 5, shown as 62:05:00.
TEST(HudText, StandingsTimeKeepsMinutesUnwrapped) {
    const std::pair<float, const char*> cases[] = {{59.999f, "0:59:99"},
                                                   {600.f, "10:00:00"},
                                                   {75.5f, "1:15:50"},
                                                   {3725.f, "62:05:00"},
                                                   {0.5f, "0:00:50"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameRankItem::SecondsToTimeStr(seconds), text) << seconds;
    EXPECT_EQ(GameRankItem::UnfinishedText(true), "Finished");
    EXPECT_EQ(GameRankItem::UnfinishedText(false), "Un Finish");
}

TEST(HudText, CountdownTicksShowThreeTwoOneGo) {
    std::vector<std::string> ticks;
    // The argument runs one ahead of the number shown: 4 gives the picture for 3, and 1 gives
    // "go".
    for (int before = 4; before > 0; --before)
        ticks.push_back(game::GameSkillControl::TickSpriteName(before));
    EXPECT_EQ(ticks, (std::vector<std::string>{"Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go"}));
}

TEST(HudText, MissionCountsShowCurrentAndTarget) {
    game::MissionBoard::MissionStruct coin;
    coin.type = game::MissionType::Coin;
    coin.curNum = 37.f;
    coin.maxNum = 60.f;
    EXPECT_EQ(game::MissionBoard::CountText(coin), "37I60");
    // A time mission shows the time left and the time allowed alike, in minutes and seconds; the
    // time left is rounded up, so 0:00 means none is left.
    struct Case {
        float left, allowed;
        const char* text;
    };
    // For example, 182.44 s left is raised to 183, which is 3 * 60 + 3 and so reads 3:03. Times
    // below zero and NaN must read 0:00.
    for (const Case& c :
         {Case{12.5f, 170.f, "0:13I2:50"}, Case{182.44f, 190.f, "3:03I3:10"}, Case{0.03f, 190.f, "0:01I3:10"},
          Case{0.f, 60.f, "0:00I1:00"}, Case{-1.5f, 60.f, "0:00I1:00"}, Case{NAN, 60.f, "0:00I1:00"}}) {
        SCOPED_TRACE(c.text);
        game::MissionBoard::MissionStruct time;
        time.type = game::MissionType::LimitTime;
        time.curNum = c.left;
        time.maxNum = c.allowed;
        EXPECT_EQ(game::MissionBoard::CountText(time), c.text);
    }
}

TEST(ScoreRules, TheHeroPlateNamesTheHeroAndItsLevel) {
    EXPECT_EQ(GameEndingScoreControllor::HeroPlateText(101), "Orvane  Lv 1");
    EXPECT_EQ(GameEndingScoreControllor::HeroPlateText(102), "Orvane  Lv 2");
    // An id without a hero gives an empty plate, not a name with a wrong level.
    EXPECT_EQ(GameEndingScoreControllor::HeroPlateText(9999), "");
}

TEST(ScoreRules, StarRewardsAreListedOncePerItemWithTheirCountsAddedUp) {
    using Reward = game::GamePassedGfitControllor::StarReward;
    using Item = game::PlayerData::ItemType;
    const std::vector<Reward> rewards = {{2, Item::Coin, 135, "Coins", "coin_icon"},
                                         {2, Item::Jewel, 2, "Jewels", "jewel_icon"},
                                         {3, Item::Jewel, 3, "Jewels", "jewel_icon"},
                                         {3, Item::Coin, 55, "Coins", "coin_icon"}};
    // Rewards of different stars are merged by item: 135 + 55 coins and 2 + 3 jewels. The amounts
    // match the awards for stars 2 and 3 in the HUD scene's level table.
    EXPECT_EQ(GameEndingScoreControllor::StarRewardsText(rewards), "New stars: +190 Coins, +5 Jewels");
    EXPECT_EQ(GameEndingScoreControllor::StarRewardCoins(rewards), 190);
    // With no rewards the heading is dropped too, so the whole text is empty.
    EXPECT_EQ(GameEndingScoreControllor::StarRewardsText({}), "");
    EXPECT_EQ(GameEndingScoreControllor::StarRewardCoins({}), 0);
}

// 37 * 1.1 is 40.7 and gives 41, and 5 * 1.1 is 5.5 and gives 6, where cutting off would give 40
// and 5. A negative count or a NaN factor credits nothing.
TEST(ScoreRules, CoinsAreMultipliedAndRounded) {
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(37, 1.1f), 41);
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(37, 1.f), 37);
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(5, 1.1f), 6);
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(0, 1.1f), 0);
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(-4, 1.f), 0);
    EXPECT_EQ(GameEndingScoreControllor::CreditedCoins(10, NAN), 0);
}

TEST(ScoreRules, LuckyNumberFlagIsTheFirstMatchingRule) {
    using F = GameEndingScoreControllor::LuckyFlag;
    // The flagged rows agree with their last digit: 1168 also contains 1 and 6 but ends in 8, so
    // it gets Eight. Endings 0 and 7 get no flag.
    const std::pair<int, F> cases[] = {{1168, F::Eight}, {1166, F::Six}, {168, F::Eight}, {2031, F::One},
                                       {1000, F::None},  {0, F::None},   {7, F::None}};
    for (const auto& [d, flag] : cases) EXPECT_EQ(GameEndingScoreControllor::LuckyFlagFor(d), flag) << d;
}

TEST(ScoreRules, OnlyTheHighestUnlockedLevelOpensTheNext) {
    struct Case {
        int level, challenge, max, next;
    };
    // Winning level 3 with 3 as the highest unlocked opens 4, while replaying level 2 leaves it at
    // 3. At level 32 of 32 the result stays at the maximum.
    for (Case c : {Case{3, 3, 32, 4}, Case{2, 3, 32, 3}, Case{32, 32, 32, 32}, Case{1, 1, 32, 2}})
        EXPECT_EQ(GameEndingScoreControllor::NextChallengeLevel(c.level, c.challenge, c.max), c.next)
            << c.level;
}
