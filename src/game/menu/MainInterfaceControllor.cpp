/*
 * Keeps the menu's fields, texts, badges and buttons in step with the hero carousel. Init
 * subscribes to three events and builds the carousel; OnDestroy removes those subscriptions
 * through the stored handles. A hero change goes to the carousel first, then SyncFromCarousel
 * copies its position and state ids into this box, and SetButtonData redraws from the id of the
 * hero in front. Show repeats that redraw, settles which buttons are visible, packs them, and runs
 * the tutorial steps last. The click handlers open other boxes through the current
 * UIModuleManager, buy a hero, or start the endless race.
 */
#include "game/menu/MainInterfaceControllor.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/flow/LoadingPage.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/KestranZhaohuanControllor.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LockTipControllor.h"
#include "game/menu/MainInterfaceBox.h"
#include "game/menu/PagePoint.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/menu/SignInControllor.h"
#include "game/menu/ToolController.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/props/TutorialGuide.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/FingerGuideEffect.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIBoxLink.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using T = UISceneModuleType;

namespace {

// The activity button's shake: every 2 s, four shakes of 0.1 s up to 5 pixels each way.
constexpr float kShakeDelay = 2.f;
constexpr float kShakeDuration = 0.1f;
constexpr int kShakeRepeats = 4;
constexpr float kShakeStrength = 5.f;
// Ten directions in 0.1 s means a new one each 0.01 s. At 60 frames per second a frame is longer
// than that, so each of the roughly six frames of a shake gets its own direction.
constexpr int kShakeVibrato = 10;

void PlayParticle(engine::ParticleSystem* particle) {
    if (particle) particle->Play();
}

// The activity button's shake, stepped per frame. Each round notes where the button rests
// (`home`) and puts it back there; `shaking` is true while it is off its rest.
engine::Routine IEShake(engine::Node* button, engine::Vec3* home, bool* shaking) {
    // Its own generator, so the menu never moves the game's seeded chance.
    std::minstd_rand shakeRandom(7u);
    // Each axis is drawn on its own, so the strength limits x and y separately, not the length of
    // the offset.
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    // Runs until the routine is stopped from outside. A stop in mid-shake skips the reset below,
    // which is why StopActivityShake does it through `home` and `shaking`.
    for (;;) {
        // The pause counts from the end of the last round, so rounds start about 2.4 s apart (2 s
        // plus 4 × 0.1 s). The rest position is read after the pause, so a layout change made in
        // the meantime is respected.
        co_await engine::WaitSeconds{kShakeDelay};
        *home = button->localPosition();
        *shaking = true;
        for (int r = 0; r < kShakeRepeats; ++r) {
            const float start = engine::Time::time;
            // -1 matches no step, so the first frame, where `now` is 0, picks a direction.
            int step = -1;
            engine::Vec3 offset(0.f);
            for (float t = 0.f; t < kShakeDuration; t = engine::Time::time - start) {
                // A new direction ten times per shake, fading out towards its end.
                const int now = static_cast<int>(t / kShakeDuration * static_cast<float>(kShakeVibrato));
                // Halfway through, at t = 0.05 s, `now` is 5 and the fade is 0.5, so the offset is
                // at most 2.5 on each axis.
                if (now != step) {
                    step = now;
                    const float fade = 1.f - t / kShakeDuration;
                    offset =
                        engine::Vec3(unit(shakeRandom), unit(shakeRandom), 0.f) * (kShakeStrength * fade);
                }
                // Measured from the rest position and not from the current one, so the offsets
                // never add up to a drift.
                button->SetLocalPosition(*home + offset);
                co_await engine::NextFrame{};
            }
        }
        button->SetLocalPosition(*home);
        *shaking = false;
    }
}

}  // namespace

void MainInterfaceControllor::Awake() {
    Instance = this;
}

void MainInterfaceControllor::OnDestroy() {
    // Another menu may have registered itself since; its pointer must survive the end of this one.
    if (Instance == this) Instance = nullptr;
    // The listeners capture `this`, so they must not outlive the box. A handle of 0 means Init
    // never subscribed.
    if (modelChangeHandle_ != 0) PlayerData::Instance().UpdateModelChangeEvent.Remove(modelChangeHandle_);
    if (closedHandle_ != 0) CharacterDetailControllor::ClosedEvent.Remove(closedHandle_);
    if (redDotHandle_ != 0) PropertyDisplayControllor::RemoveRedDotListener(redDotHandle_);
}

// Meant to run once per box: a second run would overwrite the handles, and the first listeners
// could no longer be removed. The listeners are added before the carousel exists, which works
// because their handlers accept a null carousel.
void MainInterfaceControllor::Init() {
    Instance = this;
    node()->SetLocalPosition(engine::Vec3(0.f));
    modelChangeHandle_ =
        PlayerData::Instance().UpdateModelChangeEvent.Add([this](int modelId) { UpgradeModel(modelId); });
    // The character box hands back the hero it was turned to.
    closedHandle_ = CharacterDetailControllor::ClosedEvent.Add([this](int index) { SetModelIndex(index); });
    redDotHandle_ = PropertyDisplayControllor::AddRedDotListener([this] { SetUpgradeCount(); });
    BuildCarousel();
    UIBoxBase::Init();
}

void MainInterfaceControllor::BuildCarousel() {
    // The callback syncs before it redraws, so the fields already match the carousel when the
    // texts are filled.
    carousel = HeroCarousel::Attach(node(), T::MainInterface, modelListContainer, pagePoint, [this] {
        SyncFromCarousel();
        SetButtonData();
    });
    carousel->modelIndex = 0;
    carousel->Build();
    // The carousel starts at the selected hero; a damaged profile value is kept in range.
    const int wanted = IDTool::GetModelType(PlayerData::Instance().GetSelectedModel()) - 1;
    // Hero types count from 1 and positions from 0, so type 3 is position 2. With five heroes, a
    // stored type 9 gives 8 and is cut to 4. The inner max keeps the upper bound at 0 for an empty
    // carousel, since std::clamp is undefined when the upper bound is below the lower one.
    const int start = std::clamp(wanted, 0, std::max(carousel->modelCount - 1, 0));
    if (start != wanted)
        engine::Log::Warning(
            "MainInterface: the selected hero " + std::to_string(PlayerData::Instance().GetSelectedModel()) +
            " is not one of the heroes; the carousel starts at hero " + std::to_string(start + 1));
    carousel->SetModelIndex(start);
    SyncFromCarousel();
}

// The position, count and state ids come from the carousel, the owned heroes from the profile.
// Must follow each change to the carousel, or the fields here describe the previous hero.
void MainInterfaceControllor::SyncFromCarousel() {
    if (!carousel) return;
    modelIndex = carousel->modelIndex;
    modelCount = carousel->modelCount;
    modelAllStateIds = carousel->modelAllStateIds;
    playerModelStateIds = PlayerData::Instance().GetModelState();
    // Rebuilt from nothing on each sync, otherwise positions would repeat and bought heroes would
    // stay listed. State ids 101, 200 and 302 give the list {1}, as only 200 has level 0.
    DisableModelIndexList.clear();
    for (int i = 0; i < static_cast<int>(modelAllStateIds.size()); ++i)
        if (IDTool::GetModelLevel(modelAllStateIds[static_cast<size_t>(i)]) == 0)
            DisableModelIndexList.push_back(i);
}

// Callers test for 0 before they look anything up in the model table.
int MainInterfaceControllor::FrontModelId() const {
    return carousel ? carousel->CurrentId() : 0;
}

// Works on a copy, so the caller's text keeps its bars: "a|b" comes back as two lines.
std::string MainInterfaceControllor::DescriptionLines(const std::string& desc) {
    std::string text = desc;
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

// With `capped`, 99 stays "99" and 100 becomes "99+"; without it, 100 is written out.
std::string MainInterfaceControllor::BadgeText(int count, bool capped) {
    if (capped && count > 99) return kManyText;
    return std::to_string(count);
}

// The label must be a direct child of its badge, because the parent node is what gets switched. A
// count of 0 or below hides it.
void MainInterfaceControllor::SetBadge(engine::UILabel* countText, int count, bool capped) {
    if (!countText) return;
    countText->SetText(BadgeText(count, capped));
    if (engine::Node* badge = countText->node()->parent()) badge->SetActive(count >= 1);
}

// With no hero in front, everything keeps its last content.
void MainInterfaceControllor::SetButtonData() {
    const int id = FrontModelId();
    if (id == 0) return;
    const ModelData& models = ModelData::Instance();
    // Texts and top level are read through the id GetValidId returns, while level and price work
    // from the raw id, so a hero not owned still counts as level 0 here.
    const int shown = ModelData::GetValidId(id);
    modelLevel = IDTool::GetModelLevel(id);
    modelType = IDTool::GetModelType(id);
    maxLevel = models.GetMaxLevel(shown);
    raceboxes::SetText(DescText, DescriptionLines(models.GetDesc(shown)));
    raceboxes::SetText(NameText, models.GetName(shown) + " Lvl" + std::to_string(modelLevel));
    SetUpgradeCount();
    const bool top = modelLevel >= maxLevel;
    raceboxes::SetShown(goZaohuanButton, !top);
    raceboxes::SetShown(goMaxLevelButton, top);
    // A hero at its top level has no next row to read a price from, so upgradeCount and
    // upgradeType keep their earlier values.
    if (top) return;
    // Buying (level 0 → 1) and upgrading both pay the price on the next level's row.
    const PlayerData::ItemType currency = models.GetUpgradeCostType(id + 1);
    // A hero not owned, id 300, is priced from row 301; the same hero at level 2, id 302, from row
    // 303.
    upgradeCount = models.GetUpgradeCost(id + 1);
    upgradeType = PlayerData::ItemTypeName(currency);
    const bool jewel = currency == PlayerData::ItemType::Jewel;
    // Two sets of price widgets share the place and one is shown. Every currency other than Jewel
    // uses the coin set, with its own icon.
    raceboxes::SetShown(CoinTypeGO, !jewel);
    raceboxes::SetShown(JewelTypeGO, jewel);
    const std::string caption = modelLevel == 0 ? "Buy" : "Up";
    const std::string icon = ToolController::CostIconName(currency);
    engine::UISprite* image = jewel ? JewelTypeCostTypeImage : CoinTypeCostTypeImage;
    if (image) image->spriteName = icon;
    raceboxes::SetText(jewel ? JewelTypeCostCountText : CoinTypeCostCountText, std::to_string(upgradeCount));
    raceboxes::SetText(jewel ? JewelTypeBtnText : CoinTypeBtnText, caption);
}

void MainInterfaceControllor::SetUpgradeCount() {
    const int id = FrontModelId();
    SetBadge(UpgradeCountText, id == 0 ? 0 : ToolController::GetTipCounnt(id));
}

// The order matters: the base class shows the box first, because both the shake and the tutorial
// steps check that their nodes are active.
void MainInterfaceControllor::Show() {
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    if (carousel) carousel->ShowFront();
    if (pagePoint) pagePoint->SetPage(modelIndex);
    SetButtonData();
    SetBtnOnlineControl();
    // Packing comes after the variant has hidden its buttons, so that no gaps are left. A shake
    // just started reads its rest position only after its 2 s pause, and so sees the packed place.
    PackMainInterfaceButtons(node()->Find("NavButtons"));
    RunGuideHooks();
}

void MainInterfaceControllor::RunGuideHooks() {
    TutorialGuide* guide = TutorialGuide::Current;
    if (levelFingerGuide)
        levelFingerGuide->SetEnabled(guide != nullptr && !PlayerData::Instance().GetIsUIGuideEnd());
    // Returning while a step is on screen makes it harmless to call this again at any time.
    if (!guide || !node()->activeInHierarchy() || guide->IsShowing()) return;
    // The sign-in box is about to open (or open) for today's claim: its reward box runs the
    // hooks again when it closes.
    if (SignInControllor::ClaimPending()) return;
    PlayerData& profile = PlayerData::Instance();
    const int level = profile.GetCurrentChallengeLevel();
    if (GlobalConst::StartGameGuideEnabled()) {
        // The guide's hand takes over from the looping finger on the level button.
        HideFingerGuide();
        guide->ShowStep(UIGuideType::MainInterfaceStartGameGuide, TutorialGuide::Look{kStartGameBubble});
        return;
    }
    // The start step above does not wait for the sign-in; the steps below do.
    if (!GlobalConst::SignInSettled()) return;
    // A step points with the guide's own hand; the finger on Race would point elsewhere.
    const bool upgrade = level == 3 && profile.GetUIGuideState(UIGuideType::CharaterDetailGuide);
    const bool leftRole = level == 4 && profile.GetUIGuideState(UIGuideType::LeftRoleGuide);
    if (upgrade || leftRole) HideFingerGuide();
    // Looks at the first hero in the list, whichever one is in front. Once that hero is upgraded,
    // to 102 for instance, the upgrade step is no longer offered.
    const bool firstHeroAtOne = !modelAllStateIds.empty() && modelAllStateIds.front() == kFirstHeroFirstLevel;
    if (level == 3 && profile.GetUIGuideState(UIGuideType::CharaterDetailGuide) && firstHeroAtOne) {
        // The upgrade is the first hero's: it comes to the front.
        if (modelIndex != 0) SetModelIndex(0);
        // SetModelIndex syncs the fields without redrawing, so the price and button are filled
        // here before the guide points at them.
        SetButtonData();
        guide->ShowStep(UIGuideType::MainInterfaceUpgradeGuide, TutorialGuide::Look{kUpgradeBubble});
    } else if (level == 4 && profile.GetUIGuideState(UIGuideType::LeftRoleGuide)) {
        guide->ShowStep(
            UIGuideType::LeftRoleGuide,
            TutorialGuide::Look{kLeftRoleBubble, kLeftRoleBackdropLayer, kLeftRoleHeroCameraDepth});
    }
}

void MainInterfaceControllor::Hide() {
    UIBoxBase::Hide();
    if (carousel) carousel->HideAll();
    StopActivityShake();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(T::MainInterface);
}

// Without a platform object the game's own exit box is used.
void MainInterfaceControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    const PlatformSetting* platform = PlatformSetting::Instance();
    if (platform && platform->ChannelType() == ChannelItemType::SDK) {
        PlatformSetting::ExitGame();
        return;
    }
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::ExitGame);
}

// Syncs at once, so a caller can read modelIndex straight afterwards.
void MainInterfaceControllor::SetModelIndex(int index) {
    if (!carousel) return;
    carousel->SetModelIndex(index);
    SyncFromCarousel();
}

// Does not sync here; the callback given to HeroCarousel::Attach does that and redraws.
void MainInterfaceControllor::TurnToLeft() {
    if (carousel) carousel->TurnToLeft();
    PlayParticle(ChangePlayerParticle);
}

void MainInterfaceControllor::TurnToRight() {
    if (carousel) carousel->TurnToRight();
    PlayParticle(ChangePlayerParticle);
}

void MainInterfaceControllor::LeftOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    TurnToLeft();
}

void MainInterfaceControllor::RightOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    TurnToRight();
}

void MainInterfaceControllor::SlideOnDown() {
    if (carousel) carousel->SlideOnDown(engine::Input::PointerPosition());
}

void MainInterfaceControllor::SlideOnUp() {
    if (carousel) carousel->SlideOnUp(engine::Input::PointerPosition());
}

// Listener of the profile's model change event. The carousel must take the new id first, because
// the sync copies from it and the redraw reads the level and next price from that id.
void MainInterfaceControllor::UpgradeModel(int modelId) {
    if (!carousel) return;
    carousel->UpgradeModel(modelId);
    SyncFromCarousel();
    SetButtonData();
}

void MainInterfaceControllor::SetAchievementCount(int count) {
    SetBadge(AchievementCountText, count);
}

void MainInterfaceControllor::SetTaskCount(int count) {
    SetBadge(TaskCountText, count);
}

void MainInterfaceControllor::SetConvertCount(int count) {
    SetBadge(ConvertCountText, count);
}

void MainInterfaceControllor::SetTurnplateCount(int count) {
    SetBadge(TurnplateCountText, count, true);
}

void MainInterfaceControllor::SetExchangeActivityCount(int count) {
    SetBadge(exchangeActivityCountText, count);
}

void MainInterfaceControllor::SetSmashEggCount(int count) {
    SetBadge(smashEggCountText, count);
}

// With no current manager the click is heard but no box opens.
void MainInterfaceControllor::OpenBox(UISceneModuleType type) {
    raceboxes::Play(Sound::ButtonClick);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(type);
}

void MainInterfaceControllor::TurnplateOnClick() {
    OpenBox(T::Turnplate);
}

void MainInterfaceControllor::SettingOnClick() {
    OpenBox(T::Setting);
}

void MainInterfaceControllor::ComplainOnClick() {
    OpenBox(T::Complain);
}

void MainInterfaceControllor::ConversionOnClick() {
    OpenBox(T::ConvertCenter);
}

void MainInterfaceControllor::MissionOnClick() {
    OpenBox(T::DailyMission);
}

void MainInterfaceControllor::AchieveOnClick() {
    OpenBox(T::Achievement);
}

void MainInterfaceControllor::ActivityOnClick() {
    OpenBox(T::Activity);
}

void MainInterfaceControllor::ExchagneActivityOnClick() {
    OpenBox(T::ExchangeActivity);
}

void MainInterfaceControllor::SignInOnclick() {
    OpenBox(T::SignIn);
}

void MainInterfaceControllor::SmashEggOnClick() {
    OpenBox(T::SmashEgg);
}

// The detail box is given the position before it is shown, so it opens at the hero in front.
void MainInterfaceControllor::MaxLevelOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance)
        detail->SetModelIndex(modelIndex);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::CharacterDetail);
}

void MainInterfaceControllor::CharactersOnClick() {
    MaxLevelOnClick();
}

// Leaves the texts alone after a purchase; UpgradeModel refreshes them when the profile reports
// the new state id.
void MainInterfaceControllor::ZaohuanOnClick() {
    const int id = FrontModelId();
    if (id == 0) return;
    if (IDTool::GetModelLevel(id) != 0) {
        // Plays the click sound itself, which is why none is played before this branch.
        MaxLevelOnClick();
        return;
    }
    raceboxes::Play(Sound::ButtonClick);
    // Paid in the currency the model table names; nothing happens when the player is short.
    if (ToolController::UpgradeModelEvent(id) == ToolController::UpgradeResult::Upgraded)
        PlayParticle(upgradeBtnParticle);
}

// The box gets its hero before it is shown.
void MainInterfaceControllor::OpenSummon(int modelId) {
    if (KestranZhaohuanControllor* summon = KestranZhaohuanControllor::Instance) summon->InitData(modelId);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::KestranZhaohuan);
}

void MainInterfaceControllor::LevelGameOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlayParticle(levelGameBtnParticle);
    const int id = FrontModelId();
    if (id == 0) return;
    const bool owned = IDTool::GetModelLevel(id) > 0;
    // During this tutorial step a hero not owned may enter the level map too, instead of being
    // sent to the summon box.
    const bool tutorialLoan = GlobalConst::LeftRoleGuideEnabled();
    if (!owned && !tutorialLoan) {
        OpenSummon(id);
        return;
    }
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->SetModelIndex(modelIndex);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::LevelSelect);
}

// All checks come before the first write to the profile, so a refused start leaves the mode and
// selected hero as they were.
void MainInterfaceControllor::ClassicGameOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    PlayParticle(classGameBtnParticle);
    const int id = FrontModelId();
    if (id == 0) return;
    if (IDTool::GetModelLevel(id) == 0) {
        OpenSummon(id);
        return;
    }
    PlayerData& profile = PlayerData::Instance();
    // Reaching the unlock level is enough: if it were 10, level 9 gets the tip and level 10 plays.
    if (profile.GetCurrentChallengeLevel() < GlobalConst::UnlockWujinLevel()) {
        if (LockTipControllor* tip = LockTipControllor::Instance) tip->InitData(LockTipType::LockTip);
        if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::LockTip);
        return;
    }
    LoadingPage* loading = LoadingPage::Instance;
    if (!loading) {
        // Nothing is changed, so the menu stays usable.
        engine::Log::Error("MainInterface: no loading screen to start the endless race through");
        return;
    }
    // LoadScene takes no arguments, so the mode, hero, test-drive flags and target scene all have
    // to be in place before it is called.
    profile.SetGameMode(PlayerData::GameMode::WuJin);
    profile.SetSelectedModel(id);
    GlobalConst::IsTestDrive = false;
    GlobalConst::TestDriveOwnModel = 0;
    profile.SaveData();
    GlobalConst::SceneName = SceneType::GameScene;
    loading->LoadScene();
}

// Switches off the finger's node, whereas RunGuideHooks switches the effect on it. Nothing in this
// class turns the node on again.
void MainInterfaceControllor::HideFingerGuide() {
    engine::Node* buttons = node()->Find("Buttons");
    engine::Node* level = buttons ? buttons->Find("LevelGameButton") : nullptr;
    if (engine::Node* finger = level ? level->Find("FingerGuide") : nullptr) finger->SetActive(false);
}

void MainInterfaceControllor::SetBtnOnlineControl() {
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Without a platform object the default variant applies with activities closed: the characters
    // and activity buttons may show, the complain and winner buttons stay hidden, and nothing
    // shakes.
    const PayVersionItemType variant = platform ? platform->PayVersionType() : PayVersionItemType::LiBaoBai;
    const bool openActivity = platform && platform->isOpenActivity;
    // Stopped before the decisions below, so a switch of variant cannot leave an old shake
    // running.
    StopActivityShake();
    // The customer-service button is there only in builds that offer the service.
    raceboxes::SetShown(goComplainBtn,
                        platform && platform->isShowComplainBtn && UIBoxLink::Usable(goComplainBtn));
    // Each show decides every one of these afresh (the host may switch the variant at run time),
    // and never shows a button whose box this game or build does not have.
    const bool guangDian = variant == PayVersionItemType::GuangDian;
    // These two variants hide the activity button and keep the characters button; GuangDian does
    // the reverse. The winner button is hidden in all three.
    const bool review = variant == PayVersionItemType::ShenHe || variant == PayVersionItemType::DodezUru;
    raceboxes::SetShown(goCharactersButton, !guangDian && UIBoxLink::Usable(goCharactersButton));
    raceboxes::SetShown(goActivityButton, !review && UIBoxLink::Usable(goActivityButton));
    const bool others = !guangDian && !review;
    raceboxes::SetShown(goWinnerDisplay, others && openActivity && UIBoxLink::Usable(goWinnerDisplay));
    // Has to follow the SetShown calls, because the shake starts only on a button that is active.
    if (others && openActivity) StartActivityShake();
}

void MainInterfaceControllor::StartActivityShake() {
    if (!goActivityButton || !goActivityButton->activeInHierarchy()) return;
    // The routine writes through these two pointers, so they point to members and not to locals.
    StartRoutine(kShakeId, IEShake(goActivityButton, &activityHome_, &activityShaking_));
}

void MainInterfaceControllor::StopActivityShake() {
    StopRoutine(kShakeId);
    // Moves the button only if a shake has it off its rest. Otherwise activityHome_ may still be
    // zero, or hold a place from before the last packing, and the button would jump there.
    if (activityShaking_ && goActivityButton) goActivityButton->SetLocalPosition(activityHome_);
    activityShaking_ = false;
}

}  // namespace game
