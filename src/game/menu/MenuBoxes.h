#pragma once
// MenuBoxes: the templates of the menu scene's boxes (and of the boxes both scenes share),
// registered with the prefab registry under their box ids' names, so that a scene's box manager
// creates them from "UIModulesPool". Each is laid out on the 1280 × 720 design canvas.

namespace game {

class MenuBoxes {
  public:
    // Registers every menu box template (replacing templates of the same names).
    static void RegisterTemplates();
};

}  // namespace game
