#pragma once
// Game time as the loop publishes it. Game code reads these, never the wall clock.

namespace engine {

struct Time {
    // Seconds of game time since the start; inside a fixed step, the time of that step.
    static inline float time = 0.f;
    // Seconds the last frame took; inside a fixed step, the fixed step.
    static inline float deltaTime = 0.f;
    // A smoothed deltaTime, for displays.
    static inline float smoothDeltaTime = 0.f;
    // Seconds per fixed step (0.02 = 50 steps per second).
    static inline float fixedDeltaTime = 0.02f;
    // Game time of the current fixed step.
    static inline float fixedTime = 0.f;
    // Seconds since start-up on the real (or, headless, the simulated) clock.
    static inline float realtimeSinceStartup = 0.f;
    // Real seconds the last frame took.
    static inline float unscaledDeltaTime = 0.f;
    // Frames started since start-up.
    static inline int frameCount = 0;
    // True while the loop runs the fixed steps.
    static inline bool inFixedTimeStep = false;

    // Back to start-up values (for tests that build a world from scratch).
    static void Reset();
};

}  // namespace engine
