#pragma once
// The process-wide engine state a test fixture starts from and leaves behind, in one place. Game
// fixtures call game::ResetProcessState(), which covers this and the game's own settings; the
// fixtures below the game (bare UI worlds, the renderer's UI, a bare race world) call these.

#include <cstdint>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "game/models/EffectModels.h"
#include "game/models/RaceModels.h"

namespace testprocess {

// A fresh UI: the simulated clock at zero, the screen at `width` × `height`, no keys or pointers
// held, and no widget pressed or hovered.
inline void ResetUi(int width = 1280, int height = 720) {
    engine::Time::Reset();
    engine::Screen::SetSize(width, height);
    engine::Input::Reset();
    engine::UIEventSystem::Instance().Reset();
}

// A race world's start: the simulated clock at zero, chance seeded with `seed`, and the cars' and
// effects' models registered.
inline void ResetRace(uint32_t seed) {
    engine::Time::Reset();
    engine::Random::InitState(seed);
    game::RaceModels::Register();
    game::EffectModels::Register();
}

}  // namespace testprocess
