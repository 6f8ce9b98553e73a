/*
 * Exercises the windowed game from outside, in two ways. Some tests run app::WindowedGame in this
 * process, where a frame watcher records what each frame shows and pushes SDL events as a user
 * would cause them. Others start the program through gametest::RunProgram and judge it by exit
 * code, output and written files. The in-process runs share global state such as the current world
 * and screen size, so the fixture resets it before and after each test. A separate test rates
 * made-up devices without opening a window.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GraphicsDevice.h"
#include "app/WindowedGame.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventSystem.h"
#include "game/GameTestSupport.h"
#include "game/ProcessState.h"
#include "game/race/GameData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "render/FrameStats.h"
#include "render/GlWindow.h"

namespace {

// Sets (or, with null, removes) an environment variable for the programs a test runs.
class EnvOverride {
  public:
    // The old value is copied before the change, because setenv may invalidate the pointer getenv
    // returned.
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // Kept apart from old_ so that a variable that was set but empty is restored as empty,
        // while one that was not set is removed again.
        had_ = std::getenv(name) != nullptr;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvOverride() { had_ ? setenv(name_.c_str(), old_.c_str(), 1) : unsetenv(name_.c_str()); }
    // A copy would restore the variable a second time, possibly after another override had changed
    // it.
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

  private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};

// A throw-away directory for the profile and the pictures.
class FrontEndTest : public ::testing::Test {
  protected:
    FrontEndTest() {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process reuse the same path, so each must leave it removed for the next.
        dir = std::filesystem::temp_directory_path() / ("mr-frontend-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        game::ResetProcessState();
    }
    ~FrontEndTest() override {
        game::ResetProcessState();
        // With an error code remove_all reports failure instead of throwing, which must not happen
        // in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
};

}  // namespace

TEST_F(FrontEndTest, TheWindowedGameFollowsAResizeAndClosingItSavesTheProfileAndQuits) {
    engine::LogCapture log;
    app::Options opts;
    opts.dataDir = (dir / "profile").string();
    opts.width = 320;
    opts.height = 180;
    opts.seed = 5;
    opts.seedSet = true;
    std::vector<int> widths;
    std::vector<int> screenWidths;
    app::WindowedGame game(opts, std::chrono::steady_clock::now());
    // Frames are numbered from 1: the quit is pushed in frame 8 and exactly 8 widths are recorded.
    game.SetFrameWatcher([&](int frame, const render::FrameStats& stats) {
        // Both sizes are recorded because both must follow the resize: the one the renderer drew
        // at and the one the engine lays its screen out by.
        widths.push_back(stats.width);
        screenWidths.push_back(engine::Screen::width);
        // Resizing at frame 3 leaves several frames for the new size to arrive before the last one
        // is measured. The current GL context gives access to the window.
        if (frame == 3) SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 240);
        if (frame == 8) {
            // SDL copies the event into its queue, so a local variable will do. The game then
            // leaves by its ordinary quit path, which is what has to save the profile.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    ASSERT_EQ(game.Run(), 0);
    // The frame that asked to close was the last one.
    ASSERT_EQ(widths.size(), 8u);
    EXPECT_EQ(widths.front(), 320);
    EXPECT_EQ(screenWidths.front(), 320);
    EXPECT_EQ(widths.back(), 400);
    EXPECT_EQ(screenWidths.back(), 400);
    EXPECT_TRUE(engine::Application::quitRequested);
    EXPECT_TRUE(log.Contains("OnExitGame: profile saved, quitting"));
    EXPECT_TRUE(std::filesystem::exists(dir / "profile" / "PlayerData"));
    // The tier was decided from the context's device, not as a run without one.
    EXPECT_TRUE(log.Contains("Graphics device: "));
    EXPECT_TRUE(log.Contains("Device quality: "));
    EXPECT_FALSE(log.Contains("(no graphics device)"));
    EXPECT_TRUE(log.Contains("first frame drawn after "));
}

TEST(GraphicsDevice, TheContextsVersionAndMemoryDescribeTheDevice) {
    // A desktop 4.5 context counts as GLES3 class although it is not an ES one. The memory of
    // 15000 is passed on from the context, while 16000 and 8 are the system memory and processor
    // count handed in beside it.
    render::GpuInfo desktop{"llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Core Profile) Mesa 22.3.6", false,
                            15000};
    game::DeviceInfo info = app::DeviceInfoFor(desktop, 16000, 8);
    EXPECT_TRUE(info.graphicsApiIsGLES3Class);
    EXPECT_EQ(info.graphicsMemorySize, 15000);
    EXPECT_EQ(info.systemMemorySize, 16000);
    EXPECT_EQ(info.processorCount, 8);
    EXPECT_EQ(game::QualitySetting::Classify(info), game::DeviceQualityLevel::High);
    // An ES 2.0 context lands in the lowest tier.
    render::GpuInfo es2{"Mali", "OpenGL ES 2.0", true, 512};
    EXPECT_EQ(game::QualitySetting::Classify(app::DeviceInfoFor(es2, 2048, 4)),
              game::DeviceQualityLevel::Low);
    // Unknown graphics memory is no reason for the top tier.
    render::GpuInfo unknown{"Some GPU", "OpenGL ES 3.2", true, 0};
    EXPECT_EQ(game::QualitySetting::Classify(app::DeviceInfoFor(unknown, 4096, 4)),
              game::DeviceQualityLevel::Middle);
}

TEST_F(FrontEndTest, TheScreenshotCommandWritesAPngOfTheAskedSize) {
    const std::string file = (dir / "shot.png").string();
    gametest::ProgramRun run =
        gametest::RunProgram({"--screenshot", file, "--frames", "4", "--width", "160", "--height", "90",
                              "--seed", "1", "--data-dir", (dir / "p").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("screenshot: " + file + " (160 x 90, 4 frames)"), std::string::npos) << run.out;
    int w = 0, h = 0, channels = 0;
    // stbi_info reads the size from the file's header without decoding the picture, and returns 1
    // only for a format it recognises.
    ASSERT_EQ(stbi_info(file.c_str(), &w, &h, &channels), 1) << "not a PNG: " << file;
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 90);

    // shot.png is by now a regular file, so no path can lie beneath it and the write must fail.
    // This relies on the first run having succeeded.
    gametest::ProgramRun bad = gametest::RunProgram({"--screenshot", (dir / "shot.png" / "x.png").string(),
                                                     "--frames", "1", "--data-dir", (dir / "p").string()});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("could not write"), std::string::npos) << bad.err;
}

TEST_F(FrontEndTest, WithoutARaceTheGameOpensOnTheMainMenu) {
    const std::string data = (dir / "progress").string();
    {
        // The program is a separate process that learns of the progress only from the data
        // directory, so profile and settings must be on disk before it starts. Resetting the
        // instance then drops this process's own copy.
        game::PlayerData& profile = gametest::LoadProfileFrom(data);
        profile.SetCurrentChallengeLevel(4);
        ASSERT_TRUE(profile.SaveData());
        engine::Settings::Save();
        game::PlayerData::ResetInstance();
    }
    gametest::ProgramRun run =
        gametest::RunProgram({"--screenshot", (dir / "level.png").string(), "--frames", "200", "--width",
                              "96", "--height", "54", "--seed", "2", "--dev", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("main menu interactive at frame"), std::string::npos) << run.err;
    // Even with progress at level 4 the game has to wait on the menu. The 200 frames give it time
    // to get there, and neither a race nor a level start may show up in the log.
    EXPECT_EQ(run.err.find("race in view at frame"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Start the level"), std::string::npos) << run.err;
}

TEST_F(FrontEndTest, TheFrameBenchTimesTheRaceFramesAskedFor) {
    gametest::ProgramRun run = gametest::RunProgram(
        {"--bench-frames", "3", "--width", "160", "--height", "90", "--data-dir", (dir / "bench").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = run.JsonLines();
    // The output also carries a readable "p50" line, but only one line of JSON, so a script can
    // pick out the result.
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(gametest::JsonField(lines[0], "bench_frames"), "3");
    // stod throws if the field holds no number, which fails the test as well.
    EXPECT_GT(std::stod(gametest::JsonField(lines[0], "p99_ms")), 0.0);
    EXPECT_GT(std::stod(gametest::JsonField(lines[0], "triangles")), 0.0);
    EXPECT_GT(std::stod(gametest::JsonField(lines[0], "peak_rss_mb")), 0.0);
    EXPECT_NE(run.out.find("p50 "), std::string::npos) << run.out;
}

TEST_F(FrontEndTest, WithoutADisplayTheWindowedGameSaysSoInsteadOfRunningUnseen) {
    // No display reachable, and no driver asked for by name.
    EnvOverride driver("SDL_VIDEODRIVER", nullptr);
    // X11 and Wayland are both pointed at displays that do not exist, since SDL may try either
    // one.
    EnvOverride x11("DISPLAY", ":9999");
    EnvOverride wayland("WAYLAND_DISPLAY", "mr-no-such-display");
    gametest::ProgramRun run =
        gametest::RunProgram({"--frames", "2", "--data-dir", (dir / "unseen").string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Either message will do, as long as the run ends with an error that names the missing window
    // or display.
    const bool said = run.err.find("no display to open a window on") != std::string::npos ||
                      run.err.find("no window: ") != std::string::npos;
    EXPECT_TRUE(said) << run.err;
}

TEST_F(FrontEndTest, AMouseClickOnTheWindowPressesTheHudButtonUnderIt) {
    app::Options opts;
    opts.dataDir = (dir / "click").string();
    opts.width = 640;
    opts.height = 360;
    opts.raceLevel = 5;
    opts.seed = 9;
    opts.seedSet = true;
    app::WindowedGame game(opts, std::chrono::steady_clock::now());
    // The frame of the press, with 0 meaning not yet clicked. It makes sure there is only one
    // press and times the release and the give-up limit.
    int clickedAt = 0;
    bool paused = false;
    game.SetFrameWatcher([&](int frame, const render::FrameStats&) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        auto push = [&](Uint32 type, const engine::Vec2& at) {
            // The engine's pixels are y up from the bottom; the window's y runs down from the top.
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            // The event names the game's window, as a real click would.
            e.button.windowID = SDL_GetWindowID(window);
            e.button.x = static_cast<int>(at.x);
            // With a height of 360, a button centre at y = 340 from the bottom becomes y = 20 from
            // the top.
            e.button.y = static_cast<int>(static_cast<float>(engine::Screen::height) - at.y);
            SDL_PushEvent(&e);
        };
        // The race runs (the countdown is over, nothing holds it).
        const bool racing = game::GameData::Instance && !game::GameData::Instance->IsPause();
        // Looked up afresh in each frame: the button does not exist until the race scene is up,
        // and a pointer kept from an earlier frame could outlive its node.
        engine::Node* pause = engine::World::Current() ? engine::World::Current()->Find("PauseBtn") : nullptr;
        engine::UIBoxCollider* box = pause ? pause->GetComponent<engine::UIBoxCollider>() : nullptr;
        if (clickedAt == 0 && racing && box && frame > 30) {
            clickedAt = frame;
            push(SDL_MOUSEBUTTONDOWN, box->ScreenCenter());
        } else if (clickedAt > 0 && frame == clickedAt + 2 && box) {
            // The release follows two frames after the press, so the two reach the game in
            // different frames, like a real click. It goes to the button's centre as it is now, in
            // case the button has moved.
            push(SDL_MOUSEBUTTONUP, box->ScreenCenter());
        }
        if (clickedAt > 0 && game::GameUIManager::Instance &&
            game::GameUIManager::Instance->curBoxType == game::UISceneModuleType::GamePause)
            paused = true;
        // Enough frames to boot, load, count down and race a little, on the real clock.
        if (paused || frame > 2000 || (clickedAt > 0 && frame > clickedAt + 90)) {
            // The run ends once the pause box is open, 90 frames after a click that had no effect,
            // or after 2000 frames without success. Without these limits a failure would keep Run
            // going forever instead of reaching the checks below.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    ASSERT_EQ(game.Run(), 0);
    // The two checks tell the failures apart: the race never became clickable, or the click went
    // in and no pause box opened.
    EXPECT_GT(clickedAt, 0) << "the race never came to the point of racing";
    EXPECT_TRUE(paused) << "the click at the pause button did not open the pause box";
}
