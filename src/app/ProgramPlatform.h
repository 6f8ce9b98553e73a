#pragma once
// What the program gives the game to run on: result and summary lines on standard output (a
// result flushed at once, so a watcher reads it as the race ends), problems on standard error
// after the program's name, and the sound device through SDL_mixer.

#include "game/front/GameFront.h"

namespace app {

game::FrontPlatform ProgramPlatform();

}  // namespace app
