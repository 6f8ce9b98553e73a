/*
 * Puts the shared static clock fields back to the start-up values their declarations carry.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
    time = 0.f;
    deltaTime = 0.f;
    smoothDeltaTime = 0.f;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.f;
    realtimeSinceStartup = 0.f;
    unscaledDeltaTime = 0.f;
    frameCount = 0;
    inFixedTimeStep = false;
}

}  // namespace engine
