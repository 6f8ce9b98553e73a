#pragma once
// ActivityBoxes: the templates of the activity boxes (the activity list, lucky numbers, the
// in-race score activity, the clearance red packets, the prize exchange and the award box),
// registered with the prefab registry under their box ids' names. The menu scene's builder may
// not include this folder: it runs what UpperBoxTemplates holds, and Install puts this there.

namespace game {

class ActivityBoxes {
  public:
    // Registers every activity box template (replacing templates of the same names).
    static void RegisterTemplates();
    // Puts RegisterTemplates among the templates the scene builders register.
    static void Install();
};

}  // namespace game
