/*
 * Turns presses and clicks into callbacks and shows the state by changing a widget's colour and
 * the node's scale. OnPress, LateUpdate and OnDisable all go through ApplyLook, which saves the
 * normal values on entering a look and restores them on leaving it.
 */
#include "engine/ui/UIButton.h"

#include <unordered_set>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UIMessageReceiver.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
std::unordered_set<const UIButton*>& Live() {
    static std::unordered_set<const UIButton*> live;
    return live;
}
}  // namespace

UIButton::UIButton() {
    Live().insert(this);
}

UIButton::~UIButton() {
    Live().erase(this);
}

bool UIButton::Exists(const UIButton* button) {
    // The pointer is only compared, never followed, so it may belong to a button already
    // destroyed.
    return button && Live().count(button) != 0;
}

bool UIButton::HasClickHandler() const {
    return !onClick.empty() || static_cast<bool>(onClickItem) || (messageTarget && !messageMethod.empty());
}

bool UIButton::Click() {
    if (!isEnabled || IsDestroyed()) return false;
    // Handlers may change the list (or hide the box); run the ones there were at the click.
    auto handlers = onClick;
    for (auto& fn : handlers)
        if (fn) fn();
    if (onClickItem) {
        // Copied so the callback can replace onClickItem while it runs.
        auto item = onClickItem;
        item(node());
    }
    if (messageTarget && !messageMethod.empty()) {
        bool taken = false;
        // Every receiver gets the message, even after one has taken it.
        for (const auto& c : messageTarget->components())
            if (auto* r = dynamic_cast<UIMessageReceiver*>(c.get()))
                taken = r->OnUIMessage(messageMethod, *this) || taken;
        if (!taken)
            Log::Warning("button " + node()->name() + ": nothing on " + messageTarget->name() + " takes \"" +
                         messageMethod + "\"");
    }
    return true;
}

void UIButton::OnPress(bool pressed) {
    if (pressed && !isEnabled) return;
    // Repeated calls with the same state don't reach the handlers twice.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    ApplyLook(!isEnabled ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal);
    auto handlers = onPress;
    for (auto& fn : handlers)
        if (fn) fn(pressed);
}

UIWidget* UIButton::Target() const {
    return tweenTarget ? tweenTarget : GetComponent<UIWidget>();
}

void UIButton::ApplyLook(Look look) {
    if (look == look_) return;
    UIWidget* target = Target();
    // Back to the normal look first, then to the new one.
    if (look_ != Look::Normal) {
        // Restoring first stops tints from piling up: colour 0.8 disabled at 0.5 shows 0.4, and
        // returns to 0.8 before a pressed tint applies. Colour changes made by others meanwhile
        // are overwritten here.
        if (target) target->color = savedColor_;
        if (look_ == Look::Pressed && pressedScale != 1.f) node()->SetLocalScale(savedScale_);
    }
    look_ = look;
    if (look_ == Look::Normal) return;
    if (target) {
        savedColor_ = target->color;
        target->color *= look_ == Look::Pressed ? pressedColor : disabledColor;
    }
    if (look_ == Look::Pressed && pressedScale != 1.f) {
        savedScale_ = node()->localScale();
        node()->SetLocalScale(savedScale_ * pressedScale);
    }
}

void UIButton::LateUpdate() {
    // Catches isEnabled being cleared mid-press, so the onPress handlers still get their release.
    if (!isEnabled && pressed_) OnPress(false);
    ApplyLook(!isEnabled ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal);
}

void UIButton::OnDisable() {
    if (pressed_) OnPress(false);
    ApplyLook(Look::Normal);
}

}  // namespace engine
