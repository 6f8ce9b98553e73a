#include "game/race/RaceClock.h"

#include "engine/Time.h"
#include "game/race/GameData.h"

namespace game {

bool RaceClock::Paused() {
    return GameData::Instance && GameData::Instance->IsPause();
}

namespace {

// What a count-down may have left when it is done: frame times summed in floats leave a residue,
// which must not cost a whole extra frame.
constexpr float kResidue = 1e-4f;

}  // namespace

engine::Routine RaceClock::CountDown(float& remaining) {
    while (remaining > kResidue) {
        co_await engine::NextFrame{};
        if (!Paused()) remaining -= engine::Time::deltaTime;
    }
}

engine::Routine RaceClock::Wait(float seconds) {
    float remaining = seconds;
    co_await CountDown(remaining);
}

}  // namespace game
