#pragma once
// TurnplateBoxes: the lucky wheel's templates (the wheel, its prize box, the phone-number box,
// the two phone-credit boxes and the ring light), registered with the prefab registry under
// their box ids' names. The menu scene's assembly runs this through BoxTemplateHooks.

namespace game {

class TurnplateBoxes {
  public:
    // Registers the templates (replacing templates of the same names).
    static void RegisterTemplates();
};

}  // namespace game
