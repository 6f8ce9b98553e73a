#pragma once
// The game as the program runs it, for the boot and scene-loading tests: a world with both
// scenes registered over a throw-away data directory and the shipped tables, and a way to run the
// real program (the headless game) and read what it printed and stored.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "game/ProcessState.h"
#include "game/flow/LoadingPage.h"
#include "game/menu/UISceneBuilder.h"
#include "game/profile/PlayerData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "profile/ProfileTestSupport.h"

namespace gametest {

constexpr float kFrame = 1.f / 30.f;

// A world that boots like the program: both scenes registered, the menu scene loaded first.
class GameWorld {
  public:
    GameWorld() {
        game::ResetProcessState();
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
        world = std::make_unique<engine::World>();
        game::UISceneBuilder::RegisterScenes(*world);
    }
    ~GameWorld() {
        world.reset();
        engine::AudioBackend::Shutdown();
        game::ResetProcessState();
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void Boot() { world->scenes().LoadSceneNow(game::SceneTypeName(game::SceneType::UIScene)); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    // Runs frames while `pred` holds, at most `limit`; returns the frames run.
    template <class F>
    int FramesWhile(F&& pred, int limit = 3000) {
        int n = 0;
        while (n < limit && pred()) {
            Frames();
            ++n;
        }
        return n;
    }
    game::LoadingPage* Loading() const { return game::LoadingPage::Instance; }

    profiletest::TempDataDir data;
    std::unique_ptr<engine::World> world;
};

// The program built next to the tests (build/<dir>/mecharally), or MR_MECHARALLY.
inline std::string ProgramPath() {
    if (const char* p = std::getenv("MR_MECHARALLY")) return p;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "mecharally").string();
}

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    // The lines of standard output that are JSON objects.
    std::vector<std::string> JsonLines() const {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < out.size()) {
            size_t end = out.find('\n', start);
            if (end == std::string::npos) end = out.size();
            std::string line = out.substr(start, end - start);
            if (!line.empty() && line.front() == '{') lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }
};

// A run of the program still going.
struct StartedProgram {
    pid_t pid = -1;
    int outFd = -1;
    std::string errFile;
};

// Starts the program with `args` (no shell); its standard error goes to a file of its own.
// `inChild` runs in the child just before the program starts (limits, environment).
inline StartedProgram StartProgram(const std::vector<std::string>& args,
                                   const std::function<void()>& inChild = {}) {
    static int runs = 0;
    StartedProgram started;
    const std::string program = ProgramPath();
    started.errFile =
        (std::filesystem::temp_directory_path() /
         ("mr-game-test-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".txt"))
            .string();
    int outPipe[2];
    if (::pipe(outPipe) != 0) return started;
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(outPipe[1], 1);
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        if (std::FILE* err = std::fopen(started.errFile.c_str(), "w")) ::dup2(fileno(err), 2);
        if (inChild) inChild();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        std::perror("execv");
        ::_exit(127);
    }
    ::close(outPipe[1]);
    started.pid = child;
    started.outFd = outPipe[0];
    return started;
}

// What the started program has written to its standard error so far.
inline std::string ErrorSoFar(const StartedProgram& started) {
    return engine::Files::ReadText(started.errFile).value_or("");
}

// Reads the program's output to its end and waits for it. The exit code is 128 + the signal
// for a program that a signal ended.
inline ProgramRun FinishProgram(StartedProgram& started) {
    ProgramRun run;
    if (started.pid < 0) return run;
    std::array<char, 4096> buffer;
    ssize_t n = 0;
    while ((n = ::read(started.outFd, buffer.data(), buffer.size())) > 0)
        run.out.append(buffer.data(), static_cast<size_t>(n));
    ::close(started.outFd);
    int status = 0;
    ::waitpid(started.pid, &status, 0);
    run.exitCode =
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    run.err = ErrorSoFar(started);
    std::filesystem::remove(started.errFile);
    started.pid = -1;
    return run;
}

// Runs the program with `args` (no shell); its standard error is kept apart.
inline ProgramRun RunProgram(const std::vector<std::string>& args,
                             const std::function<void()>& inChild = {}) {
    StartedProgram started = StartProgram(args, inChild);
    return FinishProgram(started);
}

// The value of `key` in a flat JSON line ("" when absent): a number, true/false or a string's
// text without its quotes.
inline std::string JsonField(const std::string& line, const std::string& key) {
    const std::string needle = "\"" + key + "\":";
    size_t at = line.find(needle);
    if (at == std::string::npos) return "";
    at += needle.size();
    if (at < line.size() && line[at] == '"') {
        size_t end = line.find('"', at + 1);
        return line.substr(at + 1, end - at - 1);
    }
    size_t end = line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

// Loads the profile a run left in `dataDir` (its key is in the run's settings there).
inline game::PlayerData& LoadProfileFrom(const std::string& dataDir) {
    engine::Files::SetDataDirectory(dataDir);
    engine::Settings::Reload();
    game::PlayerData::ResetInstance();
    return game::PlayerData::Instance();
}

// A test that runs the program: a folder of its own under the system's temporary folder (named
// `prefix` + the process id) for scripts and profiles, removed afterwards.
class ProgramTest : public ::testing::Test {
  protected:
    explicit ProgramTest(const std::string& prefix)
        : dir(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    ~ProgramTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Writes `text` to the file `name` in the folder; its path.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (dir / name).string();
        engine::Files::WriteTextAtomic(path, text);
        return path;
    }

    std::filesystem::path dir;
};

}  // namespace gametest
