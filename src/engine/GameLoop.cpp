#include "engine/GameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/Application.h"
#include "engine/World.h"

namespace engine {

GameLoop::GameLoop(World& world, Clock clock) : world_(world), clock_(clock) {}

double GameLoop::FrameInterval() const {
    if (uncapped_) return 0.0;
    if (minimised_) return 1.0 / 10.0;
    int fps = Application::targetFrameRate;
    if (fps > 0) return 1.0 / fps;
    // Platform default: the display paces us; without one never spin faster than 60.
    return displayPaced_ ? 0.0 : 1.0 / 60.0;
}

void GameLoop::RunFrame() {
    if (clock_ == Clock::Simulated) {
        float dt = simulatedDelta_;
        if (dt <= 0.f)
            dt = Application::targetFrameRate > 0 ? 1.f / static_cast<float>(Application::targetFrameRate)
                                                  : 1.f / 30.f;
        world_.Step(dt, dt);
        ++framesRun_;
        return;
    }
    SteadyClock::time_point now = SteadyClock::now();
    if (first_) {
        first_ = false;
        last_ = now;
        nextSlot_ = now;
    }
    float real = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    // The first frame gets one nominal step so that nothing divides by zero.
    float dt = framesRun_ == 0 ? static_cast<float>(std::max(FrameInterval(), 1.0 / 60.0)) : real;
    world_.Step(dt, real);
    ++framesRun_;

    double interval = FrameInterval();
    if (interval <= 0.0) return;
    nextSlot_ += std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(interval));
    SteadyClock::time_point after = SteadyClock::now();
    if (nextSlot_ < after) {
        // Fell behind (a slow frame): start counting again from now instead of racing to catch up.
        nextSlot_ = after;
        return;
    }
    std::this_thread::sleep_until(nextSlot_);
}

void GameLoop::Run(const std::function<bool()>& keepGoing) {
    while (!Application::quitRequested && keepGoing()) RunFrame();
}

void GameLoop::RunFrames(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested; ++i) RunFrame();
}

}  // namespace engine
