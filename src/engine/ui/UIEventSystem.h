#pragma once
// UIEventSystem: turns the frame's pointer events into presses, clicks and drags on the UI.
//
// A pointer going down hits the topmost hit area it is over: the UI cameras are tried from the
// highest depth down, each reaching only the layers of its event mask; within a camera the area
// with the highest panel order, then widget depth, then the latest in the hierarchy wins. That
// area's button is pressed; coming up over the same area clicks it. A pointer that moves further
// than the drag threshold no longer clicks, and inside a scroll view it drags the list instead
// (the button is let go). A slider follows the pointer from the press on.

#include <vector>

#include "engine/Math.h"
#include "engine/ui/Input.h"

namespace engine {

class Component;
class World;
class UIBoxCollider;
class UICamera;
class UIScrollView;
class UITextInput;

// What a pointer would touch.
struct UIHit {
    UIBoxCollider* collider = nullptr;
    UICamera* camera = nullptr;
};

class UIEventSystem {
  public:
    // The one event system of the process.
    static UIEventSystem& Instance();

    // Movement (design units) after which a press becomes a drag, for the mouse and for touches.
    float mouseDragThreshold = 10.f;
    float touchDragThreshold = 30.f;

    // Handles the pointer events of the current frame (the first UI camera calls it each frame).
    void Process(World& world);
    // Handles one pointer event at once.
    void Dispatch(World& world, const PointerEvent& event);
    // The hit area at a screen point (pixels from the bottom-left), if any.
    UIHit Raycast(World& world, const Vec2& screen) const;
    // The enabled UI cameras of the world, highest depth first.
    std::vector<UICamera*> Cameras(World& world) const;

    // The hit area pointer `id` is pressing (null when none).
    UIBoxCollider* Pressed(int id) const;
    // The selected text field.
    UITextInput* selection() const { return selection_; }
    void Select(UITextInput* input);
    // Drops every reference to a hit area, scroll view or text field being disabled or destroyed.
    void Forget(const Component* component);
    // Forgets every pointer and the selection.
    void Reset();

  private:
    struct PointerState {
        int id = 0;
        UIBoxCollider* pressed = nullptr;
        UIScrollView* dragTarget = nullptr;
        Vec2 pressWorld{0.f};
        Vec2 lastWorld{0.f};
        bool dragging = false;
        // The press was taken over by a drag: no click, button already let go.
        bool cancelled = false;
    };

    PointerState& StateOf(int id);
    void Down(World& world, PointerState& s, const PointerEvent& e);
    void Move(PointerState& s, const PointerEvent& e);
    void Up(World& world, PointerState& s, const PointerEvent& e, bool cancel);
    void Release(PointerState& s);

    const World* world_ = nullptr;
    std::vector<PointerState> pointers_;
    UITextInput* selection_ = nullptr;
};

}  // namespace engine
