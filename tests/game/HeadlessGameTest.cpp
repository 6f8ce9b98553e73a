/*
 * Runs the real game program as a child process and judges it only from outside: its exit code,
 * its standard error and the JSON lines on its standard output. A test writes any script it needs
 * into the fixture's folder, passes the path on the command line and waits for the run to end
 * before checking anything. The codes tell three outcomes apart: 2 for a command line refused at
 * the start, 1 for a run that began and was stopped or failed, 0 for a run that ended as asked.
 * One test also opens the profile that the finished run stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Files.h"
#include "game/profile/PlayerData.h"

namespace {

using gametest::RunProgram;

// The base class makes the folder when a test begins and removes it when the test ends, so no
// script or profile passes from one test to the next. The process id in its name keeps test
// programs running side by side apart.
class HeadlessGameTest : public gametest::ProgramTest {
  protected:
    HeadlessGameTest() : ProgramTest("mr-headless-") {}
};

TEST_F(HeadlessGameTest, BadChoicesAreRefusedBeforeTheGameStarts) {
    const std::string badScript = Write("bad.script", "0 wait box GameSkill\n+1 jump key Space\n");
    const std::string badKey = Write("badkey.script", "# steering\n+0.5 press key Sideways\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // `none.script` is never written, which gives the unreadable file, while `dir` itself exists
    // and gives the directory case. The messages are fragments looked for anywhere in standard
    // error, so text around them may change freely.
    const std::vector<Case> cases = {
        {{"--headless", "--race", "999"}, "--race 999: there is no such level"},
        {{"--headless", "--race", "1", "--hero", "909"}, "--hero 909: there is no such hero model"},
        {{"--headless", "--race", "1", "--script", (dir / "none.script").string()}, "cannot read the script"},
        {{"--headless", "--race", "1", "--script", badScript}, "script line 2: unknown action 'jump'"},
        {{"--headless", "--race", "1", "--script", badKey}, "script line 2: unknown key 'Sideways'"},
        {{"--headless", "--race", "1", "--endless"}, "cannot be combined"},
        {{"--headless", "--soak", "3", "--race", "2"}, "--soak picks its own levels"},
        {{"--headless", "--autopilot"}, "need --race LEVEL, --endless or --soak N"},
        {{"--soak", "3"}, "--soak runs the headless game; add --headless"},
        {{"--headless", "--quality", "ultra"}, "--quality needs high, middle or low"},
        {{"--headless", "--race", "0"}, "--race needs a level number from 1"},
        {{"--headless", "--race", "1", "--script", dir.string()}, "is a directory, not a script file"},
        {{"--headless"}, "--headless needs something that ends the run"},
        {{"--headless", "--frames", "5", "--wav-dir", dir.string()}, "add --sound-test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        gametest::ProgramRun run = RunProgram(c.args);
        // Code 2 also rules out a program that could not be started at all, since the child then
        // exits with 127.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A result line would mean that a run had gone ahead in spite of the bad choice.
        EXPECT_TRUE(run.JsonLines().empty()) << run.out;
    }
}

TEST_F(HeadlessGameTest, WithoutADataDirectoryAFreshProfileIsUsedAndRemoved) {
    gametest::ProgramRun run =
        RunProgram({"--headless", "--race", "1", "--frames", "150", "--dev", "--seed", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string marker = "headless profile: ";
    size_t at = run.err.find(marker);
    // The path is cut out relative to `at`, so the test has to stop here when the marker is
    // missing.
    ASSERT_NE(at, std::string::npos) << run.err;
    // Takes the text between the marker and the next space: "headless profile: /tmp/p (new)" gives
    // "/tmp/p".
    const std::string path =
        run.err.substr(at + marker.size(), run.err.find(' ', at + marker.size()) - at - marker.size());
    // An empty path does not exist either, so without this check the next one could pass having
    // proved nothing.
    EXPECT_FALSE(path.empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST_F(HeadlessGameTest, TheQualityTierCanBeFixedFromTheCommandLine) {
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--frames", "5", "--dev", "--quality", "low", "--data-dir", (dir / "q").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Device quality: Low (set by the command line)"), std::string::npos) << run.err;
}

// The whole race pressed by a script on the real boxes: the countdown, steering by the on-screen
// button and by the arrow key, the held prop by Space, a skill button, pause and the resume
// countdown, the finish with its hint, the standings, the score screen and its restart.
TEST_F(HeadlessGameTest, AScriptPressesThroughAWholeRaceOnTheRealBoxes) {
    // The waits hold the script to what the game is really showing. A press that cannot reach its
    // button fails the whole run, so the buttons of the boxes that open along the way are waited
    // for before they are tapped. The last wait, for the countdown box after the restart, proves
    // that the second race was really loaded; the script then quits without racing it.
    const std::string script = Write("race.script", R"(# level 1, pressed as a player would
0     wait box GameSkill          # the countdown after the camera's sweep
+0    wait racing                 # "go"
+0.5  press button LeftBtn        # steer left with the on-screen button ...
+0.4  release button LeftBtn
+0.3  press key RightArrow        # ... and right with the arrow key
+0.4  release key RightArrow
+0    wait node PropIcon          # a prop box has given a prop
+0.3  tap key Space               # fire it
+0.5  tap button SpeedUpBtn       # the speed-up skill button
+1.0  tap key Escape              # pause
+0    wait button ContinueBtn
+0.5  tap button ContinueBtn      # the three-second resume countdown, then racing again
+0    wait box GameResume
+0    wait racing
+0    wait box HintInGame         # the finish and its hint
+0    wait button RankCloseBtn    # the standings
+0.5  tap button RankCloseBtn
+0    wait result                 # the score screen has credited the race
+0    wait button ScoreRestartBtn
+0.5  tap button ScoreRestartBtn  # restart: one strength, the race again through the loading screen
+0    wait box GameSkill
+0.5  quit
)");
    // A named data directory outlives the run, which lets the test open the profile afterwards. It
    // lies inside the fixture's folder and goes away with it.
    const std::string data = (dir / "profile").string();
    gametest::ProgramRun run =
        RunProgram({"--headless", "--race", "1", "--seed", "4", "--script", script, "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    // Just one line, although two races were started: the restarted race is left at its countdown
    // and adds no result.
    ASSERT_EQ(lines.size(), 1u) << run.out;
    const std::string& line = lines[0];
    EXPECT_EQ(gametest::JsonField(line, "level"), "1");
    EXPECT_EQ(gametest::JsonField(line, "rule"), "Rank");
    // Stops the test on a lost race, because the star and next-level checks below are written for
    // a win.
    ASSERT_EQ(gametest::JsonField(line, "won"), "true") << line;
    // JsonField gives "" for a missing field and std::stoi throws on that, so a field that
    // disappears fails the test instead of counting as 0.
    EXPECT_GE(std::stoi(gametest::JsonField(line, "props_fired")), 1);
    // One prop fired and one skill pressed.
    EXPECT_GE(std::stoi(gametest::JsonField(line, "props_used")), 2);
    const int coins = std::stoi(gametest::JsonField(line, "coins"));
    const int stars = std::stoi(gametest::JsonField(line, "stars"));
    EXPECT_GT(coins, 0);
    EXPECT_GE(stars, 1);

    // What the profile kept: the first-run template's 1000 coins plus the credit, the level's
    // stars, the next level unlocked, one speed-up spent and one strength for the restart.
    using Item = game::PlayerData::ItemType;
    // Points this process's data directory and settings at the run's folder and drops the current
    // PlayerData before reading. It has to wait until RunProgram has returned, when the child has
    // ended and writes no more.
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    EXPECT_EQ(profile.GetItemNum(Item::Coin), 1000 + coins);
    EXPECT_EQ(profile.GetLevelStarState(1), stars);
    EXPECT_EQ(profile.GetCurrentChallengeLevel(), 2);
    // One spent from 3. The strength below is likewise 10 less the one paid for the restart.
    EXPECT_EQ(profile.GetItemNum(Item::SpeedUp), 2);
    EXPECT_EQ(profile.GetItemNum(Item::Strength), 9);
}

TEST_F(HeadlessGameTest, AScriptThatEndsWaitingForTheResultEndsWithIt) {
    // The autopilot drives, and the script only closes the standings so that the score screen can
    // follow. Its last step is a wait, with no `quit` after it.
    const std::string script = Write("result.script", R"(0 wait button RankCloseBtn
+0.5  tap button RankCloseBtn
+0    wait result
)");
    gametest::ProgramRun run = RunProgram({"--headless", "--race", "1", "--autopilot", "--seed", "4",
                                           "--script", script, "--max-seconds", "600"});
    // Reaching the limit of 600 seconds would give exit code 1, as the next test shows for a
    // shorter one.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_EQ(lines.size(), 1u) << run.out;
    // Over at the result, long before the time limit.
    EXPECT_LT(std::stod(gametest::JsonField(lines[0], "sim_seconds")), 120.0) << lines[0];
}

TEST_F(HeadlessGameTest, MaxSecondsBoundsARunOfFrames) {
    gametest::ProgramRun run = RunProgram({"--headless", "--frames", "100000", "--max-seconds", "5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("stopped after 5 seconds of game time"), std::string::npos) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    ASSERT_EQ(lines.size(), 1u) << run.out;
    // Five seconds in fewer than 1000 frames holds for any frame step longer than 5 ms, so the
    // check shows that the limit cut the 100000 frames short without fixing the step itself.
    EXPECT_LT(std::stoi(gametest::JsonField(lines[0], "frames")), 1000) << lines[0];
    // A run of frames inside the limit is as before.
    gametest::ProgramRun short_run = RunProgram({"--headless", "--frames", "60", "--max-seconds", "5"});
    EXPECT_EQ(short_run.exitCode, 0) << short_run.err;
}

TEST_F(HeadlessGameTest, APressTheGameCannotTakeFailsTheRunNamingTheLine) {
    // The script is well formed, so it is not refused with code 2 at the start. It fails only when
    // its second line is carried out, 0.2 s after the countdown box appears.
    const std::string script = Write("blocked.script", "0 wait box GameSkill\n+0.2 tap button PauseBtn\n");
    gametest::ProgramRun run = RunProgram({"--headless", "--race", "1", "--seed", "1", "--script", script});
    EXPECT_EQ(run.exitCode, 1);
    // The countdown takes no touches: the pause button cannot be reached yet.
    EXPECT_NE(run.err.find("line 2: tap button PauseBtn: the button is on screen but a touch at its centre "
                           "does not reach it"),
              std::string::npos)
        << run.err;
}

// The same seed races the same race: every figure of the result line but the wall-clock time.
TEST_F(HeadlessGameTest, TheSameSeedGivesTheSameResultLine) {
    // Erases from the comma before the key up to the next comma or brace:
    // `{"a":1,"wall_seconds":2.5,"b":3}` becomes `{"a":1,"b":3}`. The second search starts at `at
    // + 1` because it would otherwise stop at the leading comma and erase nothing.
    auto withoutWallClock = [](std::string line) {
        const size_t at = line.find(",\"wall_seconds\":");
        if (at != std::string::npos) line.erase(at, line.find_first_of(",}", at + 1) - at);
        return line;
    };
    for (const std::vector<std::string>& race :
         {std::vector<std::string>{"--race", "3"}, std::vector<std::string>{"--endless"},
          std::vector<std::string>{"--race", "5", "--casual"}}) {
        SCOPED_TRACE(race[0]);
        std::vector<std::string> args = {"--headless", "--autopilot", "--seed", "11"};
        args.insert(args.end(), race.begin(), race.end());
        // Neither run names a data directory, so each gets a fresh profile and the second cannot
        // start with what the first one earned.
        gametest::ProgramRun first = RunProgram(args);
        gametest::ProgramRun second = RunProgram(args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_EQ(second.exitCode, 0) << second.err;
        // The count is asserted first because the lines are indexed with [0] below.
        ASSERT_EQ(first.JsonLines().size(), 1u) << first.out;
        ASSERT_EQ(second.JsonLines().size(), 1u) << second.out;
        EXPECT_EQ(withoutWallClock(first.JsonLines()[0]), withoutWallClock(second.JsonLines()[0]));
        // Makes sure that the field left out of the comparison is really printed.
        EXPECT_NE(first.JsonLines()[0].find("\"wall_seconds\":"), std::string::npos);
    }
}

// The casual driver fires what it takes, when it comes to mind, and presses no skill button: every
// use of the race is a prop from the slot (the autopilot on the same race spends its stored
// speed-ups too).
TEST_F(HeadlessGameTest, TheCasualDriverFiresItsPropsAndPressesNoSkill) {
    // Both runs share level and seed, so `--casual` is the only difference between them.
    gametest::ProgramRun casual =
        RunProgram({"--headless", "--race", "3", "--autopilot", "--casual", "--seed", "3"});
    gametest::ProgramRun steady = RunProgram({"--headless", "--race", "3", "--autopilot", "--seed", "3"});
    ASSERT_EQ(casual.exitCode, 0) << casual.err;
    ASSERT_EQ(steady.exitCode, 0) << steady.err;
    ASSERT_EQ(casual.JsonLines().size(), 1u) << casual.out;
    ASSERT_EQ(steady.JsonLines().size(), 1u) << steady.out;
    const std::string line = casual.JsonLines()[0];
    const int fired = std::stoi(gametest::JsonField(line, "props_fired"));
    // With nothing fired, the equality below would hold as 0 == 0 and say nothing about the
    // driver.
    EXPECT_GE(fired, 1) << line;
    EXPECT_EQ(std::stoi(gametest::JsonField(line, "props_used")), fired) << line;
    const std::string other = steady.JsonLines()[0];
    // Skill presses count in `props_used` but not in `props_fired`, so a larger first figure means
    // that skills were used.
    EXPECT_GT(std::stoi(gametest::JsonField(other, "props_used")),
              std::stoi(gametest::JsonField(other, "props_fired")))
        << other;
}

// A short soak: races over random levels and heroes in one process, one result line each and a
// summary that finds nothing kept from one race scene to the next.
TEST_F(HeadlessGameTest, ASoakRacesInOneProcessAndKeepsNothingFromRaceToRace) {
    gametest::ProgramRun run = RunProgram({"--headless", "--soak", "3", "--seed", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = run.JsonLines();
    // Three race lines and then the summary, which comes last.
    ASSERT_EQ(lines.size(), 4u) << run.out;
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(gametest::JsonField(lines[i], "rule"), "") << lines[i];
    const std::string& summary = lines.back();
    EXPECT_EQ(gametest::JsonField(summary, "races"), "3");
    EXPECT_EQ(gametest::JsonField(summary, "ok"), "true") << summary;
    // Searched for as text because JsonField ends an unquoted value at the first comma and would
    // return "[0" for this array.
    EXPECT_NE(summary.find("\"pools_at_race_start\":[0,0]"), std::string::npos) << summary;
}

}  // namespace
