/*
 * Drives the level-info box, from showing a level's missions and drops to picking a hero and
 * starting the race. InitData fills the texts and icons for one level, and Show slides the panels
 * in. The HeroCarousel owns the hero position; its onChanged callback copies that state here and
 * refreshes the buttons, as do profile changes. StartOnClick makes its checks, spends one
 * Strength, records the choice in the profile, blocks input and flies the level icon in, after
 * which LoadRace hands over to the loading screen. The starting_ flag keeps a second start or a
 * back press out meanwhile.
 */
#include "game/menu/LevelInfoControllor.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameLevelData.h"
#include "game/data/GameLevelModel.h"
#include "game/data/LevelData.h"
#include "game/data/MissionData.h"
#include "game/data/ModelData.h"
#include "game/data/RewardData.h"
#include "game/flow/LoadingPage.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/KestranZhaohuanControllor.h"
#include "game/menu/PagePoint.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/menu/TaskItem.h"
#include "game/menu/ToolController.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/props/TutorialGuide.h"
#include "game/race/RaceRule.h"
#include "game/services/QualitySetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/EventLayer.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

using Item = PlayerData::ItemType;
using Sound = AudioManger::SoundName;

// Rows and slots the box template builds for missions and drops; further entries in a level's
// lists are not shown.
constexpr int kSlots = 3;
// The level icon starts its flight here, at scale 1.
const engine::Vec3 kIconFlyFrom{-552.f, 355.f, 0.f};
// The heroes are shown a little larger than in the other boxes: the box has room.
constexpr float kHeroScale = 56.f;
// The test drive: failed more than this often on a level of this range.
constexpr int kTestDriveFails = 2;
constexpr int kTestDriveFirstLevel = 3;
constexpr int kTestDriveLastLevel = 10;

void Play(Sound sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

}  // namespace

void LevelInfoControllor::Awake() {
    Instance = this;
}

void LevelInfoControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The handles stay 0 until Init has subscribed. Both callbacks capture this box, so they must
    // be removed before it goes away.
    if (modelChangeHandle_ != 0) PlayerData::Instance().UpdateModelChangeEvent.Remove(modelChangeHandle_);
    if (redDotHandle_ != 0) PropertyDisplayControllor::RemoveRedDotListener(redDotHandle_);
}

void LevelInfoControllor::Init() {
    Instance = this;
    BuildCarousel();
    modelChangeHandle_ =
        PlayerData::Instance().UpdateModelChangeEvent.Add([this](int modelId) { UpgradeModel(modelId); });
    redDotHandle_ = PropertyDisplayControllor::AddRedDotListener([this] { SetUpgradeCount(); });
    if (EventMask) EventMask->SetActive(false);
    if (IconImageTran) IconImageTran->SetActive(false);
    // The flying icon and the blocking sheet draw over the rest of the box.
    const auto* rootPanel = GetComponent<engine::UIPanel>();
    // With a root panel at order 20 the start layer gets 21; without a root panel it gets 1.
    if (engine::Node* top = node()->Find("StartLayer")) {
        if (auto* panel = top->GetComponent<engine::UIPanel>())
            panel->sortingOrder = (rootPanel ? rootPanel->sortingOrder : 0) + 1;
    }
    UIBoxBase::Init();
}

void LevelInfoControllor::BuildCarousel() {
    // Turns reach the buttons through this callback. The sync comes first so that the copied
    // fields are current when the button data is refreshed.
    carousel =
        HeroCarousel::Attach(node(), UISceneModuleType::LevelInfo, modelListContainer, pagePoint, [this] {
            SyncFromCarousel();
            SetButtonData();
        });
    carousel->modelIndex = 0;
    // Set before Build, which spawns the models.
    carousel->modelScale = kHeroScale;
    carousel->Build();
    // The tutorial lends the fifth hero on level 4.
    if (GlobalConst::LeftRoleGuideEnabled() && carousel->modelCount >= kLoanSlot + 1)
        carousel->SetEntry(kLoanSlot, kLoanModelId);
    // SetEntry is not among the changes that call onChanged, so the copies are refreshed by hand.
    SyncFromCarousel();
}

// The fields are copies, the state list included, and go stale whenever the carousel changes
// without this call following.
void LevelInfoControllor::SyncFromCarousel() {
    if (!carousel) return;
    modelIndex = carousel->modelIndex;
    modelCount = carousel->modelCount;
    modelAllStateIds = carousel->modelAllStateIds;
}

// Gives the race title with its laps: 3 laps add ", 3 laps", 1 adds ", 1 lap", and 0 or fewer add
// nothing. A level the table does not know gives an empty line.
std::string LevelInfoControllor::RuleLine(int level) {
    const GameLevelData& table = GameLevelData::Instance();
    GameLevelModel rule;
    if (!table.TryGetGameLevelModel(level, rule)) return "";
    std::string name(RaceRule::For(rule).Title());
    const int laps = table.GetCircleCount(level);
    if (laps <= 0) return name;
    return name + ", " + std::to_string(laps) + (laps == 1 ? " lap" : " laps");
}

std::string LevelInfoControllor::MissionText(const std::string& desc, int number) {
    std::string text = desc;
    // Only the first capital N is replaced: "Collect N coins" with 50 becomes "Collect 50 coins".
    // A description must therefore have no other capital N before its placeholder, and one without
    // any is returned unchanged.
    const size_t at = text.find('N');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(number));
    return text;
}

// Returns null when the container, the row or its component is missing; InitData then skips that
// row.
TaskItem* LevelInfoControllor::Task(int index) const {
    if (!TaskContainer) return nullptr;
    engine::Node* n = TaskContainer->Find("TaskItem" + std::to_string(index));
    return n ? n->GetComponent<TaskItem>() : nullptr;
}

engine::UISprite* LevelInfoControllor::DropIcon(int index) const {
    if (!DropContainer) return nullptr;
    engine::Node* slot = DropContainer->Find("DropItem" + std::to_string(index));
    engine::Node* icon = slot ? slot->Find("IconImage") : nullptr;
    return icon ? icon->GetComponent<engine::UISprite>() : nullptr;
}

void LevelInfoControllor::InitData(int level) {
    const int maxLevel = GlobalConst::MaxLevel();
    // With 40 levels, 0 becomes 1 and 45 becomes 40. When the maximum is 0 there is no range to
    // clamp to, and the level is taken as given.
    if (maxLevel > 0 && (level < 1 || level > maxLevel)) {
        engine::Log::Warning("LevelInfo: " + std::to_string(level) + " is no level; level " +
                             std::to_string(std::clamp(level, 1, maxLevel)) + " is shown");
        level = std::clamp(level, 1, maxLevel);
    }
    levelId = level;
    if (LevelText) LevelText->SetText("Race " + std::to_string(level));
    if (RuleText) RuleText->SetText(RuleLine(level));
    const LevelData& levels = LevelData::Instance();
    // Missions and numbers are parallel lists: entry i of one belongs to entry i of the other. A
    // missing number counts as 0.
    const std::vector<int> missions = levels.GetMissionIdList(level);
    const std::vector<int> numbers = levels.GetMissionNumList(level);
    const std::vector<int> drops = levels.GetDropItemRewardIdList(level);
    const MissionData& missionTable = MissionData::Instance();
    PlayerData& profile = PlayerData::Instance();
    for (int i = 0; i < kSlots; ++i) {
        TaskItem* task = Task(i);
        if (!task) continue;
        const bool hasMission = i < static_cast<int>(missions.size());
        task->node()->SetActive(hasMission);
        if (!hasMission) continue;
        const int mission = missions[static_cast<size_t>(i)];
        int number = i < static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(i)] : 0;
        MissionType type;
        // A time-limit mission shows the level's own time from GameLevelData, which replaces the
        // number from the mission list. The type is read only when the lookup succeeded.
        if (missionTable.TryGetMissionType(mission, type) && type == MissionType::LimitTime)
            number = GameLevelData::Instance().GetUseTime(level);
        task->SetContentText(MissionText(missionTable.GetDesc(mission), number));
        task->SetGetImage(profile.GetLevelMissionState(level, mission));
    }
    const RewardData& rewards = RewardData::Instance();
    for (int i = 0; i < kSlots; ++i) {
        engine::UISprite* icon = DropIcon(i);
        if (!icon) continue;
        const bool hasDrop = i < static_cast<int>(drops.size());
        // The icon's parent is the slot, so an unused slot disappears together with its frame.
        icon->node()->parent()->SetActive(hasDrop);
        if (hasDrop) icon->spriteName = rewards.GetIconName(drops[static_cast<size_t>(i)]);
    }
    if (IconImageTran) {
        if (auto* icon = IconImageTran->GetComponent<engine::UISprite>())
            icon->spriteName = levels.GetLevelIcon(level);
    }
}

int LevelInfoControllor::FrontModelId() const {
    return carousel ? carousel->CurrentId() : 0;
}

void LevelInfoControllor::SetModelIndex(int index) {
    if (!carousel) return;
    carousel->SetModelIndex(index);
    SyncFromCarousel();
}

void LevelInfoControllor::TurnToLeft() {
    Play(Sound::ButtonClick);
    // Nothing is refreshed here, because the carousel calls onChanged after the turn.
    if (carousel) carousel->TurnToLeft();
}

void LevelInfoControllor::TurnToRight() {
    Play(Sound::ButtonClick);
    if (carousel) carousel->TurnToRight();
}

// The press only hands its position to the carousel; whether it was a swipe is decided at the
// release, by the distance between the two points.
void LevelInfoControllor::SlideOnDown() {
    if (carousel) carousel->SlideOnDown(engine::Input::PointerPosition());
}

void LevelInfoControllor::SlideOnUp() {
    if (carousel) carousel->SlideOnUp(engine::Input::PointerPosition());
}

// Runs when the profile reports a changed hero, for example after a summon, so the level and the
// unlock button follow without reopening the box.
void LevelInfoControllor::UpgradeModel(int modelId) {
    if (!carousel) return;
    carousel->UpgradeModel(modelId);
    SyncFromCarousel();
    SetButtonData();
}

void LevelInfoControllor::SetButtonData() {
    const int id = FrontModelId();
    modelLevel = IDTool::GetModelLevel(id);
    modelType = IDTool::GetModelType(id);
    const ModelData& models = ModelData::Instance();
    // Name and price are looked up under the id GetValidId returns, while the level shown still
    // comes from the carousel's own id.
    const int shown = ModelData::GetValidId(id);
    const Item currency = models.GetZhaohuanCostType(shown);
    upgradeCount = models.GetZhaohuanCost(shown);
    upgradeType = PlayerData::ItemTypeName(currency);
    // Every currency other than Jewel uses the coin group, so exactly one of the two groups is
    // active.
    if (CoinTypeGO) CoinTypeGO->SetActive(currency != Item::Jewel);
    if (JewelTypeGO) JewelTypeGO->SetActive(currency == Item::Jewel);
    if (CoinTypeCostCountText) CoinTypeCostCountText->SetText(std::to_string(upgradeCount));
    if (JewelTypeCostCountText) JewelTypeCostCountText->SetText(std::to_string(upgradeCount));
    SetUpgradeCount();
    // Level 0 means not owned: only then can the hero be unlocked, and the name below goes without
    // a "Lvl" suffix.
    if (goZaohuanButton) goZaohuanButton->SetActive(modelLevel == 0);
    if (HeroNameText) {
        const std::string name = models.GetName(shown);
        HeroNameText->SetText(modelLevel == 0 ? name : name + " Lvl " + std::to_string(modelLevel));
    }
}

// Separate from SetButtonData because the red-dot listener calls it alone when only the count may
// have changed.
void LevelInfoControllor::SetUpgradeCount() {
    if (!ZaohuanCountText) return;
    const int count = FrontModelId() == 0 ? 0 : ToolController::GetTipCounnt(FrontModelId());
    ZaohuanCountText->SetText(std::to_string(count));
    // The label's parent is the red dot, which is hidden while the count is below 1.
    if (engine::Node* dot = ZaohuanCountText->node()->parent()) dot->SetActive(count >= 1);
}

void LevelInfoControllor::Show() {
    // The currency bar comes up to this box's layer.
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    node()->SetLocalPosition(GlobalConst::ShowPos);
    // Clears what an earlier start left behind: the flag, the blocking sheet and the icon.
    starting_ = false;
    SetInputBlocked(false);
    if (IconImageTran) IconImageTran->SetActive(false);
    const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
    // The panels jump into place when quality is not high or the challenge level is 1, 2 or 4. On
    // levels 2 and 4 ShowGuide may point at the box right after this, and finds the panels already
    // at rest.
    const bool atOnce =
        !QualitySetting::IsHighQuality() || challenge == 1 || challenge == 2 || challenge == 4;
    auto slide = [atOnce](engine::Node* panel, float x) {
        if (!panel) return;
        engine::Vec3 to = panel->localPosition();
        to.x = x;
        // A slide still running from an earlier Show would go on moving the panel, so it is ended
        // before the new position or tween is set.
        engine::Tweens::KillTweensOf(panel);
        if (atOnce) {
            panel->SetLocalPosition(to);
        } else {
            engine::Tweens::MoveLocal(panel, to, GlobalConst::PlayTime).SetEase(engine::Ease::OutBack);
        }
    };
    slide(LeftContent, kLeftContentX);
    slide(RightContent, kRightContentX);
    if (carousel) carousel->ShowFront();
    if (pagePoint) pagePoint->SetPage(modelIndex);
    SetButtonData();
    ShowGuide();
}

void LevelInfoControllor::ShowGuide() {
    TutorialGuide* guide = TutorialGuide::Current;
    // Needs both a guide in the scene and the profile's state for this guide to be true; even then
    // only challenge levels 2 and 4 show a step.
    if (!guide || !PlayerData::Instance().GetUIGuideState(UIGuideType::LevelInfoGuide)) return;
    const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
    // Level 2 points at Start; level 4, the tutorial's last step, lets the lent hero show through.
    if (challenge == 2) guide->ShowStep(UIGuideType::LevelInfoGuide, TutorialGuide::Look{});
    if (challenge == 4)
        guide->ShowStep(UIGuideType::LevelInfoGuide, TutorialGuide::Look{kGuideBubble, kGuideBackdropLayer});
}

void LevelInfoControllor::Hide() {
    UIBoxBase::Hide();
    if (carousel) carousel->HideAll();
    // The side panels wait off screen for the next slide in.
    if (LeftContent) LeftContent->SetLocalPosition(engine::Vec3(kLeftContentX - kPanelOffScreen, 0.f, 0.f));
    if (RightContent)
        RightContent->SetLocalPosition(engine::Vec3(kRightContentX + kPanelOffScreen, 0.f, 0.f));
    node()->SetActive(false);
    node()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::LevelInfo);
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
}

void LevelInfoControllor::Back() {
    BackOnClick();
}

void LevelInfoControllor::BackOnClick() {
    // During the icon's flight a back press is ignored, since the race would still be loaded after
    // the box was hidden.
    if (starting_) return;
    Play(Sound::CloseBtClick);
    Hide();
}

void LevelInfoControllor::ZaohuanOnClick() {
    Play(Sound::ButtonClick);
    const int front = FrontModelId();
    // Only a hero at level 0 passes. Owned heroes are not upgraded from this button.
    if (front == 0 || IDTool::GetModelLevel(front) != 0) return;
    // Paid in the currency the model table names; refused (nothing changes) when not covered.
    ToolController::UpgradeModelEvent(front);
}

// All four conditions must hold. On level 5, three fails with a play count of 5 qualify; two fails
// do not, nor does a play count of 6, nor any level outside 3 to 10.
bool LevelInfoControllor::TestDriveDue(int level) {
    PlayerData& profile = PlayerData::Instance();
    return profile.GetEachLevelFailCount() > kTestDriveFails && level >= kTestDriveFirstLevel &&
           level <= kTestDriveLastLevel && profile.GetLevePlayCount() <= level;
}

// Every check that can refuse the start comes before the Strength is taken, so a refused press
// costs nothing.
void LevelInfoControllor::StartOnClick() {
    if (starting_) return;
    Play(Sound::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    const int front = FrontModelId();
    if (front == 0) return;
    // A hero the player does not own is offered for summoning instead of raced.
    if (IDTool::GetModelLevel(front) == 0) {
        if (KestranZhaohuanControllor* summon = KestranZhaohuanControllor::Instance) summon->InitData(front);
        if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(UISceneModuleType::KestranZhaohuan);
        return;
    }
    if (profile.GetItemNum(Item::Strength) < 1) return;
    if (!LoadingPage::Instance) {
        engine::Log::Error("LevelInfo: no loading screen to start the race through; nothing is spent");
        return;
    }
    profile.ReduceItemNum(Item::Strength, 1);
    profile.SetSelectedLevel(levelId);
    profile.SetGameMode(PlayerData::GameMode::Level);
    if (OnClickParticle) OnClickParticle->Play();
    const bool testDrive = TestDriveDue(levelId) && carousel && carousel->modelCount > kLoanSlot;
    // While a test drive is already marked, the stored own hero is kept, because the hero in front
    // may by then be the lent one.
    if (testDrive) {
        // The player's own hero comes back once the race is left (the loading screen's landing).
        if (!GlobalConst::IsTestDrive) GlobalConst::TestDriveOwnModel = front;
        // The lent hero is put into its slot first and then brought to the front, so FrontModelId
        // returns the lent id when the profile's selected model is set below.
        carousel->SetEntry(kLoanSlot, kLoanModelId);
        carousel->SetModelIndex(kLoanSlot);
    }
    // Written only now because the block above still needs the value from the previous start.
    GlobalConst::IsTestDrive = testDrive;
    if (!testDrive) GlobalConst::TestDriveOwnModel = 0;
    profile.SetSelectedModel(FrontModelId());
    // From here on Start and Back do nothing until Show or the fallback in LoadRace clears the
    // flag.
    starting_ = true;
    SetInputBlocked(true);
    if (!IconImageTran) {
        LoadRace();
        return;
    }
    IconImageTran->SetActive(true);
    // The resting pose is read before the icon is moved to its start, as it is the target of both
    // tweens. The finished flight leaves the icon where the template put it, ready for the next
    // start.
    const engine::Vec3 restPos = IconImageTran->localPosition();
    const engine::Vec3 restScale = IconImageTran->localScale();
    IconImageTran->SetLocalPosition(kIconFlyFrom);
    IconImageTran->SetLocalScale(engine::Vec3(1.f));
    engine::Tweens::Scale(IconImageTran, restScale, kIconFlySeconds).SetEase(engine::Ease::Linear);
    // Both tweens last kIconFlySeconds; the race is loaded on the completion of this one, so
    // cancelling it would also cancel the start.
    engine::Tweens::MoveLocal(IconImageTran, restPos, kIconFlySeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("LevelInfoIconFly")
        .OnComplete([this] { LoadRace(); });
}

void LevelInfoControllor::SetInputBlocked(bool blocked) {
    if (EventMask) EventMask->SetActive(blocked);
    // Unblocking only removes the sheet. The back key and the event layer are switched off below
    // but not switched on again here; LoadRace restores them itself when it gives the box back.
    if (!blocked) return;
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = false;
    if (EventLayerController* layers = EventLayerController::Instance)
        layers->SetEventLayer(EventLayer::Nothing);
}

void LevelInfoControllor::LoadRace() {
    // Set before LoadScene is called, and put back to UIScene below if there is no loading screen.
    GlobalConst::SceneName = SceneType::GameScene;
    if (LoadingPage* loading = LoadingPage::Instance) {
        loading->LoadScene();
        return;
    }
    // Without a loading screen there is no race to go to: give the box back to the player.
    engine::Log::Error("LevelInfo: no loading screen to start the race through");
    GlobalConst::SceneName = SceneType::UIScene;
    // Undoes the block in full: the flag, the sheet, the icon, the back key and the event layer,
    // so that the buttons respond again.
    starting_ = false;
    SetInputBlocked(false);
    if (IconImageTran) IconImageTran->SetActive(false);
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = true;
    if (EventLayerController* layers = EventLayerController::Instance)
        layers->SetEventLayer(UISceneModuleType::LevelInfo);
}

}  // namespace game
