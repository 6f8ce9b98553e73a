// The program's --now: the headless game's wall clock starts at the given local time, so the
// strength stamp it stores is that moment (plus the game time played).

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/WallClock.h"
#include "game/GameTestSupport.h"

namespace {

TEST(NowOption, TheHeadlessGameDatesItsStrengthStampByIt) {
    game::ResetProcessState();
    profiletest::TempDataDir data;
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("mr-now-test-" + std::to_string(::getpid()))).string();
    gametest::ProgramRun run = gametest::RunProgram(
        {"--headless", "--frames", "150", "--seed", "1", "--now", "2026-01-15T10:00:00", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    game::PlayerData& profile = gametest::LoadProfileFrom(dir);
    const std::optional<int64_t> stamp = engine::WallClock::FromLocalTicks(profile.GetStrengthRecoverLT());
    const std::optional<int64_t> start = engine::WallClock::ParseLocal("2026-01-15T10:00:00");
    ASSERT_TRUE(stamp && start);
    // 150 frames at 30 per second: the stamp lies within the five seconds played.
    EXPECT_GE(*stamp, *start);
    EXPECT_LE(*stamp, *start + 6);
    game::PlayerData::ResetInstance();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    game::ResetProcessState();
}

}  // namespace
