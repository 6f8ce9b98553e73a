// The player's data folder as the program uses it: one game per folder, a folder that cannot be
// used, saves that fail under a file-size limit, and temporary profiles that stopping signals and
// later starts clean up.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameTestSupport.h"
#include "engine/DataLock.h"
#include "engine/Files.h"

namespace {

namespace fs = std::filesystem;
using gametest::FinishProgram;
using gametest::JsonField;
using gametest::RunProgram;
using gametest::StartProgram;

// Gives each test a folder of its own, with a tmp folder inside that stands in for the system's
// temporary directory. Leftovers of other games on the machine therefore cannot disturb the
// counts, and the start-up cleaning under test cannot touch them.
class DataFolderTest : public ::testing::Test {
  protected:
    DataFolderTest() {
        // mkdtemp writes the name it chose over the six X characters, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "mr-data-folder-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
        tmp = dir / "tmp";
        fs::create_directories(tmp);
    }
    ~DataFolderTest() override {
        // The lock belongs to this process, not to the folder's files, so it is let go before they
        // are deleted. This also covers a test that returns early from a failed ASSERT.
        engine::DataLock::Release();
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs `check` every 20 ms until it holds or `seconds` have passed.
    template <class F>
    static bool WaitFor(F&& check, double seconds = 60.0) {
        // The steady clock keeps the deadline right even if the wall clock is changed meanwhile.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (check()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // One last look after the deadline, so a condition that came true during the final sleep
        // still counts.
        return check();
    }
    // The temporary profile folders in the run's temporary directory.
    std::vector<fs::path> TempProfiles() const {
        // rfind limited to position 0 can match only at the very start, which makes it a prefix
        // test: "mecharally-profile-young" is listed, "someone-elses-folder" is not.
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(tmp))
            if (e.path().filename().string().rfind("mecharally-profile-", 0) == 0) found.push_back(e.path());
        return found;
    }
    // Handed to StartProgram or RunProgram as the set-up step, so a game started without
    // --data-dir makes its profile where TempProfiles looks. The path is captured by value, and
    // the 1 replaces a TMPDIR that is already set.
    std::function<void()> PrivateTmp() const {
        const std::string t = tmp.string();
        return [t] { ::setenv("TMPDIR", t.c_str(), 1); };
    }

    fs::path dir;
    fs::path tmp;
};

TEST_F(DataFolderTest, ASecondGameOnTheSameFolderLeavesItAlone) {
    const std::string data = (dir / "profile").string();
    // The huge frame count keeps the first game alive until the test signals it.
    gametest::StartedProgram first =
        StartProgram({"--headless", "--frames", "100000000", "--data-dir", data});
    // Holding the lock is not enough: PlayerData must exist as well, because its content and time
    // are compared below.
    ASSERT_TRUE(
        WaitFor([&] { return engine::DataLock::HeldByAnyone(data) && fs::exists(data + "/PlayerData"); }));
    // The first game has booted into its menu, which writes nothing more while it idles.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(data + "/ExchangeActivityData"); }));
    // Lets a write still under way finish before the snapshot is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The fallbacks differ, "?" here and "!" below, so two failed reads cannot pass as equal.
    const std::string before = engine::Files::ReadText(data + "/PlayerData").value_or("?");
    // The time would give away a rewrite that put the same content back.
    const auto changed = fs::last_write_time(data + "/PlayerData");

    gametest::ProgramRun second = RunProgram({"--headless", "--race", "1", "--data-dir", data});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("the game is already running with the profile in " + data), std::string::npos)
        << second.err;
    // No result line means the second game was refused before it raced.
    EXPECT_TRUE(second.JsonLines().empty()) << second.out;
    EXPECT_EQ(engine::Files::ReadText(data + "/PlayerData").value_or("!"), before);
    EXPECT_EQ(fs::last_write_time(data + "/PlayerData"), changed);

    ::kill(first.pid, SIGTERM);
    gametest::ProgramRun ended = FinishProgram(first);
    // The usual shell convention for a signal: SIGTERM is 15, so 143.
    EXPECT_EQ(ended.exitCode, 128 + SIGTERM) << "the first game left the way the signal asked: " << ended.err;
    // Once it has gone, the folder is free again.
    gametest::ProgramRun third = RunProgram({"--headless", "--frames", "2", "--data-dir", data});
    EXPECT_EQ(third.exitCode, 0) << third.err;
}

TEST_F(DataFolderTest, AFolderThatCannotBeUsedIsRefused) {
    const std::string file = (dir / "a-file").string();
    ASSERT_TRUE(engine::Files::WriteTextAtomic(file, "not a folder"));
    // Three ways to be unusable: a plain file, a place in /proc where no folder can be made, and a
    // path whose parent is a file.
    for (const std::string& bad : {file, std::string("/proc/nope"), file + "/below"}) {
        SCOPED_TRACE(bad);
        gametest::ProgramRun run = RunProgram({"--headless", "--race", "1", "--data-dir", bad});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("cannot use the data folder " + bad), std::string::npos) << run.err;
        EXPECT_TRUE(run.JsonLines().empty()) << run.out;
    }
    // The refusal must not have replaced or emptied the file that stood in the way.
    EXPECT_EQ(engine::Files::ReadText(file).value_or(""), "not a folder");
}

TEST_F(DataFolderTest, AFileSizeLimitFailsTheSaveNotTheGame) {
    const std::string data = (dir / "limited").string();
    // Room for the settings and the prize store, not for the profile.
    gametest::ProgramRun run =
        RunProgram({"--headless", "--race", "1", "--seed", "3", "--data-dir", data}, [] {
            // Both the soft and the hard limit are 1024 bytes for each file. Going over it
            // normally raises SIGXFSZ, which ends a process, so an ordinary exit with a "File too
            // large" message shows that the game received a write error and carried on.
            rlimit limit{1024, 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(run.exitCode, 1) << "the result was not stored: " << run.err;
    // The race is still reported, with the failed save marked in its line.
    ASSERT_EQ(run.JsonLines().size(), 1u) << run.out << run.err;
    EXPECT_EQ(JsonField(run.JsonLines()[0], "saved"), "false");
    EXPECT_NE(run.err.find("the progress could not be saved to " + data + "/PlayerData: File too large"),
              std::string::npos)
        << run.err;
    // A failed save must clean up its half-written temporary file. As the profile never existed
    // before, no PlayerData may appear either, not even a cut-off one.
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_FALSE(engine::Files::IsTemporaryName(e.path().filename().string())) << e.path();
    EXPECT_FALSE(fs::exists(data + "/PlayerData"));
}

TEST_F(DataFolderTest, AStoppingSignalRemovesTheTemporaryProfile) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Without --data-dir the game uses a temporary profile. Both limits are far out of reach,
        // so only the signal ends the run.
        gametest::StartedProgram run =
            StartProgram({"--headless", "--race", "1", "--frames", "100000000", "--max-seconds", "100000000"},
                         PrivateTmp());
        // Signals only once the profile is locked and written, so there is something to remove.
        // The size is tested first because found[0] needs an entry.
        ASSERT_TRUE(WaitFor([&] {
            auto found = TempProfiles();
            return found.size() == 1 && engine::DataLock::HeldByAnyone(found[0].string()) &&
                   fs::exists(found[0] / "PlayerData");
        }));
        ::kill(run.pid, signal);
        gametest::ProgramRun ended = FinishProgram(run);
        // 143 for SIGTERM and 130 for SIGINT.
        EXPECT_EQ(ended.exitCode, 128 + signal) << ended.err;
        // The next round depends on this too, since it waits for exactly one folder.
        EXPECT_TRUE(TempProfiles().empty());
    }
}

// A folder is removed only if its name has the prefix, it is old and no live process holds its
// lock. The folders that must survive each miss one of these conditions.
TEST_F(DataFolderTest, StaleTemporaryProfilesAreRemovedAtTheNextStart) {
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& name, bool old) {
        const fs::path p = tmp / name;
        fs::create_directories(p);
        engine::Files::WriteTextAtomic((p / "PlayerData").string(), "x");
        // A lock file left behind without a holder, as after a killed game. The file alone must
        // not count as a lock.
        engine::Files::WriteTextAtomic((p / engine::DataLock::kFileName).string(), "4242\n");
        // Set last, because creating files in a folder renews its modification time.
        if (old) fs::last_write_time(p, anHourAgo);
        return p;
    };
    const fs::path killed = make("mecharally-profile-killed", true);
    // Old and without a lock file at all, which must count as not held.
    const fs::path noLock = tmp / "mecharally-profile-nolock";
    fs::create_directories(noLock);
    fs::last_write_time(noLock, anHourAgo);
    // Differs from the killed one only in its age.
    const fs::path young = make("mecharally-profile-young", false);
    const fs::path held = make("mecharally-profile-held", true);
    const fs::path other = make("someone-elses-folder", true);
    // The test process plays the live game here and keeps the lock during the run.
    ASSERT_EQ(engine::DataLock::Acquire(held.string()), engine::DataLock::Outcome::Held);
    // Taking the lock can touch the folder, so its age is set back again. Otherwise it might be
    // spared for being young and not for being held.
    fs::last_write_time(held, anHourAgo);

    // Two frames are enough, as the cleaning happens at the start.
    gametest::ProgramRun run = RunProgram({"--headless", "--frames", "2"}, PrivateTmp());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(noLock));
    EXPECT_TRUE(fs::exists(young)) << "it may belong to a game only now starting";
    EXPECT_TRUE(fs::exists(held)) << "a live game holds it";
    EXPECT_TRUE(fs::exists(other));
    engine::DataLock::Release();
}

// Two runs share one folder, so the second can learn the level only from what the first one saved.
TEST_F(DataFolderTest, RaceNextRacesTheLevelTheProfileHasReached) {
    const std::string data = (dir / "progress").string();
    gametest::ProgramRun first =
        RunProgram({"--headless", "--race", "next", "--autopilot", "--seed", "5", "--data-dir", data});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.JsonLines().size(), 1u);
    EXPECT_EQ(JsonField(first.JsonLines()[0], "level"), "1");
    EXPECT_EQ(JsonField(first.JsonLines()[0], "saved"), "true");
    // The test does not insist on a win: a won race must lead to level 2, and a lost one must
    // offer level 1 again.
    const bool won = JsonField(first.JsonLines()[0], "won") == "true";
    gametest::ProgramRun second =
        RunProgram({"--headless", "--race", "next", "--autopilot", "--seed", "6", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.JsonLines().size(), 1u);
    EXPECT_EQ(JsonField(second.JsonLines()[0], "level"), won ? "2" : "1");
}

}  // namespace
