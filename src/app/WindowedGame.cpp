#include "app/WindowedGame.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GraphicsDevice.h"
#include "app/ProgramPlatform.h"
#include "app/SdlInput.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "game/front/GameFront.h"
#include "render/Frontend.h"

namespace app {
namespace {

// On a low-quality device the 3D view is drawn at three quarters of the picture's width and
// height (a little over half its pixels) and stretched; the UI stays at the full size.
constexpr float kLowQualitySceneScale = 0.75f;

float LowQualitySceneScale() {
    return game::GameFront::LowQuality() ? kLowQualitySceneScale : 1.f;
}

// Game seconds a benchmark waits for its race to come into view.
constexpr double kBenchBootSeconds = 120.0;

// Peak resident memory of the process in megabytes.
double PeakRssMB() {
    // Linux reports ru_maxrss in kilobytes, so 204800 gives 200 MB. A failed query gives 0.
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// SDL falls back to its invisible "offscreen" (or "dummy") driver when there is no display: a
// player would get a game nobody can see. Those drivers are used only when asked for by name.
bool ShowsAWindow(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;  // the window itself reports why
    // The driver has to be asked for while video is running, since SDL reports none after the
    // quit; the name is copied for the checks below.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, "offscreen" is refused; with SDL_VIDEODRIVER=offscreen it is
    // accepted. Asking for one driver and getting the other is refused as well.
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
        why = "there is no display to open a window on (SDL fell back to its '" + name +
              "' driver); run with --headless, --screenshot FILE, or set SDL_VIDEODRIVER=" + name +
              " to run without a display on purpose";
        return false;
    }
    return true;
}

// The notices the window did not show, in one message box the player closes.
void ShowUnshownNotices() {
    std::string text;
    while (std::optional<std::string> next = engine::Notices::TakeNext())
        text += (text.empty() ? "" : "\n\n") + *next;
    if (!text.empty()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Mecha Rally", text.c_str(), nullptr);
}

}  // namespace

WindowedGame::WindowedGame(const Options& opts, std::chrono::steady_clock::time_point launched)
    : opts_(opts),
      launched_(launched),
      session_(std::make_unique<game::GameFront>(
          opts, opts.benchFrames > 0 ? game::SessionKind::Bench : game::SessionKind::Window,
          ProgramPlatform())) {}

WindowedGame::~WindowedGame() {
    // The last saves happen as the game closes, after the window has gone: what went wrong with
    // them (or was never shown) is said in a box of its own.
    session_.reset();
    if (opts_.benchFrames == 0) ShowUnshownNotices();
}

int WindowedGame::Run() {
    std::string why;
    if (!ShowsAWindow(why)) {
        std::fprintf(stderr, "mecharally: %s\n", why.c_str());
        return 1;
    }
    int rc = session_->Prepare();
    if (rc != 0) {
        // The player started the game from a desktop and may never see stderr.
        if (!session_->startupProblem().empty())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mecha Rally", session_->startupProblem().c_str(),
                                     nullptr);
        return rc;
    }
    const bool bench = opts_.benchFrames > 0;
    SdlInput input;

    render::WindowOptions wo;
    wo.width = opts_.width;
    wo.height = opts_.height;
    wo.fullscreen = opts_.fullscreen;
    wo.vsync = true;
    wo.uncapped = bench || opts_.uncapped;
    wo.frames = bench ? -1 : opts_.frames;
    wo.launched = launched_;
    wo.onEvent = [&input](const SDL_Event& e) {
        input.Handle(e);
        // Closing the window leaves the way the game's own exit does: the profile is saved first.
        if (e.type == SDL_QUIT) game::GameFront::Quit();
    };
    wo.onFrame = [this](const render::FrameStats& stats, double seconds) { OnFrame(stats, seconds); };
    wo.hooks.onContext = [this](const render::GpuInfo& gpu) {
        DescribeGraphicsDevice(gpu);
        session_->Boot();
    };
    wo.hooks.beforeFrame = [this] { return session_->BeforeFrame(); };
    wo.hooks.sceneScale = LowQualitySceneScale;
    wo.hooks.afterFrame = [this, bench] {
        return session_->AfterFrame() && (!bench || BenchGoesOn()) && (!opts_.benchMenu || menuMs_ < 0.0);
    };

    std::string error;
    const int shown = render::RunWindowed(session_->world(), wo, &error);
    if (shown != render::kRenderOk) {
        std::fprintf(stderr, "mecharally: no window: %s\n", error.c_str());
        return shown == render::kRenderBadRequest ? 2 : 1;
    }
    rc = session_->Finish(framesDrawn_);
    if (bench && rc == 0) {
        if (bench_.frames() < opts_.benchFrames && benchEnded_) {
            // A slow machine draws fewer frames in the race's time: the figures cover what it drew.
            std::fprintf(stderr,
                         "mecharally: the race ended after %d of the %d racing frames asked for; the figures "
                         "cover those\n",
                         bench_.frames(), opts_.benchFrames);
        } else if (bench_.frames() < opts_.benchFrames) {
            std::fprintf(stderr, "mecharally: the benchmark stopped after %d of %d race frames\n",
                         bench_.frames(), opts_.benchFrames);
            rc = 1;
        }
        PrintBench();
    }
    return rc;
}

void WindowedGame::OnFrame(const render::FrameStats& stats, double seconds) {
    ++framesDrawn_;
    if (firstFrameMs_ < 0.0)
        firstFrameMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched_).count();
    if (opts_.benchFrames > 0) {
        // Only the racing is timed; the frames of the boot, the loading screen, the opening
        // camera sweep and the countdown are counted apart.
        FrameNote note;
        note.gameSeconds = engine::Time::time;
        note.meshUploads = stats.meshUploads;
        note.particles = stats.particles;
        const long built = engine::PrefabRegistry::BuiltCount();
        note.prefabsBuilt = static_cast<int>(built - prefabsBuilt_);
        prefabsBuilt_ = built;
        if (session_->Racing() && !benchEnded_)
            bench_.Add(seconds, stats.drawCalls, stats.triangles, note);
        else if (bench_.frames() == 0)
            ++bootFrames_;
        else
            benchEnded_ = true;
    }
    if (menuMs_ < 0.0 && session_->MenuReady()) {
        menuMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched_).count();
        engine::Log::Info("main menu interactive " + std::to_string(static_cast<int>(menuMs_)) +
                          " ms after launch");
        if (opts_.benchMenu) {
            std::printf("start-up: first frame %.0f ms, main menu interactive %.0f ms after launch\n",
                        firstFrameMs_, menuMs_);
            std::printf("{\"first_frame_ms\":%.0f,\"menu_interactive_ms\":%.0f}\n", firstFrameMs_, menuMs_);
            std::fflush(stdout);
        }
    }
    if (watcher_) watcher_(framesDrawn_, stats);
}

bool WindowedGame::BenchGoesOn() {
    if (bench_.frames() >= opts_.benchFrames || benchEnded_) return false;
    if (bench_.frames() == 0 && engine::Time::time > kBenchBootSeconds) {
        std::fprintf(stderr, "mecharally: the race did not come into view within %.0f seconds\n",
                     kBenchBootSeconds);
        return false;
    }
    return true;
}

void WindowedGame::PrintBench() const {
    const FrameBenchSummary s = bench_.Summary();
    std::printf("frame bench: %d racing frames (after %d frames of boot, loading and countdown)\n", s.frames,
                bootFrames_);
    std::printf(
        "  frame time  p50 %.2f ms  p95 %.2f ms  p99 %.2f ms  mean %.2f ms  worst %.2f ms  (%.1f fps)\n",
        s.p50Ms, s.p95Ms, s.p99Ms, s.meanMs, s.worstMs, s.meanMs > 0.0 ? 1000.0 / s.meanMs : 0.0);
    std::printf("  over 33 ms  %d frames\n", s.overBudget);
    if (s.worstFrame >= 0)
        std::printf("  worst frame racing frame %d at %.2f s of game time: %s\n", s.worstFrame,
                    s.worst.gameSeconds, FrameBench::Describe(s.worst).c_str());
    std::printf("  per frame   %.1f draw calls  %.0f triangles\n", s.drawCalls, s.triangles);
    std::printf("  peak RSS    %.1f MB\n", PeakRssMB());
    std::printf("  first frame drawn after %.0f ms\n", firstFrameMs_);
    std::printf(
        "{\"bench_frames\":%d,\"boot_frames\":%d,\"p50_ms\":%.3f,\"p95_ms\":%.3f,\"p99_ms\":%.3f,\"mean_ms\":"
        "%.3f,"
        "\"worst_ms\":%.3f,\"worst_frame\":%d,\"worst_game_s\":%.2f,\"worst_mesh_uploads\":%d,"
        "\"worst_prefabs_built\":%d,\"over_33ms\":%d,\"draw_calls\":%.1f,\"triangles\":%.0f,\"peak_rss_mb\":%"
        ".1f,"
        "\"first_frame_ms\":%.0f}\n",
        s.frames, bootFrames_, s.p50Ms, s.p95Ms, s.p99Ms, s.meanMs, s.worstMs, s.worstFrame,
        s.worst.gameSeconds, s.worst.meshUploads, s.worst.prefabsBuilt, s.overBudget, s.drawCalls,
        s.triangles, PeakRssMB(), firstFrameMs_);
    std::fflush(stdout);
}

int RunScreenshot(const Options& opts) {
    game::GameFront session(opts, game::SessionKind::Screenshot, ProgramPlatform());
    int rc = session.Prepare();
    if (rc != 0) return rc;
    render::FrameHooks hooks;
    hooks.onContext = [&session](const render::GpuInfo& gpu) {
        DescribeGraphicsDevice(gpu);
        session.Boot();
    };
    hooks.beforeFrame = [&session] { return session.BeforeFrame(); };
    hooks.afterFrame = [&session] { return session.AfterFrame(); };
    hooks.sceneScale = LowQualitySceneScale;
    std::string error;
    const int drawn = render::RenderToPng(session.world(), opts.screenshotFile, opts.frames, opts.width,
                                          opts.height, hooks, &error);
    if (drawn != render::kRenderOk) {
        std::fprintf(stderr, "mecharally: %s\n", error.c_str());
        return drawn == render::kRenderBadRequest ? 2 : 1;
    }
    rc = session.Finish(opts.frames);
    if (rc == 0)
        std::printf("screenshot: %s (%d x %d, %d frames)\n", opts.screenshotFile.c_str(), opts.width,
                    opts.height, engine::Time::frameCount);
    return rc;
}

}  // namespace app
