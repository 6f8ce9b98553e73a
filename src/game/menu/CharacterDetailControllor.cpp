/*
 * Runs the character box: it shows the carousel's current hero with its stats, skill and the price
 * of its next level, and carries out the upgrade. SetButtonData is the central refresh; it reads
 * the current id from the carousel, so the carousel has to be up to date before it is called. An
 * upgrade goes through ToolController, and the profile's change event comes back through
 * UpgradeModel. Show and Hide slide the two side panels and keep the box manager and the currency
 * bar in step. In a race the raced hero is shown and browsing is switched off.
 */
#include "game/menu/CharacterDetailControllor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/PagePoint.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/profile/IDTool.h"
#include "game/props/TutorialGuide.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// Multiplied into the arrow's sprites: full colour, or half brightness at full opacity.
constexpr engine::Vec4 kArrowEnabled{1.f, 1.f, 1.f, 1.f};
constexpr engine::Vec4 kArrowDisabled{0.5f, 0.5f, 0.5f, 1.f};

// A stat as the box prints it: whole numbers without decimals, others with up to two.
std::string StatText(float value) {
    char buf[32];
    // Values within 0.005 of a whole number count as whole, so float noise such as 11.9999 prints
    // as "12".
    if (std::fabs(value - std::round(value)) < 0.005f)
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    else
        std::snprintf(buf, sizeof buf, "%.2g", static_cast<double>(value));
    std::string text = buf;
    // Two significant digits suit small values (0.75 stays "0.75") but cut larger ones: 12.34
    // would become "12" and 150.5 an exponent form. From 10 upwards one decimal is printed
    // instead, "12.3" and "150.5".
    if (text.find('e') != std::string::npos || std::fabs(value) >= 10.f) {
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(value));
        text = buf;
    }
    return text;
}

float Fraction(float value, float max) {
    // Written as a negation so that a maximum that is not a number also gives an empty bar, along
    // with 0 and negative ones.
    if (!(max > 0.f)) return 0.f;
    return std::clamp(value / max, 0.f, 1.f);
}

void SetFill(engine::UIClippedSprite* bar, float fraction) {
    if (bar) bar->fillAmount = fraction;
}

// Switches off the collider, so presses no longer land, and tints the node's sprites to match. A
// button without a collider is just tinted.
void SetButtonEnabled(engine::Node* button, bool enabled) {
    if (!button) return;
    if (auto* hit = button->GetComponent<engine::UIBoxCollider>()) hit->SetEnabled(enabled);
    for (auto* sprite : button->GetComponentsInChildren<engine::UISprite>(true))
        sprite->color = enabled ? kArrowEnabled : kArrowDisabled;
}

}  // namespace

void CharacterDetailControllor::Awake() {
    Instance = this;
}

// Both callbacks hold this box's address and their sources can outlast it, so they have to be
// removed here. A handle of 0 stands for no listener, as when Init never ran.
void CharacterDetailControllor::OnDestroy() {
    if (modelHandle_) PlayerData::Instance().UpdateModelChangeEvent.Remove(modelHandle_);
    modelHandle_ = 0;
    if (redDotHandle_) PropertyDisplayControllor::RemoveRedDotListener(redDotHandle_);
    redDotHandle_ = 0;
    if (Instance == this) Instance = nullptr;
}

// The box's manager knows which scene it serves; without a manager the global scene name decides.
bool CharacterDetailControllor::InRaceScene() const {
    const UIModuleManager* boxes = CurrentManager();
    return boxes ? boxes->sceneType() == SceneType::GameScene
                 : GlobalConst::SceneName == SceneType::GameScene;
}

int CharacterDetailControllor::modelIndex() const {
    return carousel ? carousel->modelIndex : 0;
}

void CharacterDetailControllor::Init() {
    node()->SetLocalPosition(engine::Vec3(0.f));
    // The callback lets the carousel have the panel refreshed when its hero changes.
    carousel = HeroCarousel::Attach(node(), UISceneModuleType::CharacterDetail, modelListContainer, pagePoint,
                                    [this] { SetButtonData(); });
    carousel->Build();
    // Added after the carousel is attached and built, as UpgradeModel passes the new id straight
    // on to it.
    modelHandle_ = PlayerData::Instance().UpdateModelChangeEvent.Add([this](int id) { UpgradeModel(id); });
    redDotHandle_ = PropertyDisplayControllor::AddRedDotListener([this] { SetUpgradeCount(); });
    UIBoxBase::Init();
}

void CharacterDetailControllor::SetModelIndex(int index) {
    if (carousel) carousel->SetModelIndex(index);
}

// Turns without asking about the scene; the race check is made in LeftOnClick, before the sound,
// so a press during a race stays silent.
void CharacterDetailControllor::TurnToLeft() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (carousel) carousel->TurnToLeft();
}

void CharacterDetailControllor::TurnToRight() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (carousel) carousel->TurnToRight();
}

void CharacterDetailControllor::LeftOnClick() {
    if (InRaceScene()) return;
    TurnToLeft();
}

void CharacterDetailControllor::RightOnClick() {
    if (InRaceScene()) return;
    TurnToRight();
}

void CharacterDetailControllor::SlideOnDown() {
    if (carousel && !InRaceScene()) carousel->SlideOnDown(engine::Input::PointerPosition());
}

void CharacterDetailControllor::SlideOnUp() {
    if (carousel && !InRaceScene()) carousel->SlideOnUp(engine::Input::PointerPosition());
}

// The carousel takes the new id first, because SetButtonData reads the current hero back from it.
void CharacterDetailControllor::UpgradeModel(int modelId) {
    if (!carousel) return;
    carousel->UpgradeModel(modelId);
    SetButtonData();
}

// Counts for iCurModelId, the hero of the last SetButtonData. It also runs by itself when the red
// dots change. Below 1 the whole badge is hidden, found as the label's parent.
void CharacterDetailControllor::SetUpgradeCount() {
    if (!ZaohuanCountText) return;
    const int count = ToolController::GetTipCounnt(iCurModelId);
    ZaohuanCountText->SetText(std::to_string(count));
    if (engine::Node* badge = ZaohuanCountText->node()->parent()) badge->SetActive(count >= 1);
}

void CharacterDetailControllor::SetButtonData() {
    if (!carousel) return;
    const ModelData& models = ModelData::Instance();
    iCurModelId = carousel->CurrentId();
    // Id 0 means no hero is current; the box keeps what it showed.
    if (iCurModelId == 0) return;
    modelLevel = IDTool::GetModelLevel(iCurModelId);
    modelType = IDTool::GetModelType(iCurModelId);
    maxLevel = models.GetMaxLevel(iCurModelId);
    skillLevel = models.GetSkillLevel(iCurModelId);
    SetModelInfo(iCurModelId);
    SetUpgradeCount();
    const bool atTop = modelLevel >= maxLevel;
    raceboxes::SetShown(goMaxLevelButton, atTop);
    raceboxes::SetShown(goZaohuanButton, !atTop);
    // The top level has no following row to take a price from, so the lookups below must not run.
    if (atTop) return;
    if (goZaohuanButton) goZaohuanButton->SetLocalPosition(kZaohuanButtonPos);
    // Buying (level 0 → 1) and refitting both pay the price stored on the next level's row.
    upgradeType = models.GetUpgradeCostType(iCurModelId + 1);
    upgradeCount = models.GetUpgradeCost(iCurModelId + 1);
    const std::string caption = modelLevel == 0 ? "Buy" : "Refit";
    const bool coin = upgradeType == PlayerData::ItemType::Coin;
    raceboxes::SetShown(CoinTypeGO, coin);
    // Any currency other than coins uses the jewel group, with its icon set to match.
    raceboxes::SetShown(JewelTypeGO, !coin);
    engine::UISprite* icon = coin ? CoinTypeCostTypeImage : JewelTypeCostTypeImage;
    if (icon) icon->spriteName = ToolController::CostIconName(upgradeType);
    raceboxes::SetText(coin ? CoinTypeCostCountText : JewelTypeCostCountText, std::to_string(upgradeCount));
    raceboxes::SetText(coin ? CoinTypeBtnText : JewelTypeBtnText, caption);
}

// Writes the title, the three stats and the skill. Below the top level a stat reads like "30->33"
// and, with a maximum of 60, fills its bars to 0.5 and 0.55; at the top just the value is printed.
void CharacterDetailControllor::SetModelInfo(int id) {
    const ModelData& models = ModelData::Instance();
    const int level = IDTool::GetModelLevel(id);
    const int top = models.GetMaxLevel(id);
    const bool atTop = level >= top;
    raceboxes::SetText(textTitle, models.GetName(id) + " Lvl." + std::to_string(level));
    // Gathers what belongs to one stat, so one loop serves all three and they cannot drift apart
    // in format.
    struct Stat {
        engine::UILabel* text;
        engine::UIClippedSprite* cur;
        engine::UIClippedSprite* next;
        float value, nextValue, maxValue;
    };
    const Stat stats[] = {
        {textRunSpeedValue, imageRunSpeedCurLevel, imageRunSpeedNextLevel, models.GetRunSpeed(id),
         models.GetNextRunSpeed(id), models.GetMaxRunSpeed(id)},
        {textAccelerationValue, imageAccelerationCurLevel, imageAccelerationNextLevel,
         models.GetAcceleration(id), models.GetNextAcceleration(id), models.GetMaxAcceleration(id)},
        {textShapeTimeValue, imageShapeTimeCurLevel, imageShapeTimeNextLevel, models.GetShapeTime(id),
         models.GetNextShapeTime(id), models.GetMaxShapeTime(id)},
    };
    for (const Stat& s : stats) {
        raceboxes::SetText(s.text,
                           atTop ? StatText(s.value) : StatText(s.value) + "->" + StatText(s.nextValue));
        SetFill(s.cur, Fraction(s.value, s.maxValue));
        // At the top level the next bar takes the current value and disappears behind the current
        // one.
        SetFill(s.next, Fraction(atTop ? s.value : s.nextValue, s.maxValue));
    }
    raceboxes::SetText(textBuff1Name, models.GetLevelSkill(id));
    raceboxes::SetText(textBuff1Info, models.GetLevelSkillDesc(id));
    if (imageBuff1Icon) imageBuff1Icon->spriteName = models.GetLevelSkillIcon(id);
    // The level the skill comes with (the font has no full-width colon).
    raceboxes::SetText(enableDesc1Text, "Level: " + std::to_string(models.GetSkillLevel(id)));
}

// Passes the result on, so a caller other than the button can tell why nothing was upgraded.
CharacterDetailControllor::UpgradeResult CharacterDetailControllor::ZaohuanOnClick() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    return UpgradeModelEvent();
}

CharacterDetailControllor::UpgradeResult CharacterDetailControllor::UpgradeModelEvent() {
    if (!carousel || carousel->CurrentId() == 0) return UpgradeResult::NoHero;
    int stored = 0;
    // On success stored receives the hero's new id. Any other result goes back to the caller
    // before effects or refresh.
    const UpgradeResult result = ToolController::UpgradeModelEvent(carousel->CurrentId(), &stored);
    if (result != UpgradeResult::Upgraded) return result;
    // The profile's change event has refreshed the carousel already when this box listens;
    // a box created without the listener catches up here.
    carousel->UpgradeModel(stored);
    modelLevel = IDTool::GetModelLevel(stored);
    if (QualitySetting::deviceQualityLevel != DeviceQualityLevel::Low) {
        for (engine::Node* fx : {upgradeParticle, upgradeBtnParticle}) {
            if (!fx) continue;
            fx->SetActive(true);
            if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play();
        }
        // The hero swells for a moment as it levels up.
        if (engine::Node* model = carousel->CurrentModel()) {
            // The base size comes from the carousel and not from the model's present scale, so
            // upgrades in quick succession do not add up to an ever larger hero.
            const engine::Vec3 size = engine::Vec3(carousel->modelScale);
            engine::Tweens::Kill("UpgradePulse");
            model->SetLocalScale(size);
            engine::Tweens::Scale(model, size * 1.15f, 0.15f)
                .SetEase(engine::Ease::OutQuad)
                .SetId("UpgradePulse")
                .OnComplete([model, size] {
                    engine::Tweens::Scale(model, size, 0.15f).SetEase(engine::Ease::InQuad);
                });
        }
    }
    // Comes last and on all devices: level, price and possibly the button itself have changed.
    SetButtonData();
    return result;
}

// Hides the swipe area and greys both arrows in a race. Called from Show, since the same box can
// serve either scene.
void CharacterDetailControllor::ApplySceneControls() {
    const bool race = InRaceScene();
    raceboxes::SetShown(SlideArea, !race);
    SetButtonEnabled(goLeftButton, !race);
    SetButtonEnabled(goRightButton, !race);
}

void CharacterDetailControllor::Show() {
    UIModuleManager* boxes = CurrentManager();
    const bool race = InRaceScene();
    if (race) {
        // In a race the box shows the raced hero.
        if (carousel)
            carousel->SetModelIndex(IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1);
    }
    if (PropertyDisplayControllor::Instance) PropertyDisplayControllor::Instance->ChangeLayer();
    // Asked after the race's hero is set, because the answer depends on the carousel's place.
    const bool guide = GuideDue();
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    // The tutorial's step points at the button where it will rest.
    const bool slide = QualitySetting::IsHighQuality() && !guide;
    for (auto [panel, from, x] : {std::tuple{LeftContent, GlobalConst::LeftHidePos, kLeftContentX},
                                  std::tuple{RightContent, GlobalConst::RightHidePos, kRightContentX}}) {
        if (!panel) continue;
        // A slide out started by Hide may still be running and would pull the panel off the screen
        // again.
        engine::Tweens::KillTweensOf(panel);
        // The slide changes x alone; height and depth stay as the template set them.
        const engine::Vec3 to(x, panel->localPosition().y, panel->localPosition().z);
        if (slide) {
            panel->SetLocalPosition(engine::Vec3(from.x, to.y, to.z));
            engine::Tweens::MoveLocal(panel, to, panelSlideDuration).SetEase(engine::Ease::OutBack);
        } else {
            panel->SetLocalPosition(to);
        }
    }
    // From here the order matters: the carousel shows its hero, the dots follow its place, and
    // SetButtonData fills the panel for it.
    if (carousel) carousel->ShowFront();
    if (pagePoint && carousel) pagePoint->SetPage(carousel->modelIndex);
    SetButtonData();
    ApplySceneControls();
    raceboxes::Play(AudioManger::SoundName::UpgredeUi);
    // The currency display is opened together with the box in a race, and Hide closes it again
    // there.
    if (race && boxes) boxes->ShowModule(UISceneModuleType::PropertyDisplay);
    // Last, when the panels already rest in their places, as no slide was started for the guide.
    if (guide)
        if (TutorialGuide* tutorial = TutorialGuide::Current)
            tutorial->ShowStep(UIGuideType::CharaterDetailGuide, TutorialGuide::Look{kGuideBubble});
}

bool CharacterDetailControllor::GuideDue() const {
    // Both the tutorial as a whole and this particular step have to be on. The list is tested for
    // being empty before its first entry is read.
    if (!TutorialGuide::On() || !GlobalConst::CharaterDetailGuideEnabled()) return false;
    // The step upgrades the first hero from its first level.
    return carousel && !carousel->modelAllStateIds.empty() && carousel->modelAllStateIds.front() == 101 &&
           carousel->modelIndex == 0;
}

void CharacterDetailControllor::Hide() {
    UIBoxBase::Hide();
    const bool slide = QualitySetting::IsHighQuality();
    // Becomes true when a panel really slides; with no panels or on weaker devices the box is
    // switched off at once.
    bool waiting = false;
    for (auto [panel, to] : {std::pair{LeftContent, GlobalConst::LeftHidePos},
                             std::pair{RightContent, GlobalConst::RightHidePos}}) {
        if (!panel) continue;
        engine::Tweens::KillTweensOf(panel);
        const engine::Vec3 target(to.x, panel->localPosition().y, panel->localPosition().z);
        if (slide) {
            engine::Tweens::MoveLocal(panel, target, panelSlideDuration).SetEase(engine::Ease::OutBack);
            waiting = true;
        } else {
            panel->SetLocalPosition(target);
        }
    }
    // The heroes go immediately and do not wait for the panels.
    if (carousel) carousel->HideAll();
    if (waiting) {
        // The box goes once the panels are out; shown again before then it stays.
        CancelInvoke("Deactivate");
        Invoke("Deactivate", panelSlideDuration, [this] {
            const UIModuleManager* boxes = CurrentManager();
            if (!boxes || boxes->curBoxType != UISceneModuleType::CharacterDetail) node()->SetActive(false);
        });
    } else {
        node()->SetActive(false);
    }
    UIModuleManager* boxes = CurrentManager();
    if (boxes) {
        // The manager is told before the currency bar looks for its layer, so this box no longer
        // counts as the one on top.
        boxes->HideModule(UISceneModuleType::CharacterDetail);
        if (InRaceScene()) boxes->HideModule(UISceneModuleType::PropertyDisplay);
    }
    // The currency bar goes back to the layer of the box now on top.
    if (PropertyDisplayControllor::Instance) PropertyDisplayControllor::Instance->ChangeLayer();
    // Sent at the very end, when the box has been taken down, with the place of the hero last in
    // front.
    ClosedEvent.Invoke(modelIndex());
}

void CharacterDetailControllor::BackOnClick() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    Hide();
}

// The back action takes the same way as the close button, sound included.
void CharacterDetailControllor::Back() {
    BackOnClick();
}

}  // namespace game
