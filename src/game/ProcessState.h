#pragma once
// The process-wide state the game runs on, put back in one place. Tests build and tear down many
// games in one process, and a headless soak runs race after race: each starts from here.

namespace game {

// Puts every process-wide setting back as a fresh process has it: the simulated clock, the
// wall clock (back on the system clock), the screen size (1280 x 720), input and UI events, the quit request,
// the game's constants, the graphics quality (no override, no device information, high), the UI grid, and the
// profile's progress reporting to the achievement and daily-mission checkers, and the character box's close
// listeners. Tables, the profile and the sound back-end are left alone: each owner replaces those
// (ResetInstance, Install).
void ResetProcessState();

}  // namespace game
