/*
 * Chooses the endless-mode message and slides the box between its hidden place on the left and its
 * shown place. InitData only sets the text; Show and Hide do the moving, and Back and both buttons
 * close through CloseOnClick. Both slides share one tween id, so starting either cancels the
 * other. Without high quality the box jumps straight to its end position.
 */
#include "game/menu/LockTipControllor.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/services/QualitySetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

constexpr const char* kSlideTween = "LockTipSlide";

}  // namespace

void LockTipControllor::Awake() {
    Instance = this;
}

void LockTipControllor::OnDestroy() {
    // Clears the pointer only if it is still this box, so a newer tip that has registered itself
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void LockTipControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

// Works on a copy, so tipStr1 keeps its "%d" for the next call. If the unlock level were 5, the
// text would read "reach level 5"; a message without "%d" comes back unchanged.
std::string LockTipControllor::TipText(LockTipType type) const {
    if (type == LockTipType::UnlockTip) return tipStr2;
    std::string text = tipStr1;
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(GlobalConst::UnlockWujinLevel()));
    return text;
}

void LockTipControllor::InitData(LockTipType type) {
    if (tipText) tipText->SetText(TipText(type));
}

void LockTipControllor::Show() {
    UIBoxBase::Show();
    // A slide out still under way would otherwise keep pulling the box left and then deactivate
    // it.
    engine::Tweens::Kill(kSlideTween);
    if (!QualitySetting::IsHighQuality()) {
        node()->SetLocalPosition(GlobalConst::ShowPos);
        return;
    }
    node()->SetLocalPosition(GlobalConst::LeftHidePos);
    engine::Tweens::MoveLocal(node(), GlobalConst::ShowPos, kSlideSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetId(kSlideTween);
}

void LockTipControllor::Hide() {
    engine::Tweens::Kill(kSlideTween);
    if (QualitySetting::IsHighQuality() && node()->activeSelf()) {
        // The node stays active until the slide ends, or the movement would not be seen; the
        // callback needs only the node, not the controller.
        engine::Node* root = node();
        engine::Tweens::MoveLocal(root, GlobalConst::LeftHidePos, kSlideSeconds)
            .SetEase(engine::Ease::InBack)
            .SetId(kSlideTween)
            .OnComplete([root] { root->SetActive(false); });
    } else {
        node()->SetLocalPosition(GlobalConst::LeftHidePos);
        node()->SetActive(false);
    }
    // The manager is told at once, while the box may still be sliding out.
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::LockTip);
}

void LockTipControllor::Back() {
    CloseOnClick();
}

void LockTipControllor::CloseOnClick() {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
