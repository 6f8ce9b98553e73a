/*
 * Each pointer event goes through Dispatch into Down, Move or Up, with one PointerState kept per
 * pointer id. Down raycasts and stores the hit area and the scroll view around it; Move and Up
 * then work from those stored pointers rather than from what is under the pointer now, except for
 * a second raycast that confirms a click. Callbacks on the way may hide or destroy UI objects, so
 * Forget clears stored pointers by address, and the code copies handler lists before running them.
 * Seeing a different world drops all pointers and the selection.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITextInput.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIEventSystem& UIEventSystem::Instance() {
    static UIEventSystem system;
    return system;
}

std::vector<UICamera*> UIEventSystem::Cameras(World& world) const {
    std::vector<UICamera*> cameras;
    for (UICamera* c : world.FindObjectsOfType<UICamera>())
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) cameras.push_back(c);
    // The sort is stable, so cameras of equal depth stay in the order in which FindObjectsOfType
    // returned them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const UICamera* a, const UICamera* b) { return a->depth > b->depth; });
    return cameras;
}

UIHit UIEventSystem::Raycast(World& world, const Vec2& screen) const {
    std::vector<UIBoxCollider*> colliders;
    for (UIBoxCollider* c : world.FindObjectsOfType<UIBoxCollider>())
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) colliders.push_back(c);
    Vec2 point = UIRoot::ScreenToWorld(screen);
    for (UICamera* camera : Cameras(world)) {
        UIHit best;
        std::tuple<int, int, size_t> bestKey{0, 0, 0};
        for (size_t i = 0; i < colliders.size(); ++i) {
            UIBoxCollider* c = colliders[i];
            if (!camera->Receives(c->node()->layer()) || !c->ContainsWorld(point)) continue;
            const UIPanel* panel = c->node()->GetComponentInParent<UIPanel>();
            const UIWidget* widget = c->GetComponent<UIWidget>();
            // Tuples compare from left to right, so (1, 0, 3) beats (0, 50, 9): panel order
            // outranks widget depth. The index differs for each collider, so two keys are never
            // equal.
            std::tuple<int, int, size_t> key{panel ? panel->sortingOrder : 0, widget ? widget->depth : 0, i};
            // The first candidate is taken without a comparison; otherwise a negative order or
            // depth would lose to the initial zero key and never be hit.
            if (!best.collider || key > bestKey) {
                best = UIHit{c, camera};
                bestKey = key;
            }
        }
        // A hit through this camera hides the cameras below it, even if one of them has a collider
        // with a higher panel order.
        if (best.collider) return best;
    }
    return UIHit{};
}

// The returned reference holds only until another id is added or Reset clears the vector. Entries
// stay after a release and are reused when the same id comes back.
UIEventSystem::PointerState& UIEventSystem::StateOf(int id) {
    for (auto& s : pointers_)
        if (s.id == id) return s;
    pointers_.push_back(PointerState{});
    pointers_.back().id = id;
    return pointers_.back();
}

UIBoxCollider* UIEventSystem::Pressed(int id) const {
    for (const auto& s : pointers_)
        if (s.id == id) return s.pressed;
    return nullptr;
}

void UIEventSystem::Process(World& world) {
    // Checked here as well as in Dispatch, so state from another world is dropped even when the
    // frame brings no events.
    if (world_ != &world) {
        Reset();
        world_ = &world;
    }
    for (const PointerEvent& e : Input::TakePointerEvents()) Dispatch(world, e);
}

void UIEventSystem::Dispatch(World& world, const PointerEvent& event) {
    if (world_ != &world) {
        Reset();
        world_ = &world;
    }
    PointerState& s = StateOf(event.id);
    switch (event.phase) {
        case PointerPhase::Down:
            // A second down without an up (a lost release) ends the first press quietly.
            if (s.pressed || s.dragTarget) Up(world, s, event, true);
            Down(world, s, event);
            break;
        case PointerPhase::Move:
            Move(s, event);
            break;
        case PointerPhase::Up:
            Up(world, s, event, false);
            break;
        case PointerPhase::Cancel:
            Up(world, s, event, true);
            break;
    }
}

void UIEventSystem::Down(World& world, PointerState& s, const PointerEvent& e) {
    UIHit hit = Raycast(world, e.position);
    // pressWorld stays fixed to measure the drag threshold, while lastWorld advances with each
    // move to give the deltas.
    s.pressWorld = s.lastWorld = UIRoot::ScreenToWorld(e.position);
    s.dragging = false;
    s.cancelled = false;
    s.pressed = hit.collider;
    s.dragTarget = nullptr;
    UITextInput* input = hit.collider ? hit.collider->GetComponent<UITextInput>() : nullptr;
    // This comes before the early return, so a press on empty space, where input is null, also
    // deselects the current field.
    if (selection_ && selection_ != input) selection_->Select(false);
    if (!hit.collider) return;
    Node* node = hit.collider->node();
    if (input) input->Select(true);
    if (auto* button = node->GetComponent<UIButton>()) button->OnPress(true);
    if (auto* listener = node->GetComponent<UIEventListener>()) {
        // Iterating over a copy keeps the loop valid if a handler changes onPress.
        auto handlers = listener->onPress;
        for (auto& fn : handlers)
            if (fn) fn(true);
    }
    if (auto* slider = node->GetComponent<UISlider>()) slider->SetValueFromWorld(s.pressWorld);
    // The press may have hidden or destroyed things; look again before holding on to them.
    if (s.pressed != hit.collider) return;
    if (auto* scroll = node->GetComponentInParent<UIScrollView>(); scroll && scroll->IsActiveAndEnabled()) {
        s.dragTarget = scroll;
        scroll->OnPress(true);
    }
}

void UIEventSystem::Move(PointerState& s, const PointerEvent& e) {
    // A held pointer can have a dragTarget without a pressed area, after Forget has cleared the
    // area; the list then keeps scrolling.
    if (!s.pressed && !s.dragTarget) return;
    Vec2 world = UIRoot::ScreenToWorld(e.position);
    Vec2 delta = world - s.lastWorld;
    s.lastWorld = world;
    // A slider takes every move without a threshold and returns before dragging is set. A scroll
    // view around it therefore does not move, and a release over the slider still counts as a
    // click.
    UISlider* slider = s.pressed ? s.pressed->GetComponent<UISlider>() : nullptr;
    if (slider) {
        slider->SetValueFromWorld(world);
        return;
    }
    if (!s.dragging) {
        // The thresholds are design units but the distance is in pixels: at a scale of 1.5,
        // pointer 0 must move more than 15 pixels and other pointers more than 45.
        float threshold = (s.id == 0 ? mouseDragThreshold : touchDragThreshold) * UIRoot::Scale();
        if (glm::length(world - s.pressWorld) <= threshold) return;
        s.dragging = true;
        if (s.dragTarget && s.pressed && !s.cancelled) {
            // The list takes the drag: the button under the finger is let go without a click.
            if (auto* button = s.pressed->GetComponent<UIButton>()) button->OnPress(false);
            s.cancelled = true;
        }
        // The whole way since the press counts once the drag starts.
        delta = world - s.pressWorld;
    }
    if (s.dragTarget) s.dragTarget->OnDrag(delta);
    if (s.pressed) {
        if (auto* listener = s.pressed->GetComponent<UIEventListener>()) {
            auto handlers = listener->onDrag;
            for (auto& fn : handlers)
                if (fn) fn(delta);
        }
    }
}

void UIEventSystem::Up(World& world, PointerState& s, const PointerEvent& e, bool cancel) {
    UIBoxCollider* pressed = s.pressed;
    // A drag with no scroll view sets dragging but not cancelled, so the button is let go below
    // without a click. With a scroll view, Move has already let it go and letGo is false.
    bool click = !cancel && !s.cancelled && !s.dragging && pressed;
    bool letGo = pressed && !s.cancelled;
    UIScrollView* scroll = s.dragTarget;
    // The state is cleared before any callback runs, so a callback that asks Pressed for this
    // pointer already gets null. The rest of the method uses the local copies.
    Release(s);
    if (scroll) scroll->OnPress(false);
    if (!pressed) return;
    Node* node = pressed->node();
    UIButton* button = node->GetComponent<UIButton>();
    if (letGo && button) button->OnPress(false);
    // The listener hears the release even after a list drag, because Move lets go of the button
    // only.
    if (auto* listener = node->GetComponent<UIEventListener>()) {
        auto handlers = listener->onPress;
        for (auto& fn : handlers)
            if (fn) fn(false);
    }
    if (!click) return;
    // The release must be over the same hit area, and it must still be reachable there.
    if (Raycast(world, e.position).collider != pressed) return;
    if (button) button->Click();
    if (auto* listener = node->GetComponent<UIEventListener>()) {
        auto handlers = listener->onClick;
        for (auto& fn : handlers)
            if (fn) fn();
    }
}

void UIEventSystem::Release(PointerState& s) {
    s.pressed = nullptr;
    s.dragTarget = nullptr;
    s.dragging = false;
    s.cancelled = false;
}

void UIEventSystem::Select(UITextInput* input) {
    if (selection_ == input) return;
    UITextInput* old = selection_;
    // Changed before the old field is told, so code reached from its Select(false) already sees
    // the new selection.
    selection_ = input;
    if (old) old->Select(false);
}

void UIEventSystem::Forget(const Component* component) {
    for (auto& s : pointers_) {
        // With pressed cleared, the coming Up calls neither button nor listener, but a remaining
        // dragTarget still gets its OnPress(false).
        if (s.pressed == component) {
            s.pressed = nullptr;
            s.cancelled = false;
        }
        if (s.dragTarget == component) s.dragTarget = nullptr;
    }
    if (selection_ == component) selection_ = nullptr;
}

// No release or deselect callbacks are sent; the stored pointers are dropped without being
// followed.
void UIEventSystem::Reset() {
    pointers_.clear();
    selection_ = nullptr;
    world_ = nullptr;
}

}  // namespace engine
