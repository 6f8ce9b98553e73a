/*
 * Checks that saved data survives failures: whole-file writes, reads that fail, settings, notices
 * to the player and the lock on a data folder, followed by the game loop's frame timing. The
 * storage tests run in a temporary folder that the fixture makes the data directory. Errors are
 * forced by a hook that fails one chosen step of a read or write, after which the tests look at
 * both the reported error and what is left on disk. Files, Settings, Notices and Time keep
 * process-wide state, so tests reset or restore what they rely on.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DataLock.h"
#include "engine/Files.h"
#include "engine/GameLoop.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

class TempDataDir : public ::testing::Test {
  protected:
    // Seed and test name keep different tests out of one another's folder, and leftovers under the
    // same name are cleared first. Reload comes last because it has to read from the new
    // directory, which drops settings held from an earlier test. The folder itself is not created
    // here, so tests that need it before their first write create it.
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

// The files in the data directory whose names are those of unfinished writes.
std::vector<std::string> Temporaries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    // directory_iterator throws when the folder does not exist, so callers write something or
    // create the folder first.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (Files::IsTemporaryName(e.path().filename().string()))
            names.push_back(e.path().filename().string());
    return names;
}

// Makes one step of every read or write fail with `error` while it lives.
class FaultAt {
  public:
    // The hook is asked at each step: a non-zero errno value makes that step fail, and 0 lets it
    // go ahead.
    FaultAt(Files::Step step, int error) {
        Files::SetFaultHook(
            [step, error](Files::Step s, const std::string&) { return s == step ? error : 0; });
    }
    ~FaultAt() { Files::SetFaultHook(nullptr); }
    // There is one hook for the process, so a copy's destructor would remove the fault while the
    // original still counted on it.
    FaultAt(const FaultAt&) = delete;
    FaultAt& operator=(const FaultAt&) = delete;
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
        EXPECT_TRUE(Temporaries(dir_).empty());
    }
    // Durability is a process-wide switch, so it is put back for the tests that follow.
    Files::SetDurable(true);
    EXPECT_FALSE(Files::ReadText(Files::DataPath("missing")).has_value());
}

TEST_F(TempDataDir, AtomicWriteFailureKeepsTheOldFile) {
    std::string path = Files::DataPath("PlayerData");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "kept"));
    // `said` is the part of the log line that tells which stage failed; the system's reason is
    // checked separately through `why`.
    struct Case {
        Files::Step step;
        int error;
        const char* said;
    };
    // A failed sync and a failed close share one message, since either can mean that the data did
    // not reach the disk.
    const Case cases[] = {
        {Files::Step::Open, EACCES, "cannot write"}, {Files::Step::Write, ENOSPC, "cannot write"},
        {Files::Step::Write, EFBIG, "cannot write"}, {Files::Step::Sync, EIO, "cannot flush"},
        {Files::Step::Close, EIO, "cannot flush"},   {Files::Step::Rename, EXDEV, "cannot replace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        FaultAt fault(c.step, c.error);
        LogCapture log;
        std::string why;
        EXPECT_FALSE(Files::WriteTextAtomic(path, "lost", &why));
        EXPECT_EQ(why, std::strerror(c.error));
        EXPECT_TRUE(log.Contains(c.said));
        // The fault must end before the file is read back, or a case that fails Open would fail
        // this read too. The destructor clearing the hook again does no harm.
        Files::SetFaultHook(nullptr);
        EXPECT_EQ(Files::ReadText(path).value_or(""), "kept");
        EXPECT_TRUE(Temporaries(dir_).empty()) << "a failed write leaves nothing behind";
    }
}

TEST_F(TempDataDir, AFailedReadIsNotAMissingFile) {
    std::string path = Files::DataPath("PlayerData");
    EXPECT_TRUE(Files::Read(path).missing());
    ASSERT_TRUE(Files::WriteTextAtomic(path, "coins 1402"));
    EXPECT_EQ(Files::Read(path).text, "coins 1402");
    // An error while opening or reading must come out as failed() with its reason and no text.
    // Taken for a missing file, it could lead a caller to start afresh and save over good data.
    for (Files::Step step : {Files::Step::Open, Files::Step::Read}) {
        FaultAt fault(step, EIO);
        Files::ReadResult r = Files::Read(path);
        EXPECT_TRUE(r.failed());
        EXPECT_EQ(r.error, std::strerror(EIO));
        EXPECT_TRUE(r.text.empty());
        // ReadText gives no value for a missing file and for a failed read alike, so callers that
        // must tell them apart need Read.
        EXPECT_FALSE(Files::ReadText(path).has_value());
    }
    // A folder where the file should be is not "no file" either.
    std::filesystem::create_directory(Files::DataPath("Folder"));
    EXPECT_TRUE(Files::Read(Files::DataPath("Folder")).failed());
}

TEST_F(TempDataDir, WritesNeverFollowALinkAtTheTemporaryName) {
    std::filesystem::create_directories(dir_);
    const std::filesystem::path victim = dir_ / "victim";
    ASSERT_TRUE(Files::WriteTextAtomic(victim.string(), "not yours"));
    std::string path = Files::DataPath("PlayerData");
    // If the writer opened "PlayerData.tmp" by that plain name, the text would go through the link
    // into "victim". The checks below want the victim's text unchanged and the link still in
    // place.
    std::filesystem::create_symlink(victim, path + ".tmp");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "profile"));
    ASSERT_TRUE(Files::WriteTextAtomic(path, "profile 2"));
    EXPECT_EQ(Files::ReadText(victim.string()).value_or(""), "not yours");
    EXPECT_EQ(Files::ReadText(path).value_or(""), "profile 2");
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".tmp"));
}

TEST_F(TempDataDir, TemporariesOfUnfinishedWritesAreRemoved) {
    std::filesystem::create_directories(dir_);
    for (const char* name : {"PlayerData.tmp-a1B2c3", "settings.txt.tmp-zzzzzz", "PlayerData.tmp"})
        ASSERT_TRUE(Files::WriteTextAtomic((dir_ / name).string(), "half"));
    ASSERT_TRUE(Files::WriteTextAtomic(Files::DataPath("PlayerData"), "whole"));
    ASSERT_TRUE(Files::WriteTextAtomic(Files::DataPath("notes.tmp-long-name"), "kept"));
    // The three names counted end in ".tmp" or in ".tmp-" and six letters or digits.
    // "notes.tmp-long-name" has a longer ending, so it is an ordinary file and stays.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir_.string()), 3);
    EXPECT_TRUE(Temporaries(dir_).empty());
    EXPECT_TRUE(Files::Exists(Files::DataPath("PlayerData")));
    EXPECT_TRUE(Files::Exists(Files::DataPath("notes.tmp-long-name")));
}

TEST_F(TempDataDir, UnreadableSettingsAreKeptAndNeverWrittenOver) {
    const std::string path = Files::DataPath("settings.txt");
    ASSERT_TRUE(Files::WriteTextAtomic(path, "KeyString\ts\tAbCdEfGh\nToken\ts\tsecret\n"));
    Notices::Reset();
    {
        // The inner scope ends the fault before Save(), so the refusal to save comes from the
        // remembered read failure and not from a write that cannot work.
        FaultAt fault(Files::Step::Read, EIO);
        Settings::Reload();
    }
    EXPECT_TRUE(Settings::ReadFailed());
    EXPECT_EQ(Notices::Count(), 1);
    EXPECT_NE(Notices::All().front().find("could not be read"), std::string::npos);
    // Changes the value in memory only. Writing now would replace the unread file with little more
    // than an empty "Token", losing "KeyString".
    Settings::SetString("Token", "");
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Files::ReadText(path).value_or(""), "KeyString\ts\tAbCdEfGh\nToken\ts\tsecret\n");
    // A later read that works clears the failure and brings back the stored "Token" in place of
    // the empty one.
    Settings::Reload();
    EXPECT_FALSE(Settings::ReadFailed());
    EXPECT_EQ(Settings::GetString("Token"), "secret");
    Notices::Reset();
}

TEST_F(TempDataDir, AFailedSettingsSaveIsReported) {
    Notices::Reset();
    {
        FaultAt fault(Files::Step::Write, ENOSPC);
        // Setting a value writes the file at once, so the fault is met here without a call to
        // Save().
        Settings::SetString("Token", "abc");
    }
    EXPECT_EQ(Notices::NotStored(), 1);
    ASSERT_EQ(Notices::Count(), 1);
    EXPECT_NE(Notices::All().front().find(std::strerror(ENOSPC)), std::string::npos);
    Notices::Reset();
}

TEST(Notices, EachProblemIsToldOnceAndWaitsForTheWindow) {
    Notices::Reset();
    Notices::Report("one");
    Notices::ReportNotStored("two");
    Notices::ReportNotStored("two");
    // Count and Unshown go by distinct messages, so the repeated "two" adds nothing. NotStored
    // counts calls, giving 2 for the same message reported twice, and leaves out "one".
    EXPECT_EQ(Notices::Count(), 2);
    EXPECT_EQ(Notices::NotStored(), 2);
    EXPECT_EQ(Notices::Unshown(), 2);
    // Messages are handed out in the order they were first reported, then nothing.
    EXPECT_EQ(Notices::TakeNext().value_or(""), "one");
    EXPECT_EQ(Notices::TakeNext().value_or(""), "two");
    EXPECT_FALSE(Notices::TakeNext().has_value());
    Notices::Reset();
}

TEST_F(TempDataDir, OneProcessAtATimeHoldsAFolder) {
    std::filesystem::create_directories(dir_);
    EXPECT_FALSE(DataLock::HeldByAnyone(dir_.string()));
    ASSERT_EQ(DataLock::Acquire(dir_.string()), DataLock::Outcome::Held);
    EXPECT_EQ(DataLock::Acquire(dir_.string()), DataLock::Outcome::Held) << "taking it again is fine";
    EXPECT_TRUE(DataLock::HeldByAnyone(dir_.string()));
    pid_t child = ::fork();
    // The child lets go of its inherited copy and tries again as a stranger, which must leave the
    // parent's hold intact. _exit ends it without running the test program's own exit work a
    // second time, and its status carries the answer: 0 for Busy, 1 for anything else.
    if (child == 0) {
        // Forget the descriptor the fork handed down: a process of its own.
        DataLock::Release();
        DataLock::Outcome o = DataLock::Acquire(dir_.string());
        ::_exit(o == DataLock::Outcome::Busy ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED comes first because the exit status means something only if the child ended
    // normally; a crash fails the check.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "another process is told the folder is busy";
    // One release is enough after two acquires: holds are not counted.
    DataLock::Release();
    EXPECT_FALSE(DataLock::HeldByAnyone(dir_.string()));
    // A link planted under the lock's name is not followed.
    DataLock::Release();
    std::filesystem::remove(dir_ / DataLock::kFileName);
    // The link's target does not exist, so opening the lock through it would create "elsewhere".
    // Its absence afterwards shows that the link was not followed.
    std::filesystem::create_symlink(dir_ / "elsewhere", dir_ / DataLock::kFileName);
    std::string why;
    EXPECT_EQ(DataLock::Acquire(dir_.string(), &why), DataLock::Outcome::Failed);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "elsewhere"));
}

TEST_F(TempDataDir, SettingsRoundTripThroughTheFile) {
    // Tab separates the fields and newline ends a line in the settings file, so a value holding
    // both comes back intact only if they are escaped.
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
    // A line is key, type and value parted by tabs. "garbage line" has no fields and "x" is not a
    // known type, so two lines are logged and "good" still loads.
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
    // All four inputs are set each time because one loop serves every case. With target 0, a paced
    // display means no wait of our own, and without one the rate falls back to 60. Minimised gives
    // 10 frames a second, and uncapped removes the wait even with a target of 30.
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
    // 30 frames of 1/30 s make 1 s, and the 10 frames of 0.1 s below add another. An exact
    // frameCount of 30 requires the static counters to start from zero for this loop.
    loop.RunFrames(30);
    EXPECT_NEAR(Time::time, 1.f, 1e-4f);
    EXPECT_EQ(Time::frameCount, 30);
    loop.SetSimulatedFrameDelta(0.1f);
    loop.RunFrames(10);
    EXPECT_NEAR(Time::time, 2.f, 1e-4f);
    // Fixed steps have to catch up with the longer frames, so fixed time also ends at 2 s.
    EXPECT_NEAR(Time::fixedTime, 2.f, 1e-4f);
}
