/*
 * Runs the built game as a separate headless process and judges it from outside, by its exit code,
 * the JSON lines it prints and the profile it saves. One test feeds it a script of presses and
 * then reads the profile back; the other lets the campaign mode do the pressing and checks the
 * printed lines alone. Both hand the program a data directory under the fixture's own dir, so each
 * starts as a new player. The process has to end before its output or profile is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Files.h"
#include "game/profile/PlayerData.h"

// The real game driven through its menus by scripted presses, as a new player goes: main menu,
// level map, level info, Start, the race, the standings, the score screen and back.

namespace {

using gametest::RunProgram;
using Item = game::PlayerData::ItemType;

class MenuFlowTest : public gametest::ProgramTest {
  protected:
    MenuFlowTest() : ProgramTest("mr-menuflow-") {}
};

TEST_F(MenuFlowTest, ANewPlayerRacesLevelOneFromTheMenusAndNextLevelLandsOnLevelTwo) {
    // Steps run in order: a + time counts from the step before, and a wait holds back what follows
    // until its screen or button is there. Each tap on a button therefore comes after a wait that
    // ensures it is showing; without one, loading or an opening box could make the press miss.
    const std::string script = Write("menus.script", R"(# a fresh profile, pressed as a player would
0     wait button MainInterfaceStartGameGuideBtn
+0.3  tap key Escape                  # Back does nothing while the tutorial shows a step
+0.3  wait button MainInterfaceStartGameGuideBtn
+0    tap button MainInterfaceStartGameGuideBtn   # the guide's Race: the level map ...
+0    wait top LevelInfo              # ... opens level 1's info by itself
+0.5  wait button LevelInfoBackBtn
+0    tap button LevelInfoBackBtn     # Back walks the way in: the level map ...
+0    wait top LevelSelect
+0.5  tap key Escape                  # ... the main menu ...
+0    wait top MainInterface
+0.5  tap key Escape                  # ... and Esc there asks whether to leave
+0    wait top ExitGame
+0.5  tap key Escape                  # no: back on the main menu
+0    wait top MainInterface
+0.3  tap button LevelGameButton
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn    # one strength; the icon flies, then the race loads
+0    wait box GameSkill              # the countdown in the race scene
+0    wait button GamePlayerUILeftGuideBtn   # the tutorial's road steps, pressed as shown
+0.3  tap button GamePlayerUILeftGuideBtn
+0    wait button GamePlayerUIRightGuideBtn
+0.3  tap button GamePlayerUIRightGuideBtn
+0    wait button UseCurPropBtn
+0.3  tap button UseCurPropBtn
+0    wait button RankCloseBtn        # nobody else steers: level 1 is won all the same
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button GameEndingScoreNextGuideBtn
+0.5  tap button GameEndingScoreNextGuideBtn   # back through the loading screen ...
+0    wait button LevelInfoGuideBtn   # ... onto the next level's info, its Start under the guide
+0.3  tap button LevelInfoGuideBtn
+0    wait box GameSkill
+0.5  quit
)");
    const std::string data = (dir / "profile").string();
    // The fixed seed keeps the race repeatable, and --max-seconds bounds a run whose script is
    // stuck at a wait.
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--seed", "3", "--script", script, "--data-dir", data, "--max-seconds", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_GE(lines.size(), 1u) << run.out;
    EXPECT_EQ(gametest::JsonField(lines[0], "level"), "1");
    // Asserted rather than expected, because the profile values below only hold after a win.
    ASSERT_EQ(gametest::JsonField(lines[0], "won"), "true") << lines[0];

    // Level 1 won, level 2 started: two strength points spent, level 2 chosen and open.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    // Each of the two starts costs one point, so a new profile's 10 become 8. The second race is
    // quit during its countdown and its point stays spent.
    EXPECT_EQ(profile.GetItemNum(Item::Strength), 8);
    EXPECT_EQ(profile.GetSelectedLevel(), 2);
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 2);
    // Only a lower bound, as the script does not steer for more stars.
    EXPECT_GE(profile.GetLevelStarState(1), 1);
}

TEST_F(MenuFlowTest, TheCampaignPlaysLevelAfterLevelThroughTheMenus) {
    const std::string data = (dir / "campaign").string();
    // The clock is set by --now, so what depends on the day, such as its missions, does not change
    // with the date of the test run.
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--campaign", "3", "--seed", "1", "--data-dir", data, "--now", "2027-01-02T10:00:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::vector<std::string> lines = run.JsonLines();
    // One line for each of the three races and a summary last, at index 3.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    for (int i = 0; i < 3; ++i) {
        // Line i belongs to level i + 1, which also shows that no level was repeated or skipped.
        // The balances after it only have to be present, since their amounts are not pinned here.
        EXPECT_EQ(gametest::JsonField(lines[static_cast<size_t>(i)], "level"), std::to_string(i + 1));
        EXPECT_FALSE(gametest::JsonField(lines[static_cast<size_t>(i)], "strength").empty()) << lines[i];
        EXPECT_FALSE(gametest::JsonField(lines[static_cast<size_t>(i)], "coins_total").empty()) << lines[i];
        EXPECT_FALSE(gametest::JsonField(lines[static_cast<size_t>(i)], "jewels_total").empty()) << lines[i];
    }
    EXPECT_EQ(gametest::JsonField(lines[3], "campaign"), "3");
    EXPECT_EQ(gametest::JsonField(lines[3], "races"), "3");
    // The tutorial leads from level 1 straight on to level 2; back on the main menu after level 2,
    // the day's race and prop missions are claimed.
    EXPECT_EQ(gametest::JsonField(lines[3], "missions_claimed"), "2") << lines[3];
    EXPECT_FALSE(gametest::JsonField(lines[3], "achievements_claimed").empty()) << lines[3];
}

}  // namespace
