#pragma once
// RaceClock: time as the race counts it. The race pause is a flag on the race blackboard, not a
// slower clock, so every part of the race that waits or counts down asks here: frames while the
// race is paused do not count, and nothing that can change the race happens behind the pause box.

#include "engine/Routine.h"

namespace game {

class RaceClock {
  public:
    // The race is paused (false when no race is up).
    static bool Paused();
    // Counts `remaining` down by the time of each frame the race is not paused, one frame at a
    // time, until it is used up. It ends on a frame in which the race runs. The caller may change
    // `remaining` meanwhile (a refresh).
    static engine::Routine CountDown(float& remaining);
    // Waits `seconds` of race time (paused frames do not count).
    static engine::Routine Wait(float seconds);
};

}  // namespace game
