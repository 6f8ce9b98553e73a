/*
 * Sets the look of one level button piece by piece and handles its press. The setters do not call
 * one another, so the caller combines face, head icon, stars, lock and enabled state itself.
 * SetLevelText and SetLockFlag also store what LevelOnClick reads later: which level to open and
 * whether to refuse the press. Parts left null are skipped.
 */
#include "game/menu/LevelSelectItem.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LevelSelectControllor.h"
#include "game/sound/AudioManger.h"
#include "game/ui/UIManager.h"

namespace game {

std::string LevelSelectItem::LevelLabel(int level) {
    return level < 10 ? "0" + std::to_string(level) : std::to_string(level);
}

void LevelSelectItem::SetLevelText(int level) {
    levelId = level;
    if (LevelText) LevelText->SetText(LevelLabel(level));
}

void LevelSelectItem::SetIconImage(const std::string& name) {
    if (IconImage) IconImage->spriteName = name;
}

void LevelSelectItem::SetIconHeadImage(const std::string& name) {
    if (IconHeadImage) IconHeadImage->spriteName = name;
}

void LevelSelectItem::SetIconHeadGrayImage(const std::string& name) {
    if (IconHeadGrayImage) IconHeadGrayImage->spriteName = name;
}

void LevelSelectItem::ShowHeadIcon(bool colour) {
    if (IconHeadImage) IconHeadImage->node()->SetActive(colour);
    if (IconHeadGrayImage) IconHeadGrayImage->node()->SetActive(!colour);
}

void LevelSelectItem::HideHeadIcons() {
    if (IconHeadImage) IconHeadImage->node()->SetActive(false);
    if (IconHeadGrayImage) IconHeadGrayImage->node()->SetActive(false);
}

void LevelSelectItem::SetButtonEnable(bool enable) {
    if (!goLevelButton) return;
    if (auto* button = goLevelButton->GetComponent<engine::UIButton>()) button->isEnabled = enable;
}

// The flag is stored even without a padlock node, because LevelOnClick relies on it. The button's
// enabled state is left as it is; SetButtonEnable changes that separately.
void LevelSelectItem::SetLockFlag(bool locked) {
    lockFlag = locked;
    if (LockImage) LockImage->SetActive(locked);
}

void LevelSelectItem::ShowStar(bool show) {
    if (StarContainer) StarContainer->SetActive(show);
}

// A count of 2 turns Star0 and Star1 on and Star2 off; 0 hides all three, and anything above 3
// lights all three. StarContainer is not touched, so ShowStar still decides whether the group is
// visible.
void LevelSelectItem::SetStarCount(int count) {
    if (!YellowStarTran) return;
    for (int i = 0; i < kMaxStars; ++i) {
        if (engine::Node* star = YellowStarTran->Find("Star" + std::to_string(i))) star->SetActive(i < count);
    }
}

void LevelSelectItem::ShowLevelPS() {
    if (!LevelPS) return;
    engine::Node* glow = LevelPS->node();
    glow->SetActive(true);
    LevelPS->Play();
    // The glow breathes, so the eye finds the level to play next.
    engine::Tweens::KillTweensOf(glow);
    // The yoyo runs between this scale and 1.12, so a repeated call starts again from the same
    // small size; one full breath takes 1.6 seconds.
    glow->SetLocalScale(engine::Vec3(0.9f, 0.9f, 1.f));
    engine::Tweens::Scale(glow, engine::Vec3(1.12f, 1.12f, 1.f), 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelSelectItem::LevelOnClick() {
    if (lockFlag) return;
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::ButtonClick);
    // The info box gets its level before it is shown, so it does not open on the level picked
    // earlier.
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->InitData(levelId);
    if (UIManager* boxes = UIManager::Instance) boxes->ShowModule(UISceneModuleType::LevelInfo);
    if (LevelSelectControllor* map = LevelSelectControllor::Instance) map->PlayDianJiPS(node()->position());
}

}  // namespace game
