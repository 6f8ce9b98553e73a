#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

class TempDataDir : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("mr-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        Files::SetDataDirectory(dir_.string());
        Settings::Reload();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(TempDataDir, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    // Flushed to the disk or not (a throw-away profile), the file is replaced whole.
    for (bool durable : {true, false}) {
        Files::SetDurable(durable);
        std::string path = Files::DataPath(durable ? "PlayerData" : "ThrowAway");
        ASSERT_TRUE(Files::WriteTextAtomic(path, "old"));
        ASSERT_TRUE(Files::WriteTextAtomic(path, "new text"));
        EXPECT_EQ(Files::ReadText(path).value_or(""), "new text");
        EXPECT_FALSE(Files::Exists(path + ".tmp"));
    }
    Files::SetDurable(true);
    EXPECT_FALSE(Files::ReadText(Files::DataPath("missing")).has_value());
}

TEST_F(TempDataDir, AtomicWriteFailureKeepsTheOldFile) {
    std::string path = Files::DataPath("PlayerData");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "kept"));
    // A directory where the temporary file would go makes the write fail.
    std::filesystem::create_directory(path + ".tmp");
    LogCapture log;
    EXPECT_FALSE(Files::WriteTextAtomic(path, "lost"));
    EXPECT_EQ(Files::ReadText(path).value_or(""), "kept");
    EXPECT_TRUE(log.Contains("cannot write"));
}

TEST_F(TempDataDir, SettingsRoundTripThroughTheFile) {
    Settings::SetString("KeyString", "ab\tc\nd");
    Settings::SetInt("Quality", 2);
    Settings::SetFloat("Volume", 0.75f);
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("KeyString"), "ab\tc\nd");
    EXPECT_EQ(Settings::GetInt("Quality"), 2);
    EXPECT_FLOAT_EQ(Settings::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Settings::GetInt("Missing", 9), 9);
    Settings::DeleteKey("Quality");
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Quality"));
}

TEST_F(TempDataDir, MalformedSettingsLinesAreSkippedWithALogLine) {
    ASSERT_TRUE(
        Files::WriteTextAtomic(Files::DataPath("settings.txt"), "good\ti\t5\ngarbage line\nbad\tx\t1\n"));
    LogCapture log;
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("good"), 5);
    EXPECT_FALSE(Settings::HasKey("bad"));
    EXPECT_EQ(log.Count("malformed"), 2);
}

TEST(GameLoopPacing, FrameIntervalFollowsTargetAndMinimisedRule) {
    World world;
    GameLoop loop(world, GameLoop::Clock::Real);
    int saved = Application::targetFrameRate;
    struct Case {
        int fps;
        bool displayPaced, minimised, uncapped;
        double interval;
    } cases[] = {
        {30, false, false, false, 1.0 / 30}, {60, true, false, false, 1.0 / 60},
        {0, true, false, false, 0.0},        {0, false, false, false, 1.0 / 60},
        {0, true, true, false, 1.0 / 10},    {30, false, false, true, 0.0},
    };
    for (const auto& c : cases) {
        Application::targetFrameRate = c.fps;
        loop.SetDisplayPaced(c.displayPaced);
        loop.SetMinimised(c.minimised);
        loop.SetUncapped(c.uncapped);
        EXPECT_DOUBLE_EQ(loop.FrameInterval(), c.interval) << "fps " << c.fps;
    }
    Application::targetFrameRate = saved;
}

TEST(GameLoopPacing, SimulatedClockStepsOneThirtiethByDefault) {
    World world;
    GameLoop loop(world, GameLoop::Clock::Simulated);
    loop.RunFrames(30);
    EXPECT_NEAR(Time::time, 1.f, 1e-4f);
    EXPECT_EQ(Time::frameCount, 30);
    loop.SetSimulatedFrameDelta(0.1f);
    loop.RunFrames(10);
    EXPECT_NEAR(Time::time, 2.f, 1e-4f);
    EXPECT_NEAR(Time::fixedTime, 2.f, 1e-4f);
}
