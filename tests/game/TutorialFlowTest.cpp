/*
 * Follows the tutorial from outside, through whole runs of the game started as separate processes.
 * A scripted run and a campaign run each leave a profile on disk, which is loaded afterwards and
 * held against one shared description of a finished tutorial. A third test needs no profile: it
 * runs the same race with and without the tutorial and looks for the guide's steps in the error
 * output. Results are read from the JSON lines, whose number is checked before they are indexed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "game/profile/PlayerData.h"
#include "game/profile/UIGuideType.h"

// The tutorial played by the real program from a fresh profile, as a new player plays it: a
// script presses only the copies the guide shows (and the buttons no step covers: the sign-in, the
// standings, the character box's Back), the autopilot
// drives the races; a campaign does the same by itself.

namespace {

using gametest::RunProgram;
using T = game::UIGuideType;

// The two tests that play the tutorial to its end share ExpectTutorialOver, so the scripted way
// and the campaign must reach the same final state.
class TutorialFlowTest : public gametest::ProgramTest {
  protected:
    TutorialFlowTest() : ProgramTest("mr-tutorial-") {}

    // The states the tutorial leaves once it is over: the one-time steps done, the steps that
    // show whenever their callers ask still "pending", the second chance untouched (no knock-out).
    static void ExpectTutorialOver(game::PlayerData& profile) {
        // The overall end flag is separate from the states of the single steps: true here means
        // over, while for a step true means still to be shown and false means done.
        EXPECT_TRUE(profile.GetIsUIGuideEnd());
        for (T done : {T::LevelInfoGuide, T::CharaterDetailGuide, T::GameEndingScoreNextGuide,
                       T::GameEndingScoreCloseGuide, T::LeftRoleGuide})
            EXPECT_FALSE(profile.GetUIGuideState(done)) << game::UIGuideTypeName(done);
        // These stay true even after the end, so a pending step alone does not mean that the
        // tutorial is still running.
        for (T shown :
             {T::MainInterfaceUpgradeGuide, T::MainInterfaceStartGameGuide, T::GamePlayerUILeftGuide,
              T::GamePlayerUIRightGuide, T::GamePlayerUIUseCurPropGuide, T::GamePlayerUIUseFlyBmobGuide,
              T::GamePlayerUIUseSpeedupGuide, T::GamePlayerUIShowTextGuide, T::GameRebornGuide})
            EXPECT_TRUE(profile.GetUIGuideState(shown)) << game::UIGuideTypeName(shown);
    }
};

TEST_F(TutorialFlowTest, ANewPlayerPressesOnlyTheCopiesItIsShownToTheEndOfTheTutorial) {
    // The script and the autopilot share the work: the autopilot steers, and the script presses
    // what opens over the race or in the menus. The Start button goes by two names: at levels 2
    // and 4 the guide covers it and its copy LevelInfoGuideBtn is pressed, while at levels 1 and 3
    // the plain LevelInfoStartBtn is. Each wait names the very button the guide should show, so a
    // step that is missing or out of order leaves the script waiting and the test fails.
    const std::string script =
        Write("tutorial.script", R"(# a fresh profile, the guide's copies pressed as shown
0     wait button MainInterfaceStartGameGuideBtn
+0.3  tap button MainInterfaceStartGameGuideBtn   # level 1: the guide points at Race
+0    wait top LevelInfo                          # level 1's info opens by itself
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0    wait button GamePlayerUILeftGuideBtn         # the road's steps pause the race one by one
+0.3  tap button GamePlayerUILeftGuideBtn
+0    wait button GamePlayerUIRightGuideBtn
+0.3  tap button GamePlayerUIRightGuideBtn
+0    wait button UseCurPropBtn
+0.3  tap button UseCurPropBtn
+0    wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button GameEndingScoreNextGuideBtn      # level 1 passed: on to the next level
+0.3  tap button GameEndingScoreNextGuideBtn
+0    wait button LevelInfoGuideBtn                # level 2's info: Start
+0.3  tap button LevelInfoGuideBtn
+0    wait box GameSkill
+0    wait button UseFlyBmobBtn                    # level 2: a fly bomb and a speed-up
+0.3  tap button UseFlyBmobBtn
+0    wait button UseSpeedupBtn
+0.3  tap button UseSpeedupBtn
+0    wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button GameEndingScoreCloseGuideBtn     # level 2 passed: back to the main menu
+0.3  tap button GameEndingScoreCloseGuideBtn
+0    wait button SignInSureBtn                    # today's sign-in comes first ...
+0.3  tap button SignInSureBtn
+0    wait button SignInRewardSureBtn
+0.3  tap button SignInRewardSureBtn
+0    wait button MainInterfaceUpgradeGuideBtn     # ... then level 3's refit of the first hero
+0.3  tap button MainInterfaceUpgradeGuideBtn
+0    wait button CharaterDetailGuideBtn
+0.3  tap button CharaterDetailGuideBtn
+0.5  wait button CharacterBackBtn
+0.3  tap button CharacterBackBtn
+0    wait top MainInterface
+0    wait button LevelGameButton
+0.3  tap button LevelGameButton
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0    wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button GameEndingScoreCloseGuideBtn     # level 3 passed: the main menu again
+0.3  tap button GameEndingScoreCloseGuideBtn
+0    wait button LeftRoleGuideBtn                 # level 4: turn to the fifth hero ...
+0.3  tap button LeftRoleGuideBtn
+0    wait button MainInterfaceStartGameGuideBtn   # ... race with it ...
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait button LevelInfoGuideBtn                # ... and Start: the tutorial is over
+0.3  tap button LevelInfoGuideBtn
+0    wait box GameSkill
+0.5  quit
)");
    const std::string data = (dir / "profile").string();
    gametest::ProgramRun run = RunProgram({"--headless", "--seed", "3", "--script", script, "--autopilot",
                                           "--data-dir", data, "--max-seconds", "900", "--dev"});
    // The program's error output is attached, as it is the best hint to the step at which a script
    // stopped.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    // Three results, then the frames line of the run's end.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    // Only levels 1 to 3 have a result. Level 4 is quit soon after its countdown box shows, so it
    // is checked through the profile instead.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gametest::JsonField(lines[static_cast<size_t>(i)], "level"), std::to_string(i + 1));
        EXPECT_EQ(gametest::JsonField(lines[static_cast<size_t>(i)], "won"), "true")
            << lines[static_cast<size_t>(i)];
    }
    // Level 4's race was started with the lent fifth hero.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    // A new player starts at level 1 and each win opens one more level: 1 + 3 wins = 4. Starting
    // level 4 does not raise it further.
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 4);
    EXPECT_EQ(profile.GetSelectedLevel(), 4);
    EXPECT_EQ(profile.GetSelectedModel(), 505);
    // The refit the guide led to.
    EXPECT_EQ(profile.GetModelState().front(), 102);
    // Level 4 is started but never finished, so the tutorial has to count as over at that Start
    // and not at the end of the race.
    ExpectTutorialOver(profile);
}

TEST_F(TutorialFlowTest, ACommandLineRacePlaysAsAReturningPlayerUnlessTheTutorialIsAskedFor) {
    // Both rounds use the same level, seed and pilot, so --tutorial is the only difference between
    // them. The check on each step compares "was it logged" with the flag itself: the first round
    // demands that no step appears, the second that all three do.
    for (bool tutorial : {false, true}) {
        std::vector<std::string> args = {"--headless", "--race", "1", "--autopilot", "--seed", "3", "--dev"};
        if (tutorial) args.push_back("--tutorial");
        gametest::ProgramRun run = RunProgram(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = run.JsonLines();
        // One race gives exactly one line. Asserted first because the next line indexes it.
        ASSERT_EQ(lines.size(), 1u) << run.out;
        EXPECT_EQ(gametest::JsonField(lines[0], "won"), "true") << lines[0];
        // With --tutorial the road's steps show (and the box pilot presses their copies).
        for (const char* step :
             {"GamePlayerUILeftGuide", "GamePlayerUIRightGuide", "GamePlayerUIUseCurPropGuide"})
            EXPECT_EQ(run.err.find(std::string("UIGuide: step ") + step) != std::string::npos, tutorial)
                << step;
    }
}

TEST_F(TutorialFlowTest, TheCampaignFollowsTheTutorialAndEndsItByLevelFive) {
    const std::string data = (dir / "campaign").string();
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--campaign", "5", "--seed", "3", "--data-dir", data, "--now", "2027-01-02T10:00:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::vector<std::string> lines = run.JsonLines();
    // Five races and the summary make six lines. The summary is the last one, whatever the races
    // before it print.
    ASSERT_EQ(lines.size(), 6u) << run.out;
    const std::string& summary = lines.back();
    EXPECT_EQ(gametest::JsonField(summary, "tutorial_over"), "true") << summary;
    // Every copy the new player's way shows: 3, 8, 9, 10, 6, 1, 11, 12, 7, 2, 4, 7, 14, 3, 1.
    EXPECT_GE(std::stoi(gametest::JsonField(summary, "tutorial_steps")), 15) << summary;
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    // Four wins are enough to get from level 1 to level 5, so one of the five races may be lost
    // without failing the test. The tutorial must be over all the same.
    EXPECT_GE(profile.GetCurrentChallengeLevel(), 5);
    ExpectTutorialOver(profile);
}

}  // namespace
