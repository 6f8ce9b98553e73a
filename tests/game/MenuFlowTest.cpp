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
    const std::string script = Write("menus.script", R"(# a fresh profile, pressed as a player would
0     wait top MainInterface
+0    wait button LevelGameButton
+0.3  tap button LevelGameButton      # the level map ...
+0    wait top LevelInfo              # ... opens level 1's info by itself
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn    # one strength; the icon flies, then the race loads
+0    wait box GameSkill              # the countdown in the race scene
+0    wait button RankCloseBtn        # nobody steers: level 1 is won all the same
+0.5  tap button RankCloseBtn
+0    wait result
+0    wait button NextLevelGameBtn
+0.5  tap button NextLevelGameBtn     # back through the loading screen ...
+0    wait top LevelInfo              # ... onto the next level's info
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
+0    wait top LevelSelect
+0    wait button LevelBtn2
+0.3  tap button LevelBtn2            # level 2 is open now
+0    wait top LevelInfo
+0    wait button LevelInfoStartBtn
+0.3  tap button LevelInfoStartBtn
+0    wait box GameSkill
+0.5  quit
)");
    const std::string data = (dir / "profile").string();
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--seed", "3", "--script", script, "--data-dir", data, "--max-seconds", "900"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_GE(lines.size(), 1u) << run.out;
    EXPECT_EQ(gametest::JsonField(lines[0], "level"), "1");
    ASSERT_EQ(gametest::JsonField(lines[0], "won"), "true") << lines[0];

    // Level 1 won, level 2 started: two strength points spent, level 2 chosen and open.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    EXPECT_EQ(profile.GetItemNum(Item::Strength), 8);
    EXPECT_EQ(profile.GetSelectedLevel(), 2);
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 2);
    EXPECT_GE(profile.GetLevelStarState(1), 1);
}

TEST_F(MenuFlowTest, TheCampaignPlaysLevelAfterLevelThroughTheMenus) {
    const std::string data = (dir / "campaign").string();
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--campaign", "2", "--seed", "1", "--data-dir", data, "--now", "2027-01-02T10:00:00"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(gametest::JsonField(lines[0], "level"), "1");
    EXPECT_EQ(gametest::JsonField(lines[1], "level"), "2");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(gametest::JsonField(lines[i], "strength").empty()) << lines[i];
        EXPECT_FALSE(gametest::JsonField(lines[i], "coins_total").empty()) << lines[i];
        EXPECT_FALSE(gametest::JsonField(lines[i], "jewels_total").empty()) << lines[i];
    }
    EXPECT_EQ(gametest::JsonField(lines[2], "campaign"), "2");
    EXPECT_EQ(gametest::JsonField(lines[2], "races"), "2");
    // Back from the first win, the day's race mission is claimed on the way to level 2.
    EXPECT_EQ(gametest::JsonField(lines[2], "missions_claimed"), "1") << lines[2];
    EXPECT_FALSE(gametest::JsonField(lines[2], "achievements_claimed").empty()) << lines[2];
}

}  // namespace
