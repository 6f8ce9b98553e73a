/*
 * Scrolls by changing content's local position. While pressed, OnDrag moves it and Update turns
 * the collected movement into a velocity; after release, Update lets that velocity run down and
 * pulls the content back within OffsetLimits. The limits are worked out on each call from the clip
 * rectangle and the widgets' corners, so changes to the list need no notification. They add
 * content-frame bounds straight to the offset, which holds only while content is an unscaled,
 * unrotated direct child.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Vec2 UIScrollView::AllowedAxes() const {
    switch (movement) {
        case Movement::Horizontal:
            return Vec2(1.f, 0.f);
        case Movement::Vertical:
            return Vec2(0.f, 1.f);
        case Movement::Unrestricted:
            break;
    }
    return Vec2(1.f, 1.f);
}

UIRect UIScrollView::ViewRect() const {
    if (const UIPanel* p = GetComponent<UIPanel>(); p && p->clipping) return p->LocalClipRect();
    return UIRect{};
}

UIRect UIScrollView::ContentBounds() const {
    UIRect r{Vec2(0.f), Vec2(0.f)};
    if (!content) return r;
    bool any = false;
    for (const UIWidget* w : content->GetComponentsInChildren<UIWidget>()) {
        for (const Vec2& c : w->WorldCorners()) {
            Vec2 p;
            if (!UIRoot::WorldToLocal(content, c, &p)) continue;
            // The first corner replaces the initial zero rectangle; otherwise the origin would
            // count as part of the bounds.
            if (!any) {
                r.min = r.max = p;
                any = true;
            }
            r.min = glm::min(r.min, p);
            r.max = glm::max(r.max, p);
        }
    }
    return r;
}

UIRect UIScrollView::OffsetLimits() const {
    UIRect view = ViewRect();
    UIRect c = ContentBounds();
    UIRect limits;
    for (int axis = 0; axis < 2; ++axis) {
        float lo = view.max[axis] - c.max[axis];
        float hi = view.min[axis] - c.min[axis];
        // With a view from -200 to 200 and content from -900 to 0 vertically, lo is 200 (top edges
        // meet) and hi is 700 (bottom edges meet). Content from -100 to 0 gives 200 and -100,
        // which cross, so it rests at 200.
        if (lo > hi) {
            // Content smaller than the view rests at the start: the left edge, or the top.
            float rest = axis == 0 ? hi : lo;
            lo = hi = rest;
        }
        limits.min[axis] = lo;
        limits.max[axis] = hi;
    }
    return limits;
}

Vec2 UIScrollView::ScrollOffset() const {
    if (!content) return Vec2(0.f);
    return Vec2(content->localPosition().x, content->localPosition().y);
}

Vec2 UIScrollView::Clamp(const Vec2& offset) const {
    UIRect l = OffsetLimits();
    Vec2 axes = AllowedAxes();
    Vec2 out = offset;
    for (int axis = 0; axis < 2; ++axis)
        if (axes[axis] > 0.f) out[axis] = math::Clamp(offset[axis], l.min[axis], l.max[axis]);
    return out;
}

void UIScrollView::Move(const Vec2& offset) {
    if (!content) return;
    Vec3 p = content->localPosition();
    content->SetLocalPosition(Vec3(offset, p.z));
}

void UIScrollView::SetScrollOffset(const Vec2& offset) {
    velocity_ = Vec2(0.f);
    Move(Clamp(offset));
}

void UIScrollView::CenterOn(const Node* child) {
    if (!content || !child || !child->IsChildOf(content)) return;
    Vec3 inContent = content->InverseTransformPoint(child->position());
    // A point p of the content appears at offset + p in the view, so the offset that centres it is
    // the view centre minus p: a child at y = -300 in a view centred on 0 needs 300.
    Vec2 target = ViewRect().Center() - Vec2(inContent.x, inContent.y);
    Vec2 axes = AllowedAxes();
    Vec2 now = ScrollOffset();
    SetScrollOffset(Vec2(axes.x > 0.f ? target.x : now.x, axes.y > 0.f ? target.y : now.y));
}

void UIScrollView::OnPress(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        velocity_ = Vec2(0.f);
        frameDelta_ = Vec2(0.f);
    }
}

void UIScrollView::OnDrag(const Vec2& worldDelta) {
    if (!content) return;
    // The pointer's movement in the scroll view's own frame (it may be scaled by the canvas or a
    // box animation).
    Vec2 a, b;
    // Both the origin and the movement are converted and then subtracted, which cancels the node's
    // position and leaves only its scale and rotation.
    if (!UIRoot::WorldToLocal(node(), Vec2(0.f), &a) || !UIRoot::WorldToLocal(node(), worldDelta, &b)) return;
    Vec2 delta = (b - a) * AllowedAxes();
    Vec2 now = ScrollOffset();
    Vec2 clamped = Clamp(now);
    // Past the bounds the content lags behind the pointer.
    for (int axis = 0; axis < 2; ++axis)
        if (now[axis] != clamped[axis] || Clamp(now + delta)[axis] != now[axis] + delta[axis])
            delta[axis] *= overDragFactor;
    // Several drag events can arrive in one frame, so they add up here until Update reads them.
    frameDelta_ += delta;
    Move(now + delta);
}

void UIScrollView::Update() {
    float dt = Time::deltaTime;
    if (dt <= 0.f || !content) return;
    if (pressed_) {
        // The speed of the last frames of the drag is what a flick carries on with.
        velocity_ = glm::mix(velocity_, frameDelta_ / dt, 0.5f);
        // A frame without movement then halves the velocity, for example 400 to 200 to 100, so
        // holding still before letting go fades out the flick.
        frameDelta_ = Vec2(0.f);
        return;
    }
    Vec2 now = ScrollOffset();
    Vec2 next = now + velocity_ * dt;
    // The exponential makes the slowdown depend on elapsed time rather than frame count: at a
    // damping of 6, about 55% of the speed is left after 0.1 seconds.
    velocity_ *= std::exp(-momentumDamping * dt);
    Vec2 clamped = Clamp(next);
    float spring = 1.f - std::exp(-springStrength * dt);
    for (int axis = 0; axis < 2; ++axis) {
        // Outside the bounds, momentum stops and the content covers a share of the way back, about
        // 18% per frame at 60 frames per second with a strength of 12. The last half unit is
        // snapped, since the pull alone would only approach the bound.
        if (next[axis] != clamped[axis]) {
            velocity_[axis] = 0.f;
            float pulled = next[axis] + (clamped[axis] - next[axis]) * spring;
            next[axis] = std::abs(pulled - clamped[axis]) < 0.5f ? clamped[axis] : pulled;
        }
        if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
    }
    if (next != now) Move(next);
}

void UIScrollView::OnDisable() {
    pressed_ = false;
    velocity_ = Vec2(0.f);
    // Without this the event system would keep the view as dragTarget and go on sending it the
    // held pointer's moves.
    UIEventSystem::Instance().Forget(this);
}

}  // namespace engine
