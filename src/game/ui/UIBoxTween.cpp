/*
 * Takes a box root between its shown state and a hidden one, by tween or in a single step. The
 * mode picks one property to animate, position or scale, and a show puts the other at its shown
 * value. Tweens are found again by an id made of "Show" or "Hide" plus the node's name, so each
 * call can stop the other's. Boxes that animate at the same time therefore need different node
 * names.
 */
#include "game/ui/UIBoxTween.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/services/QualitySetting.h"

namespace game {

void UIBoxTween::ShowTween() {
    engine::Node* root = node();
    if (!TweenEnabled) {
        root->SetLocalPosition(ShowPos);
        root->SetLocalScale(ShowScale);
        return;
    }
    const std::string showId = "Show" + root->name();
    // Both tweens are stopped before anything is written; one left running would keep overwriting
    // the values set below.
    engine::Tweens::Kill(showId);
    engine::Tweens::Kill("Hide" + root->name());
    const bool animate = QualitySetting::IsHighQuality();
    // Stays true for the four slides; the scale cases clear it and use `from` as a start scale.
    bool move = true;
    engine::Vec3 from{0.f};
    switch (ShowTweenMode) {
        case _ShowTweenMode::LeftToRight:
            from = LeftHidePos;
            break;
        case _ShowTweenMode::RightToLeft:
            from = RightHidePos;
            break;
        case _ShowTweenMode::TopToBottom:
            from = TopHidePos;
            break;
        case _ShowTweenMode::BottomToTop:
            from = BottomHidePos;
            break;
        case _ShowTweenMode::Enlarge:
            move = false, from = HideScale;
            break;
        case _ShowTweenMode::HorizontalEnlarge:
            move = false, from = HorizontalHideScale;
            break;
        case _ShowTweenMode::VerticalEnlarge:
            move = false, from = VerticalHideScale;
            break;
    }
    if (move) {
        // An earlier shrink may have left the scale at zero, and the slide would then move an
        // invisible box.
        root->SetLocalScale(ShowScale);
        if (!animate) {
            root->SetLocalPosition(ShowPos);
            return;
        }
        root->SetLocalPosition(from);
        engine::Tweens::MoveLocal(root, ShowPos, ShowDuration).SetEase(ShowEaseType).SetId(showId);
    } else {
        root->SetLocalPosition(ShowPos);
        if (!animate) {
            root->SetLocalScale(ShowScale);
            return;
        }
        root->SetLocalScale(from);
        engine::Tweens::Scale(root, ShowScale, ShowDuration).SetEase(ShowEaseType).SetId(showId);
    }
}

void UIBoxTween::HideTween() {
    engine::Node* root = node();
    if (!TweenEnabled) {
        root->SetActive(false);
        return;
    }
    const std::string hideId = "Hide" + root->name();
    engine::Tweens::Kill("Show" + root->name());
    engine::Tweens::Kill(hideId);
    bool move = true;
    switch (HideTweenMode) {
        case _HideTweenMode::LeftToRight:
            // A mode names the direction of travel: with the default positions LeftToRight shows
            // from x = -1000 to 0 and hides from 0 to 1000.
            hidePos = RightHidePos;
            break;
        case _HideTweenMode::RightToLeft:
            hidePos = LeftHidePos;
            break;
        case _HideTweenMode::TopToBottom:
            hidePos = BottomHidePos;
            break;
        case _HideTweenMode::BottomToTop:
            hidePos = TopHidePos;
            break;
        case _HideTweenMode::Shrink:
            move = false, hideScale = HideScale;
            break;
        case _HideTweenMode::HorizontalShrink:
            move = false, hideScale = HorizontalHideScale;
            break;
        case _HideTweenMode::VerticalShrink:
            move = false, hideScale = VerticalHideScale;
            break;
    }
    if (!QualitySetting::IsHighQuality()) {
        if (move)
            root->SetLocalPosition(hidePos);
        else
            root->SetLocalScale(hideScale);
        root->SetActive(false);
        return;
    }
    engine::Tween t = move ? engine::Tweens::MoveLocal(root, hidePos, HideDuration)
                           : engine::Tweens::Scale(root, hideScale, HideDuration);
    // Deactivation waits for the end of the tween, or the box would vanish before it had moved.
    t.SetEase(HideEasyType).SetId(hideId).OnComplete([root] { root->SetActive(false); });
}

}  // namespace game
