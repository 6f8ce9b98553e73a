#include "game/menu/LevelInfoControllor.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameLevelData.h"
#include "game/data/LevelData.h"
#include "game/data/MissionData.h"
#include "game/data/ModelData.h"
#include "game/data/RewardData.h"
#include "game/flow/LoadingPage.h"
#include "game/menu/TaskItem.h"
#include "game/profile/PlayerData.h"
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

constexpr int kSlots = 3;
// The level icon starts its flight here, at scale 1.
const engine::Vec3 kIconFlyFrom{-552.f, 355.f, 0.f};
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
    if (modelChangeHandle_ != 0) PlayerData::Instance().UpdateModelChangeEvent.Remove(modelChangeHandle_);
}

void LevelInfoControllor::Init() {
    Instance = this;
    BuildModelStates();
    modelIndex = 0;
    modelChangeHandle_ =
        PlayerData::Instance().UpdateModelChangeEvent.Add([this](int modelId) { UpgradeModel(modelId); });
    if (EventMask) EventMask->SetActive(false);
    if (IconImageTran) IconImageTran->SetActive(false);
    // The flying icon and the blocking sheet draw over the rest of the box.
    const auto* rootPanel = GetComponent<engine::UIPanel>();
    if (engine::Node* top = node()->Find("StartLayer")) {
        if (auto* panel = top->GetComponent<engine::UIPanel>())
            panel->sortingOrder = (rootPanel ? rootPanel->sortingOrder : 0) + 1;
    }
    UIBoxBase::Init();
}

void LevelInfoControllor::BuildModelStates() {
    PlayerData& profile = PlayerData::Instance();
    const std::vector<int> owned = profile.GetModelState();
    modelCount = std::max(0, ModelData::Instance().GetUseModelDataCount());
    modelAllStateIds.assign(static_cast<size_t>(modelCount), 0);
    for (int t = 1; t <= modelCount; ++t) {
        int id = t * 100;
        for (int state : owned) {
            if (state / 100 == t) {
                id = state;
                break;
            }
        }
        modelAllStateIds[static_cast<size_t>(t - 1)] = id;
    }
    // The tutorial lends the fifth hero on level 4.
    if (GlobalConst::LeftRoleGuideEnabled() && modelCount >= 5) modelAllStateIds[4] = kLoanModelId;
}

std::string LevelInfoControllor::MissionText(const std::string& desc, int number) {
    std::string text = desc;
    const size_t at = text.find('N');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(number));
    return text;
}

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
    levelId = level;
    if (LevelText) LevelText->SetText("Race " + std::to_string(level));
    const LevelData& levels = LevelData::Instance();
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
        icon->node()->parent()->SetActive(hasDrop);
        if (hasDrop) icon->spriteName = rewards.GetIconName(drops[static_cast<size_t>(i)]);
    }
    if (IconImageTran) {
        if (auto* icon = IconImageTran->GetComponent<engine::UISprite>())
            icon->spriteName = levels.GetLevelIcon(level);
    }
}

int LevelInfoControllor::FrontModelId() const {
    if (modelAllStateIds.empty()) return 0;
    const int index = std::clamp(modelIndex, 0, static_cast<int>(modelAllStateIds.size()) - 1);
    return modelAllStateIds[static_cast<size_t>(index)];
}

void LevelInfoControllor::SetModelIndex(int index) {
    if (modelCount <= 0) {
        modelIndex = 0;
        return;
    }
    if (index < 0 || index >= modelCount) {
        engine::Log::Warning("LevelInfo: hero position " + std::to_string(index) + " is outside 0 … " +
                             std::to_string(modelCount - 1) + "; the nearest is shown");
        index = std::clamp(index, 0, modelCount - 1);
    }
    modelIndex = index;
    if (node()->activeInHierarchy()) {
        RefreshCarousel(false);
        SetButtonData();
    }
}

void LevelInfoControllor::TurnToLeft() {
    Play(Sound::ButtonClick);
    if (modelCount <= 0) return;
    modelIndex = modelIndex <= 0 ? modelCount - 1 : modelIndex - 1;
    RefreshCarousel(true);
    SetButtonData();
}

void LevelInfoControllor::TurnToRight() {
    Play(Sound::ButtonClick);
    if (modelCount <= 0) return;
    modelIndex = modelIndex >= modelCount - 1 ? 0 : modelIndex + 1;
    RefreshCarousel(true);
    SetButtonData();
}

void LevelInfoControllor::RefreshCarousel(bool /*dropIn*/) {}

void LevelInfoControllor::UpgradeModel(int modelId) {
    const int type = modelId / 100;
    if (type < 1 || type > static_cast<int>(modelAllStateIds.size())) return;
    modelAllStateIds[static_cast<size_t>(type - 1)] = modelId;
    SetButtonData();
}

void LevelInfoControllor::SetButtonData() {
    const int id = FrontModelId();
    modelLevel = id % 100;
    modelType = id / 100;
    const ModelData& models = ModelData::Instance();
    const int price = models.GetZhaohuanCost(ModelData::GetValidId(id));
    upgradeCount = price;
    upgradeType = models.GetZhaohuanCostType(ModelData::GetValidId(id)) == Item::Jewel ? "Jewel" : "Coin";
    if (CoinTypeGO) CoinTypeGO->SetActive(upgradeType == "Coin");
    if (JewelTypeGO) JewelTypeGO->SetActive(upgradeType == "Jewel");
    if (CoinTypeCostCountText) CoinTypeCostCountText->SetText(std::to_string(price));
    if (JewelTypeCostCountText) JewelTypeCostCountText->SetText(std::to_string(price));
    SetUpgradeCount();
    if (goZaohuanButton) goZaohuanButton->SetActive(modelLevel == 0);
}

void LevelInfoControllor::SetUpgradeCount() {}

void LevelInfoControllor::Show() {
    UIBoxBase::Show();
    node()->SetLocalPosition(GlobalConst::ShowPos);
    starting_ = false;
    SetInputBlocked(false);
    if (IconImageTran) IconImageTran->SetActive(false);
    const int challenge = PlayerData::Instance().GetCurrentChallengeLevel();
    const bool atOnce =
        !QualitySetting::IsHighQuality() || challenge == 1 || challenge == 2 || challenge == 4;
    auto slide = [atOnce](engine::Node* panel, float x) {
        if (!panel) return;
        engine::Vec3 to = panel->localPosition();
        to.x = x;
        engine::Tweens::KillTweensOf(panel);
        if (atOnce) {
            panel->SetLocalPosition(to);
        } else {
            engine::Tweens::MoveLocal(panel, to, GlobalConst::PlayTime).SetEase(engine::Ease::OutBack);
        }
    };
    slide(LeftContent, kLeftContentX);
    slide(RightContent, kRightContentX);
    RefreshCarousel(false);
    SetButtonData();
}

void LevelInfoControllor::Hide() {
    UIBoxBase::Hide();
    // The side panels wait off screen for the next slide in.
    if (LeftContent) LeftContent->SetLocalPosition(engine::Vec3(kLeftContentX - kPanelOffScreen, 0.f, 0.f));
    if (RightContent)
        RightContent->SetLocalPosition(engine::Vec3(kRightContentX + kPanelOffScreen, 0.f, 0.f));
    node()->SetActive(false);
    node()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::LevelInfo);
}

void LevelInfoControllor::Back() {
    BackOnClick();
}

void LevelInfoControllor::BackOnClick() {
    if (starting_) return;
    Play(Sound::CloseBtClick);
    Hide();
}

void LevelInfoControllor::ZaohuanOnClick() {
    Play(Sound::ButtonClick);
    if (modelLevel != 0) return;
    PlayerData& profile = PlayerData::Instance();
    const Item currency = upgradeType == "Jewel" ? Item::Jewel : Item::Coin;
    if (profile.GetItemNum(currency) < upgradeCount) return;
    profile.ReduceItemNum(currency, upgradeCount);
    profile.UpdateModelState(FrontModelId() + 1);
}

void LevelInfoControllor::StartOnClick() {
    if (starting_) return;
    Play(Sound::ButtonClick);
    PlayerData& profile = PlayerData::Instance();
    const int front = FrontModelId();
    if (front % 100 == 0) return;
    if (profile.GetItemNum(Item::Strength) < 1) return;
    profile.ReduceItemNum(Item::Strength, 1);
    profile.SetSelectedLevel(levelId);
    profile.SetGameMode(PlayerData::GameMode::Level);
    if (OnClickParticle) OnClickParticle->Play();
    const bool testDrive = profile.GetEachLevelFailCount() > kTestDriveFails &&
                           levelId >= kTestDriveFirstLevel && levelId <= kTestDriveLastLevel &&
                           profile.GetLevePlayCount() <= levelId && modelCount >= 5;
    if (testDrive) {
        GlobalConst::TestDriveOwnModel = front;
        modelIndex = modelCount - 1;
        modelAllStateIds[4] = kLoanModelId;
    }
    GlobalConst::IsTestDrive = testDrive;
    profile.SetSelectedModel(FrontModelId());
    starting_ = true;
    SetInputBlocked(true);
    if (!IconImageTran) {
        LoadRace();
        return;
    }
    IconImageTran->SetActive(true);
    const engine::Vec3 restPos = IconImageTran->localPosition();
    const engine::Vec3 restScale = IconImageTran->localScale();
    IconImageTran->SetLocalPosition(kIconFlyFrom);
    IconImageTran->SetLocalScale(engine::Vec3(1.f));
    engine::Tweens::Scale(IconImageTran, restScale, kIconFlySeconds).SetEase(engine::Ease::Linear);
    engine::Tweens::MoveLocal(IconImageTran, restPos, kIconFlySeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("LevelInfoIconFly")
        .OnComplete([this] { LoadRace(); });
}

void LevelInfoControllor::SetInputBlocked(bool blocked) {
    if (EventMask) EventMask->SetActive(blocked);
    if (!blocked) return;
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = false;
    if (EventLayerController* layers = EventLayerController::Instance)
        layers->SetEventLayer(EventLayer::Nothing);
}

void LevelInfoControllor::LoadRace() {
    GlobalConst::SceneName = SceneType::GameScene;
    if (LoadingPage* loading = LoadingPage::Instance) {
        loading->LoadScene();
    } else {
        engine::Log::Error("LevelInfo: no loading screen to start the race through");
    }
}

}  // namespace game
