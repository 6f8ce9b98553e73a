/*
 * Checks each link's target against the current scene name on every call, so results follow scene
 * changes.
 */
#include "game/ui/UIBoxLink.h"

#include "engine/Node.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

bool UIBoxLink::TargetAvailable() const {
    return UIModuleManager::BoxAvailable(target, GlobalConst::SceneName);
}

bool UIBoxLink::Usable(const engine::Node* n) {
    if (!n) return true;
    const auto* link = n->GetComponent<UIBoxLink>();
    return !link || link->TargetAvailable();
}

void UIBoxLink::HideUnusable(engine::Node* root) {
    if (!root) return;
    // Only ever deactivates: a link hidden here is not shown again when its box becomes available.
    for (UIBoxLink* link : root->GetComponentsInChildren<UIBoxLink>(true))
        if (!link->TargetAvailable()) link->node()->SetActive(false);
}

}  // namespace game
