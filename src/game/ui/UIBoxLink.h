#pragma once
// UIBoxLink: marks a button (or a group of buttons) that opens a box. A box's base Show hides
// every link below it whose box cannot exist in the current scene in this game and build (no
// canvas for it there, or no template registered), so the player never meets a button that
// does nothing or leaves a box that is not there on top. Code that shows such a button itself
// asks Usable first.

#include "engine/Component.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

class UIBoxLink : public engine::Component {
  public:
    UIBoxLink() = default;
    explicit UIBoxLink(UISceneModuleType box) : target(box) {}

    // The box the button opens.
    UISceneModuleType target = UISceneModuleType::MainInterface;

    // Whether the linked box can exist in the scene now loaded or loading.
    bool TargetAvailable() const;
    // False only for a node carrying a link whose box cannot exist (a node without a link, or
    // no node, is usable).
    static bool Usable(const engine::Node* n);
    // Hides every link below `root` (inactive ones included) whose box cannot exist.
    static void HideUnusable(engine::Node* root);
};

}  // namespace game
