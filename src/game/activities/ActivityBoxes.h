#pragma once
// ActivityBoxes: the templates of the activity boxes (the activity list, lucky numbers, the
// in-race score activity, the clearance red packets, the prize exchange and the award box),
// registered with the prefab registry under their box ids' names. The menu scene's builder may
// not include this folder: ResetProcessState adds RegisterTemplates to BoxTemplateHooks.

namespace game {

class ActivityBoxes {
  public:
    // Registers every activity box template (replacing templates of the same names).
    static void RegisterTemplates();
};

}  // namespace game
