#pragma once
// UIButton: a clickable item. The UI event system presses it when a pointer goes down on its
// hit area (a UIBoxCollider on the same node) and clicks it when the pointer comes up there
// again without having dragged; focus navigation clicks it the same way. While pressed or
// disabled it tints its target widget.
//
// A click calls, in this order, every onClick callback, the onClickItem callback with the
// button's node, and the method `messageMethod` of the components on `messageTarget` that are
// UIMessageReceivers.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class UIWidget;

class UIButton : public Component {
  public:
    UIButton();
    ~UIButton() override;

    // A disabled button takes no press and no click.
    bool isEnabled = true;
    // The widget tinted for feedback (null: the widget on the button's node).
    UIWidget* tweenTarget = nullptr;
    // Tints multiplied into the target's colour while pressed and while disabled.
    Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Vec4 disabledColor{0.5f, 0.5f, 0.5f, 1.f};
    // Scale of the button's node while pressed (1: no change).
    float pressedScale = 1.f;

    std::vector<std::function<void()>> onClick;
    std::function<void(Node* item)> onClickItem;
    Node* messageTarget = nullptr;
    std::string messageMethod;
    // Press (true) and release (false), for buttons that act while held.
    std::vector<std::function<void(bool pressed)>> onPress;

    // Whether a click would do anything.
    bool HasClickHandler() const;
    // Fires the click as a touch would; false when disabled.
    bool Click();
    // Called by the event system as a pointer goes down on the button (true) or lets go (false).
    void OnPress(bool pressed);
    bool IsPressed() const { return pressed_; }

    // True while `button` is a live button (not yet destroyed), for lists that outlive them.
    static bool Exists(const UIButton* button);

    void LateUpdate() override;
    void OnDisable() override;

  private:
    enum class Look { Normal, Pressed, Disabled };
    UIWidget* Target() const;
    void ApplyLook(Look look);

    bool pressed_ = false;
    Look look_ = Look::Normal;
    Vec4 savedColor_{1.f};
    Vec3 savedScale_{1.f};
};

}  // namespace engine
