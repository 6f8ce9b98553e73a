#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "game/profile/PlayerData.h"

// The daily loop driven through the real boxes with the wall clock moved by the script: three
// sign-ins on consecutive days, a two-day gap that starts the cycle again, and strength bought
// in the strength box; the profile afterwards holds exactly what those presses earned.

namespace {

using gametest::RunProgram;
using Item = game::PlayerData::ItemType;

class DailyLoopScriptTest : public gametest::ProgramTest {
  protected:
    DailyLoopScriptTest() : ProgramTest("mr-dailyloop-") {}
};

// One sign-in from the main menu's button: the claim, then the reward box's button (after which
// the tutorial's first step shows again for the new player: taken, and Back to the main menu).
std::string SignInOnce() {
    return R"(+0    wait button SignInButton
+0.3  tap button SignInButton
+0    wait button SignInSureBtn
+0.3  tap button SignInSureBtn
+0    wait button SignInRewardSureBtn
+0.5  tap button SignInRewardSureBtn
+0    wait button MainInterfaceStartGameGuideBtn  # a new player: the tutorial points at Race again
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait top LevelInfo
+0.5  tap key Escape
+0    wait top LevelSelect
+0.5  tap key Escape
+0    wait top MainInterface
)";
}

TEST_F(DailyLoopScriptTest, ThreeDaysInARowAGapAndAStrengthPurchaseLandInTheProfile) {
    const std::string script = Write(
        "daily.script",
        std::string(
            R"(0     wait button MainInterfaceStartGameGuideBtn  # a new player's first tutorial step, taken
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait top LevelInfo
+0.5  tap key Escape
+0    wait top LevelSelect
+0.5  tap key Escape
+0    wait top MainInterface
)") + SignInOnce() +
            "+0.5  clock +25h\n" + SignInOnce() + "+0.5  clock +25h\n" + SignInOnce() +
            // Day 3 is claimed: the box only says so.
            R"(+0.3  tap button SignInButton
+0    wait button SignInCloseBtn
+0.3  tap button SignInCloseBtn
+0    wait top MainInterface
+0.5  clock +50h
)" + SignInOnce() +
            R"(+0.3  tap button AddStrengthBtn
+0    wait top Strength
+0    wait button StrengthBuyBtn3
+0.3  tap button StrengthBuyBtn3      # 25 jewels: not enough
+0.3  tap button StrengthBuyBtn2      # 10 strength for 10 jewels
+0.5  tap button StrengthCloseBtn
+0    wait top MainInterface
+0.5  quit
)");
    const std::string data = (dir / "profile").string();
    gametest::ProgramRun run = RunProgram({"--headless", "--seed", "2", "--script", script, "--data-dir",
                                           data, "--now", "2027-01-02T10:00:00", "--max-seconds", "300"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // A fresh profile has 1000 coins, 10 jewels, 10 strength and 3 speed-ups. Day 1: 300 coins;
    // day 2: 2 speed-ups and 300 coins; day 3: 10 jewels; after the gap day 1 again: 300 coins.
    // The strength: 10 for 10 jewels.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    EXPECT_EQ(profile.GetItemNum(Item::Coin), 1900);
    EXPECT_EQ(profile.GetItemNum(Item::Jewel), 10);
    EXPECT_EQ(profile.GetItemNum(Item::Strength), 20);
    EXPECT_EQ(profile.GetItemNum(Item::SpeedUp), 5);
    EXPECT_EQ(profile.GetSignInTimes(), 1);
    // 10:00 on the 2nd, plus 25 h, 25 h and 50 h, plus the seconds the presses took.
    EXPECT_EQ(profile.GetLastSignInDate().substr(0, 15), "2027-01-06 14:0") << profile.GetLastSignInDate();
    game::PlayerData::ResetInstance();
}

TEST_F(DailyLoopScriptTest, AClockLineWithoutAUnitIsRefusedBeforeTheGameStarts) {
    const std::string script = Write("bad.script", "0 wait top MainInterface\n+0 clock +25\n");
    gametest::ProgramRun run =
        RunProgram({"--headless", "--script", script, "--data-dir", (dir / "bad").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("script line 2: clock takes one step"), std::string::npos) << run.err;
}

}  // namespace
