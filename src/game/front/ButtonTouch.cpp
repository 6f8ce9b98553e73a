/*
 * Looks up buttons by node name and tests whether a touch would land on them, without sending any
 * touch itself.
 */
#include "game/front/ButtonTouch.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"

namespace game {

engine::UIButton* FindButton(engine::World& world, const std::string& name) {
    for (engine::UIButton* b : world.FindObjectsOfType<engine::UIButton>())
        if (b->node()->name() == name && !b->IsDestroyed()) return b;
    return nullptr;
}

engine::UIBoxCollider* Reachable(engine::World& world, engine::UIButton* button) {
    if (!button || !button->isEnabled) return nullptr;
    auto* box = button->GetComponent<engine::UIBoxCollider>();
    if (!box || !box->IsActiveAndEnabled()) return nullptr;
    // The hit test returns whatever takes a touch at that point, so a box lying over the centre
    // makes the comparison fail even though the button itself is active.
    engine::UIHit hit = engine::UIEventSystem::Instance().Raycast(world, box->ScreenCenter());
    return hit.collider == box ? box : nullptr;
}

engine::UIBoxCollider* Reachable(engine::World& world, engine::Node* node) {
    if (!node || !node->activeInHierarchy()) return nullptr;
    return Reachable(world, node->GetComponent<engine::UIButton>());
}

}  // namespace game
