/*
 * Sizes the collector's box and, for each tagged trigger entering it, starts the absorb animation
 * towards this node on the pickup.
 */
#include "game/props/MagnetCheck.h"

#include "engine/Collider.h"
#include "engine/Node.h"
#include "game/props/PropsBase.h"

namespace game {

void MagnetCheck::Awake() {
    if (!mCollider) mCollider = GetComponent<engine::BoxCollider>();
}

void MagnetCheck::OnTriggerEnter(engine::Collider& other) {
    engine::Node* n = other.node();
    // The tagged trigger sits on a child node; the PropsBase is looked up on its parent, so a
    // parentless trigger is ignored.
    if (!n || !n->CompareTag("Item") || !n->parent()) return;
    if (PropsBase* pickup = n->parent()->GetComponent<PropsBase>()) pickup->UseAbsorbAnim(node(), 0.f, 1.f);
}

void MagnetCheck::SetMagnetType(MagnetType type) {
    magnetType = type;
    if (!mCollider) mCollider = GetComponent<engine::BoxCollider>();
    if (!mCollider) return;
    mCollider->size = type == MagnetType::Big ? engine::Vec3(30.f, 5.f, 30.f) : engine::Vec3(20.f, 5.f, 20.f);
}

}  // namespace game
