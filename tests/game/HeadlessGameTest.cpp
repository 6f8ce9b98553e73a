#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/Files.h"

namespace {

using gametest::RunProgram;

class HeadlessGameTest : public ::testing::Test {
  protected:
    HeadlessGameTest() {
        dir = std::filesystem::temp_directory_path() / ("mr-headless-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~HeadlessGameTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        engine::Files::WriteTextAtomic(path, text);
        return path;
    }

    std::filesystem::path dir;
};

TEST_F(HeadlessGameTest, BadChoicesAreRefusedBeforeTheGameStarts) {
    const std::string badScript = Write("bad.script", "0 wait box GameSkill\n+1 jump key Space\n");
    const std::string badKey = Write("badkey.script", "# steering\n+0.5 press key Sideways\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--race", "999"}, "--race 999: there is no such level"},
        {{"--headless", "--race", "1", "--hero", "909"}, "--hero 909: there is no such hero model"},
        {{"--headless", "--race", "1", "--script", (dir / "none.script").string()}, "cannot read the script"},
        {{"--headless", "--race", "1", "--script", badScript}, "script line 2: unknown action 'jump'"},
        {{"--headless", "--race", "1", "--script", badKey}, "script line 2: unknown key 'Sideways'"},
        {{"--headless", "--race", "1", "--endless"}, "cannot be combined"},
        {{"--headless", "--soak", "3", "--race", "2"}, "--soak picks its own levels"},
        {{"--headless", "--autopilot"}, "need --race LEVEL, --endless or --soak N"},
        {{"--race", "1"}, "add --headless"},
        {{"--headless", "--quality", "ultra"}, "--quality needs high, middle or low"},
        {{"--headless", "--race", "0"}, "--race needs a level number from 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        gametest::ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.JsonLines().empty()) << run.out;
    }
}

TEST_F(HeadlessGameTest, WithoutADataDirectoryAFreshProfileIsUsedAndRemoved) {
    gametest::ProgramRun run =
        RunProgram({"--headless", "--race", "1", "--frames", "150", "--dev", "--seed", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string marker = "headless profile: ";
    size_t at = run.err.find(marker);
    ASSERT_NE(at, std::string::npos) << run.err;
    const std::string path =
        run.err.substr(at + marker.size(), run.err.find(' ', at + marker.size()) - at - marker.size());
    EXPECT_FALSE(path.empty());
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

TEST_F(HeadlessGameTest, TheQualityTierCanBeFixedFromTheCommandLine) {
    gametest::ProgramRun run = RunProgram(
        {"--headless", "--frames", "5", "--dev", "--quality", "low", "--data-dir", (dir / "q").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Device quality: Low (set by the command line)"), std::string::npos) << run.err;
}

}  // namespace
