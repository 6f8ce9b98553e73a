#pragma once
// Drives a World frame by frame on either the real clock (a window) or a simulated one
// (headless runs, tests, benchmarks), pacing frames to the target frame rate without spinning.

#include <chrono>
#include <functional>

namespace engine {

class World;

class GameLoop {
  public:
    enum class Clock { Real, Simulated };

    GameLoop(World& world, Clock clock);

    // Simulated seconds per frame; 0 = 1 / target frame rate (1/30 s when that is 0).
    void SetSimulatedFrameDelta(float seconds) { simulatedDelta_ = seconds; }
    // Benchmarks: run frames back to back, never sleeping.
    void SetUncapped(bool uncapped) { uncapped_ = uncapped; }
    // The presenter waits for the display (vsync), so target 0 needs no sleep of ours.
    void SetDisplayPaced(bool paced) { displayPaced_ = paced; }
    // While minimised the loop runs at most 10 frames per second.
    void SetMinimised(bool minimised) { minimised_ = minimised; }

    // Runs one frame: measures (or simulates) its length, steps the world, then waits for the
    // next frame's slot.
    void RunFrame();
    // Runs frames until `keepGoing` returns false or the game asks to quit.
    void Run(const std::function<bool()>& keepGoing);
    // Runs exactly `frames` frames (or fewer if the game quits).
    void RunFrames(int frames);

    // Seconds the next frame is allowed, given the settings (for tests of the pacing rule).
    double FrameInterval() const;
    int framesRun() const { return framesRun_; }

  private:
    using SteadyClock = std::chrono::steady_clock;

    World& world_;
    Clock clock_;
    float simulatedDelta_ = 0.f;
    bool uncapped_ = false;
    bool displayPaced_ = false;
    bool minimised_ = false;
    bool first_ = true;
    int framesRun_ = 0;
    SteadyClock::time_point last_;
    SteadyClock::time_point nextSlot_;
};

}  // namespace engine
