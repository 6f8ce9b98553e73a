#include "game/tutorial/GuideCopy.h"

#include <vector>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/ui/FingerGuideEffect.h"

namespace game {
namespace {

// The real button's widgets are anchored in LateUpdate; a copy made before that frame has run
// reads the places they are about to take.
void ApplyAnchors(engine::Node* n) {
    // The groups it sits in first (an anchored group carries its buttons), outermost first.
    std::vector<engine::Node*> chain;
    for (engine::Node* p = n->parent(); p; p = p->parent()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& c : (*it)->components())
            if (auto* w = dynamic_cast<engine::UIWidget*>(c.get())) w->ApplyAnchor();
    for (engine::UIWidget* w : n->GetComponentsInChildren<engine::UIWidget>(true)) w->ApplyAnchor();
}

void CopyWidget(const engine::UIWidget& from, engine::UIWidget& to) {
    to.size = from.size;
    to.depth = from.depth;
    to.color = from.color;
    to.alpha = from.alpha;
}

// Copies the widgets of `real` (and of its shown children) under `into`, keeping their places
// relative to the real button.
void CopyTree(engine::World& world, const engine::Node* real, engine::Node* into) {
    for (const auto& c : real->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (const auto* clipped = dynamic_cast<const engine::UIClippedSprite*>(c.get())) {
            auto* s = into->AddComponent<engine::UIClippedSprite>(clipped->spriteName);
            CopyWidget(*clipped, *s);
            s->fillAmount = clipped->fillAmount;
            s->fillDirection = clipped->fillDirection;
            s->invert = clipped->invert;
        } else if (const auto* sprite = dynamic_cast<const engine::UISprite*>(c.get())) {
            auto* s = into->AddComponent<engine::UISprite>(sprite->spriteName);
            CopyWidget(*sprite, *s);
        } else if (const auto* label = dynamic_cast<const engine::UILabel*>(c.get())) {
            auto* l = into->AddComponent<engine::UILabel>();
            CopyWidget(*label, *l);
            l->fontSize = label->fontSize;
            l->alignment = label->alignment;
            l->maxWidth = label->maxWidth;
            l->lineSpacing = label->lineSpacing;
            l->outline = label->outline;
            l->outlineColor = label->outlineColor;
            l->outlineWidth = label->outlineWidth;
            l->printAs = label->printAs;
            l->SetText(label->text);
        }
    }
    for (int i = 0; i < real->childCount(); ++i) {
        const engine::Node* child = real->GetChild(i);
        // The looping finger is the real button's hint, not part of its look: the guide has its hand.
        if (!child->activeSelf() || child->IsDestroyed() || child->name() == FingerGuideEffect::kFingerNode)
            continue;
        engine::Node* copy = world.CreateNode(child->name(), into);
        copy->SetLocalPosition(child->localPosition());
        copy->SetLocalRotation(child->localRotation());
        copy->SetLocalScale(child->localScale());
        CopyTree(world, child, copy);
    }
}

}  // namespace

void GuideCopy::ClearLook() {
    engine::Node* look = node()->Find(kLookNode);
    if (!look) return;
    // Renamed at once, so the new look is the one found from now on.
    look->SetName("OldLook");
    look->SetActive(false);
    if (engine::World* w = world()) w->Destroy(look);
}

void GuideCopy::CopyFrom(engine::Node* real) {
    ClearLook();
    target = real;
    engine::World* w = world();
    if (!real || !w) return;
    ApplyAnchors(real);
    engine::Node* look = w->CreateNode(kLookNode, node());
    // The real button's own press scale is not part of its look.
    CopyTree(*w, real, look);
    look->SetLayerRecursively(node()->layer());
    auto* hit = GetComponent<engine::UIBoxCollider>();
    if (hit) {
        if (const auto* realHit = real->GetComponent<engine::UIBoxCollider>()) {
            hit->center = realHit->center;
            hit->size = realHit->EffectiveSize();
        } else if (const auto* widget = real->GetComponent<engine::UIWidget>()) {
            hit->center = engine::Vec2(0.f);
            hit->size = widget->size;
        }
    }
    Follow();
}

bool GuideCopy::TargetLocalPosition(engine::Vec3* out) const {
    if (!target || target->IsDestroyed()) return false;
    engine::Vec3 world = target->position();
    engine::Vec3 local = node()->parent() ? node()->parent()->InverseTransformPoint(world) : world;
    local.z = 0.f;
    *out = local;
    return true;
}

void GuideCopy::Follow() {
    engine::Vec3 at(0.f);
    if (!TargetLocalPosition(&at)) return;
    node()->SetLocalPosition(at);
    // Same size on screen: the real button's world scale in this copy's parent's frame (a box
    // that grows in takes its buttons with it).
    const engine::Vec3 realScale = target->lossyScale();
    const engine::Vec3 parentScale = node()->parent() ? node()->parent()->lossyScale() : engine::Vec3(1.f);
    auto ratio = [](float a, float b) { return b != 0.f ? a / b : 1.f; };
    node()->SetLocalScale(
        engine::Vec3(ratio(realScale.x, parentScale.x), ratio(realScale.y, parentScale.y), 1.f));
}

void GuideCopy::LateUpdate() {
    if (following) Follow();
}

}  // namespace game
