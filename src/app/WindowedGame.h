#pragma once
// WindowedGame: the game in a window on the real clock, with sound, the player's keyboard, mouse,
// touches and game controllers (the game session every front end shares, shown in a window).
// With --bench-frames it instead times an autopiloted race in an uncapped window and prints the
// figures. RunScreenshot draws the same game offscreen on the simulated clock into a PNG.

#include <chrono>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/FrameBench.h"

namespace game {
class GameFront;
}
namespace render {
struct FrameStats;
}

namespace app {

class WindowedGame {
  public:
    WindowedGame(const Options& opts, std::chrono::steady_clock::time_point launched);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Runs until the game quits or the window closes; the exit code (1: no window, or the run
    // failed; 2: bad input).
    int Run();
    // Called after each drawn frame with its number from 1 (tools and tests watch the run).
    void SetFrameWatcher(std::function<void(int frame, const render::FrameStats&)> watcher) {
        watcher_ = std::move(watcher);
    }

  private:
    void OnFrame(const render::FrameStats& stats, double seconds);
    bool BenchGoesOn();
    void PrintBench() const;

    const Options& opts_;
    std::chrono::steady_clock::time_point launched_;
    std::unique_ptr<game::GameFront> session_;
    std::function<void(int, const render::FrameStats&)> watcher_;
    int framesDrawn_ = 0;
    double firstFrameMs_ = -1.0;
    // Launch → the main menu taking presses (ms); -1 until then.
    double menuMs_ = -1.0;
    FrameBench bench_;
    int bootFrames_ = 0;
    // Prefab instances built before the frame just drawn; the timed race has ended.
    long prefabsBuilt_ = 0;
    bool benchEnded_ = false;
};

// `--screenshot FILE --frames N`: the game for N frames offscreen, the last one saved as a PNG.
int RunScreenshot(const Options& opts);

}  // namespace app
