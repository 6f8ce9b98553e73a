#pragma once
// HeadlessGame: the whole game without a window or a sound device, on the simulated clock (the
// game session of every front end, run frame after frame without sleeping). Tests, benchmarks
// and soak runs use it; with --race or --endless one JSON line is printed when the score screen
// has credited the rewards.

#include <memory>

#include "app/CommandLine.h"

namespace game {
class GameFront;
}

namespace app {

class HeadlessGame {
  public:
    explicit HeadlessGame(const Options& opts);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs the game; returns the exit code (0 done, 1 the run failed, 2 bad input).
    int Run();

  private:
    const Options& opts_;
    std::unique_ptr<game::GameFront> session_;
};

}  // namespace app
