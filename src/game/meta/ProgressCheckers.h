#pragma once
// The progress checkers (achievements, daily missions) listen to the profile from here.

namespace game {

// Puts the achievement and daily-mission checkers behind the profile's progress reports; each
// report reaches the process-wide checker, which loads itself first when it has not yet.
// Calling it again changes nothing.
void InstallProgressCheckers();

}  // namespace game
