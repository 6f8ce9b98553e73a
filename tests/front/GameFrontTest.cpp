// The front ends' one way into the game: a race asked for through FrontOptions comes back as one
// result line through the platform's sink, with the race in view on the way; what is wrong with
// the request goes to the problem sink and stops the start.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameLoop.h"
#include "game/GameTestSupport.h"
#include "game/front/GameFront.h"

namespace {

// What the game handed to the platform.
struct Captured {
    // Each sink has its own list, so a test can also show that a message did not turn up in the
    // wrong one.
    std::vector<std::string> results;
    std::vector<std::string> lines;
    std::vector<std::string> problems;
    bool soundOpened = false;

    // The callbacks keep a pointer to this object, so it must stay in place for as long as the
    // front uses the platform. The fixture's member does: it outlives the front made inside a
    // test.
    game::FrontPlatform Platform() {
        game::FrontPlatform p;
        p.result = [this](const std::string& s) { results.push_back(s); };
        p.line = [this](const std::string& s) { lines.push_back(s); };
        p.problem = [this](const std::string& s) { problems.push_back(s); };
        p.openSoundDevice = [this] { soundOpened = true; };
        return p;
    }
};

class GameFrontTest : public ::testing::Test {
  protected:
    GameFrontTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string. It
        // returns null on failure, and the unchanged pattern then serves as the path.
        std::string pattern = (std::filesystem::temp_directory_path() / "mr-front-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        dir = made ? made : pattern;
        // A profile under the test's own directory keeps one test's saved progress away from
        // another.
        opts.dataDir = dir + "/profile";
        opts.seed = 1;
        opts.seedSet = true;
    }
    ~GameFrontTest() override {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::string dir;
    game::FrontOptions opts;
    Captured out;
};

TEST_F(GameFrontTest, ARaceAskedForComesBackAsOneResultLineThroughThePlatform) {
    opts.raceLevel = 1;
    opts.autopilot = true;
    game::GameFront front(opts, game::SessionKind::Headless, out.Platform());
    // Prepare comes first and gives 0 for a request that can run; the loop is then built on the
    // front's world, and Boot follows before the first frame.
    ASSERT_EQ(front.Prepare(), 0);
    engine::GameLoop loop(front.world(), engine::GameLoop::Clock::Simulated);
    front.Boot();
    bool menuSeen = false, raceSeen = false, racingSeen = false;
    // A bound against a race that never ends: at 30 simulated frames a second, 20000 frames are
    // about 11 minutes.
    while (loop.framesRun() < 20000) {
        if (!front.BeforeFrame()) break;
        loop.RunFrame();
        // The menu and the race are stages the run passes through, so each flag remembers whether
        // its stage was seen in some frame.
        menuSeen = menuSeen || front.MenuReady();
        raceSeen = raceSeen || front.RaceInView();
        racingSeen = racingSeen || front.Racing();
        if (!front.AfterFrame()) break;
    }
    EXPECT_EQ(front.Finish(loop.framesRun()), 0);
    front.Close();
    EXPECT_TRUE(menuSeen);
    EXPECT_TRUE(raceSeen);
    EXPECT_TRUE(racingSeen);
    // Has to hold before results[0] is read below.
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(gametest::JsonField(out.results[0], "level"), "1") << out.results[0];
    EXPECT_EQ(gametest::JsonField(out.results[0], "won"), "true") << out.results[0];
    EXPECT_EQ(gametest::JsonField(out.results[0], "seed"), "1") << out.results[0];
    EXPECT_EQ(gametest::JsonField(out.results[0], "saved"), "true") << out.results[0];
    // A race run ends with its result: no summary line, nothing wrong, and no sound device.
    EXPECT_TRUE(out.lines.empty());
    EXPECT_TRUE(out.problems.empty());
    EXPECT_FALSE(out.soundOpened);
}

TEST_F(GameFrontTest, WhatIsWrongWithTheRequestGoesToTheProblemSinkAndStopsTheStart) {
    opts.raceLevel = 999;
    game::GameFront front(opts, game::SessionKind::Headless, out.Platform());
    EXPECT_EQ(front.Prepare(), 2);
    ASSERT_EQ(out.problems.size(), 1u);
    // rfind with position 0 tests for a prefix. The number of the last level is left out, so
    // adding levels does not break the check.
    EXPECT_EQ(out.problems[0].rfind("--race 999: there is no such level (levels 1 to ", 0), 0u)
        << out.problems[0];
    EXPECT_TRUE(out.results.empty());
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(GameFrontTest, ARunOfFramesEndsWithItsFramesLine) {
    opts.frames = 30;
    game::GameFront front(opts, game::SessionKind::Headless, out.Platform());
    ASSERT_EQ(front.Prepare(), 0);
    engine::GameLoop loop(front.world(), engine::GameLoop::Clock::Simulated);
    front.Boot();
    // The frame count is tested first, so BeforeFrame is not called again once the 30 frames are
    // done.
    while (loop.framesRun() < opts.frames && front.BeforeFrame()) {
        loop.RunFrame();
        if (!front.AfterFrame()) break;
    }
    EXPECT_EQ(front.Finish(loop.framesRun()), 0);
    ASSERT_EQ(out.lines.size(), 1u);
    // The simulated clock advances 1/30 s a frame, so 30 frames give exactly 1.000 however fast
    // the test runs.
    EXPECT_EQ(out.lines[0], "{\"frames\":30,\"time\":1.000}");
    EXPECT_TRUE(out.results.empty());
}

}  // namespace
