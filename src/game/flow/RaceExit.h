#pragma once
// RaceExit: the ways out of a race from its boxes: back to the menu scene (landing on a given
// menu box) and a restart that costs one strength. Both go through the loading screen.

#include "game/ui/UISceneModuleType.h"

namespace game {

class RaceExit {
  public:
    // Leaves the race for the menu scene, which opens `target` when it has loaded.
    static void LeaveToMenu(UISceneModuleType target);
    // Takes one strength and restarts the race; false (and nothing happens) with none left.
    static bool RestartWithStrength();
};

}  // namespace game
