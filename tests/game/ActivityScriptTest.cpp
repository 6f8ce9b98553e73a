/*
 * Starts the built game headless in a process of its own and judges it by what it leaves behind:
 * the exit code, the JSON lines it prints, its log text and the profile in its data folder. Test
 * and game share state only through that folder, so a profile must be saved before a run and
 * loaded again after it. Scripts play the menus in two of the tests, and the campaign test lets
 * the program play by itself. The last test feeds in malformed script lines and expects the start
 * to be refused with a message naming the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Files.h"
#include "game/profile/PlayerData.h"
#include "game/services/ExchangeActivityData.h"

// The activity centre pressed through the real program as a player would: an endless run, its
// lucky-number reward and the distance challenge's first stage; level 5 and its red packet; a
// prize bought with colour eggs.

namespace {

using Item = game::PlayerData::ItemType;

class ActivityScriptTest : public gametest::ProgramTest {
  protected:
    ActivityScriptTest() : ProgramTest("mr-activities-") {}

    // Occurrences of `needle` in `text`.
    static int Count(const std::string& text, const std::string& needle) {
        // Matches do not overlap, because the search goes on behind the whole needle: "aa" is
        // found once in "aaa". The needle must hold at least one character, since its length is
        // what moves the search forward.
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos;
             at = text.find(needle, at + needle.size()))
            ++n;
        return n;
    }
};

// The order of the visits matters. The endless run has to come first, because its distance opens
// both the lucky-number row and the distance stage, and level 5 has to be won before its red
// packet can be claimed. The eggs depend on neither and come last.
TEST_F(ActivityScriptTest, AnEndlessRunLevelFiveAndTheEggsPayTheirActivityRewardsOnce) {
    // A player at level 5 who has refitted the starting hero twice, with the ten eggs prize 1
    // costs.
    const std::string data = (dir / "profile").string();
    {
        // The block ends the reference together with the instance it points to. SaveData must come
        // before the run, since the game reads the profile from disk, and ResetInstance drops this
        // process's copy so that the later load starts afresh.
        game::PlayerData& profile = gametest::LoadProfileFrom(data);
        // Level 5 is the one being challenged, so its button can be pressed in the level list, and
        // winning it moves the profile on to 6.
        profile.SetCurrentChallengeLevel(5);
        profile.UpdateModelState(103);
        profile.SetSelectedModel(103);
        // Exactly the price and no more, so the balance checked at the end has to be 10 - 10 = 0.
        profile.SetItemNum(Item::ColorEgg, 10);
        ASSERT_TRUE(profile.SaveData());
        game::PlayerData::ResetInstance();
    }
    // Waiting for a box or button before pressing ties the script to what is on screen instead of
    // to how long a race lasts. The second press of LuckyGetBtn3 has no wait of its own: it is
    // meant to hit a row that has just been paid.
    const std::string script = Write("activities.script", R"(# pressed as a player would
0     wait button RebornCloseBtn       # time is up: no second chance
+0.3  tap button RebornCloseBtn
+0    wait result                      # seed 5 drives 12808: a distance ending in 8
+0    wait button ClassicCloseBtn
+0.5  tap button ClassicCloseBtn       # back to the menus, where the day's sign-in waits
+0    wait button SignInSureBtn
+0.3  tap button SignInSureBtn
+0    wait button SignInRewardSureBtn
+0.3  tap button SignInRewardSureBtn
+0    wait top MainInterface
+0    wait button ActivityButton
+0.5  tap button ActivityButton
+0    wait top Activity
+0    wait button ActivityEnterBtn1
+0.3  tap button ActivityEnterBtn1        # lucky numbers: the "8" row is claimable
+0    wait top LuckyNumbers
+0    wait button LuckyGetBtn3
+0.3  tap button LuckyGetBtn3
+0.3  tap button LuckyGetBtn3          # a second press pays nothing
+0.3  tap key Escape
+0    wait top Activity
+0    wait button ActivityEnterBtn3
+0.3  tap button ActivityEnterBtn3        # the distance challenge: 12808 is past stage 1's 5000
+0    wait top GamePlayingActivity
+0    wait button PlayingGetBtn
+0.3  tap button PlayingGetBtn
+0.3  tap key Escape
+0    wait top Activity
+0.3  tap key Escape
+0    wait top MainInterface
+0    wait button LevelGameButton
+0.3  tap button LevelGameButton
+0    wait top LevelSelect
+0    wait button LevelBtn5
+0.3  tap button LevelBtn5
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0    wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button ScoreCloseBtn
+0.5  tap button ScoreCloseBtn
+0    wait top MainInterface
+0    wait button ActivityButton
+0.5  tap button ActivityButton
+0    wait top Activity
+0    wait button ActivityEnterBtn4
+0.3  tap button ActivityEnterBtn4        # level 5 is passed: its red packet
+0    wait top ClearanceRedPaper
+0    wait button ClearanceGetBtn
+0.3  tap button ClearanceGetBtn
+0.3  tap key Escape
+0    wait top Activity
+0.3  tap key Escape
+0    wait top MainInterface
+0    wait button ExchangeActivityButton
+0.3  tap button ExchangeActivityButton
+0    wait top ExchangeActivity
+0    wait button ExchangeBuyBtn1
+0.3  tap button ExchangeBuyBtn1       # 500 coins for exactly ten eggs
+0    wait top AwardItemBox
+0    wait button AwardSureBtn
+0.3  tap button AwardSureBtn
+0    wait top ExchangeActivity
+0.5  quit
)");
    // The script has no steering, so the autopilot drives both races. The fixed seed makes the
    // distance repeatable, which the lucky-number press relies on, and the limit in seconds ends a
    // run whose script is stuck on a wait.
    gametest::ProgramRun run =
        gametest::RunProgram({"--headless", "--endless", "--autopilot", "--seed", "5", "--dev", "--script",
                              script, "--data-dir", data, "--max-seconds", "1800"});
    // Shows just the end of a long log. The size is compared first because the subtraction is
    // unsigned: 5000 characters start at 2000, while 200 characters start at 0 instead of wrapping
    // round.
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
    const std::vector<std::string> lines = run.JsonLines();
    // One line for the endless run and one for level 5. This is an ASSERT because both lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // Comparing the first five characters leaves out a decimal part. The last whole digit, 8, is
    // what makes the "8" row claimable, so with another distance the reward checks below would
    // mean nothing.
    ASSERT_EQ(gametest::JsonField(lines[0], "distance").substr(0, 5), "12808") << lines[0];
    ASSERT_EQ(gametest::JsonField(lines[1], "won"), "true") << lines[1];
    // The race the menus chose after the endless run is reported as that race.
    EXPECT_EQ(gametest::JsonField(lines[1], "mode"), "level") << lines[1];
    EXPECT_EQ(gametest::JsonField(lines[1], "level"), "5") << lines[1];
    EXPECT_EQ(gametest::JsonField(lines[1], "rule"), "Weedout") << lines[1];

    // Each reward was credited once, and the second presses paid nothing.
    EXPECT_EQ(Count(run.err, "LuckyNumbers: credited 8 Jewel (reward 2)"), 1) << run.err;
    // Shows that the second press did reach the claim and was turned down. Without it, the single
    // credit above could also come from a press that never landed.
    EXPECT_EQ(Count(run.err, "LuckyNumbers: nothing to claim for Eight"), 1);
    EXPECT_EQ(Count(run.err, "GamePlayingActivity: credited 500 Coin (reward 1)"), 1);
    // The same count without an amount, so a payout of a different sum or for a later stage would
    // be noticed too.
    EXPECT_EQ(Count(run.err, "GamePlayingActivity: credited"), 1);
    // One packet pays two rewards, coins and jewels, and each has its own log line.
    EXPECT_EQ(Count(run.err, "ClearanceRedPaper: credited 500 Coin (reward 1)"), 1);
    EXPECT_EQ(Count(run.err, "ClearanceRedPaper: credited 5 Jewel (reward 2)"), 1);
    EXPECT_EQ(Count(run.err, "ExchangeActivity: bought 500 coins for 10 eggs"), 1);

    // Read back from disk, so the checks below cover what the game saved and not just what it
    // logged.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    EXPECT_FALSE(profile.GetLuckyNumbersEightState());
    // Claiming stage 1 moved the challenge on to stage 2, whose reward was not pressed for.
    EXPECT_EQ(profile.GetGamePlayingActivityStage(), 2);
    EXPECT_GE(profile.GetGamePlayingActivityScore(), 12808);
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 6);
    // Index 0 is the packet for level 5. Index 1 is the next packet and must stay unclaimed.
    EXPECT_EQ(profile.GetClearanceRedAlreadyIsGet(0), 1);
    EXPECT_EQ(profile.GetClearanceRedAlreadyIsGet(1), 0);
    EXPECT_EQ(profile.GetItemNum(Item::ColorEgg), 0);
    // Reset before reading so the stock comes from the folder just loaded, and again afterwards so
    // no later test in this process inherits it.
    game::ExchangeActivityData::ResetInstance();
    EXPECT_EQ(game::ExchangeActivityData::Instance().GetItemList().at(0).rest, 98);
    game::ExchangeActivityData::ResetInstance();
}

// No script here: the program picks its own presses over six races, enough to get past level 5 and
// earn the first packet but not the second.
TEST_F(ActivityScriptTest, TheCampaignClaimsLevelFivesRedPacketOnItsWay) {
    const std::string data = (dir / "campaign").string();
    gametest::ProgramRun run = gametest::RunProgram(
        {"--headless", "--campaign", "6", "--seed", "1", "--data-dir", data, "--now", "2027-01-02T10:00:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::vector<std::string> lines = run.JsonLines();
    // back() on an empty vector is undefined, so the test has to stop here if nothing was printed.
    ASSERT_FALSE(lines.empty());
    // The last line sums up the whole campaign, unlike the lines that report a single race.
    EXPECT_EQ(gametest::JsonField(lines.back(), "races"), "6") << lines.back();
    EXPECT_EQ(gametest::JsonField(lines.back(), "activity_claims"), "1") << lines.back();
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    EXPECT_EQ(profile.GetClearanceRedAlreadyIsGet(0), 1);
    EXPECT_EQ(profile.GetClearanceRedAlreadyIsGet(1), 0);
}

// A give line hands a fresh profile eggs (the road has none while the prize server is off), so a
// script can buy a prize and see the award box.
TEST_F(ActivityScriptTest, AGiveLineHandsTheProfileEggsThatBuyAPrize) {
    // A new player is led straight to LevelInfo by the tutorial, so two Escapes go back through
    // LevelSelect to the main menu before the eggs are given. The shop is entered through the
    // activity centre here, where the first test uses the main menu's own exchange button.
    const std::string script = Write(
        "give.script", R"(0     wait button MainInterfaceStartGameGuideBtn  # a new player's first step, taken
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait top LevelInfo
+0.5  tap key Escape
+0    wait top LevelSelect
+0.5  tap key Escape
+0    wait top MainInterface
+0    give ColorEgg 12
+0    wait button ActivityButton
+0.5  tap button ActivityButton
+0    wait button ActivityEnterBtn2
+0.3  tap button ActivityEnterBtn2
+0    wait button ExchangeBuyBtn1
+0.3  tap button ExchangeBuyBtn1
+0    wait top AwardItemBox
+0    wait button AwardSureBtn
+0.3  tap button AwardSureBtn
+0    wait top ExchangeActivity
+0.3  quit
)");
    const std::string data = (dir / "give").string();
    gametest::ProgramRun run = gametest::RunProgram({"--headless", "--script", script, "--data-dir", data,
                                                     "--now", "2027-01-02T10:00:00", "--max-seconds", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    // 12 eggs given less the 10 the prize costs.
    EXPECT_EQ(profile.GetItemNum(Item::ColorEgg), 2);
    // The 1000 coins of a fresh profile plus the 500 bought.
    EXPECT_EQ(profile.GetItemNum(Item::Coin), 1500);
    game::PlayerData::ResetInstance();
    game::ExchangeActivityData::ResetInstance();
}

// Each bad line gets a run of its own, since one refused line already ends the program.
TEST_F(ActivityScriptTest, ABadGiveLineIsRefusedBeforeTheGameStarts) {
    // The first two lines fail on their form, an unknown item and a missing count, and share one
    // message. The other three name a real item but a count that is zero, fractional or negative,
    // and the message quotes the count as written.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"+0 give Marbles 3", "give takes a profile item and a count"},
        {"+0 give ColorEgg", "give takes a profile item and a count"},
        {"+0 give ColorEgg 0", "give's count is a whole number from 1 to 1000000, not '0'"},
        {"+0 give ColorEgg 2.5", "give's count is a whole number from 1 to 1000000, not '2.5'"},
        {"+0 give Coin -5", "give's count is a whole number from 1 to 1000000, not '-5'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string script =
            Write("bad.script", std::string("0 wait top MainInterface\n") + c.line + "\n");
        gametest::ProgramRun run =
            gametest::RunProgram({"--headless", "--script", script, "--data-dir", (dir / "bad").string()});
        // A script error exits with 2, apart from the 1 that DataFolderTest expects for a folder
        // that cannot be used.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(std::string("script line 2: ") + c.message), std::string::npos) << run.err;
    }
}

}  // namespace
