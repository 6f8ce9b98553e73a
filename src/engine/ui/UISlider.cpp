/*
 * Maps a pointer position along the track to a value from 0 to 1. SetValueFromWorld measures it,
 * SetValue clamps and snaps it, and Refresh moves the fill and thumb before the onChange handlers
 * run.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float UISlider::TrackLength() const {
    if (length > 0.f) return length;
    int axis = direction == Direction::Horizontal ? 0 : 1;
    if (const UIBoxCollider* c = GetComponent<UIBoxCollider>()) return c->EffectiveSize()[axis];
    if (const UIWidget* w = GetComponent<UIWidget>()) return std::abs(w->size[axis]);
    return 0.f;
}

void UISlider::SetValue(float v) {
    if (!std::isfinite(v)) return;
    v = math::Clamp01(v);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps make four intervals, so 0.6 becomes round(2.4) / 4 = 0.5.
        v = std::round(v * steps) / steps;
    }
    // An unchanged value calls no handlers, so a handler that sets the same value again does not
    // loop.
    if (v == value_) return;
    value_ = v;
    Refresh();
    auto handlers = onChange;
    for (auto& fn : handlers)
        if (fn) fn(value_);
}

void UISlider::SetValueFromWorld(const Vec2& world) {
    float len = TrackLength();
    Vec2 local;
    if (len <= 0.f || !UIRoot::WorldToLocal(node(), world, &local)) return;
    int axis = direction == Direction::Horizontal ? 0 : 1;
    Vec2 center(0.f);
    if (const UIBoxCollider* c = GetComponent<UIBoxCollider>()) center = c->center;
    // On a track of length 200 centred on 0, a local position of 50 gives (50 + 100) / 200 = 0.75;
    // positions past the ends are clamped by SetValue.
    SetValue((local[axis] - (center[axis] - len * 0.5f)) / len);
}

void UISlider::Refresh() {
    if (foreground) foreground->fillAmount = value_;
    if (thumb) {
        float len = TrackLength();
        Vec3 p = thumb->localPosition();
        float along = -len * 0.5f + value_ * len;
        if (direction == Direction::Horizontal)
            p.x = along;
        else
            p.y = along;
        thumb->SetLocalPosition(p);
    }
}

void UISlider::Start() {
    Refresh();
}

}  // namespace engine
