/*
 * Builds the rows of the level-clearance box and keeps the number of claimable ones. On the first
 * Init with the activity on, the target levels are copied from the table into the profile; later
 * runs keep that stored set. Each spawned row then works out its own state and reports back
 * through Instance and SetTipCount, which also updates the dot on the activity list's entry.
 * Instance and the zeroed count must therefore be in place before the first row is initialised.
 */
#include "game/activities/ClearanceRedPaper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ClearanceRedPaperItem.h"
#include "game/data/ClearanceRedPaperData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// The activity list's entry this box's red dot belongs to.
constexpr int kListPosition = 4;

// Missing platform settings count as switched off.
bool SwitchedOn() {
    const PlatformSetting* platform = PlatformSetting::Instance();
    return platform && platform->isOpenClearanceRedPaper;
}

}  // namespace

void ClearanceRedPaper::Awake() {
    Instance = this;
}

void ClearanceRedPaper::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ClearanceRedPaper::InitData() {
    PlayerData& profile = PlayerData::Instance();
    // Stored targets are left alone even if the table has changed since, because progress is kept
    // by position in that list.
    if (profile.GetClearanceRedInit()) return;
    std::vector<int> ids;
    for (int i = 1; i <= itemCount; ++i)
        ids.push_back(ClearanceRedPaperData::Instance().GetTargetLevelValue(i));
    profile.SetClearanceRedIds(ids);
    // Three parallel lists share one position per target: the level, whether it is claimable and
    // whether it has been claimed.
    profile.SetClearanceRedState(std::vector<int>(itemCount, 0));
    profile.SetClearanceRedAlreadyIsGet(std::vector<int>(itemCount, 0));
    // Set last, once the three lists are written.
    profile.SetClearanceRedInit(true);
}

void ClearanceRedPaper::Init() {
    Instance = this;
    // Must come before the rows, as each claimable row adds 1 during its Init.
    SetTipCount(0);
    if (!SwitchedOn()) return;
    InitData();
    // The list's clipping window draws over the box's own panel.
    auto* clip = scroll ? scroll->GetComponent<engine::UIPanel>() : nullptr;
    if (auto* own = GetComponent<engine::UIPanel>(); clip && own) clip->sortingOrder = own->sortingOrder + 1;
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    for (int i = 0; i < itemCount; ++i) {
        engine::Node* n = pool.Spawn(kItemTemplate, ItemContainer ? ItemContainer : node());
        auto* item = n ? n->GetComponent<ClearanceRedPaperItem>() : nullptr;
        if (!item) continue;
        n->SetName("ClearanceRePaperItem" + std::to_string(i));
        // Rows run downwards: with posY 134 and a spacing of 110 they sit at 134, 24, -86, -196
        // and -306.
        n->SetLocalPosition(engine::Vec3(0.f, posY - ItemLength * static_cast<float>(i), 0.f));
        n->SetLocalScale(engine::Vec3(1.f));
        n->SetLayerRecursively(node()->layer());
        itemTran = n;
        itemScript = item;
        // Table rows count from 1 while the loop counts from 0.
        item->Init(i + 1);
    }
    UIBoxBase::Init();
}

void ClearanceRedPaper::SetTipCount(int count) {
    // Rows pass in the old count plus their change, so a negative sum is cut to 0 here.
    _tipCount = SwitchedOn() ? std::max(0, count) : 0;
    if (ActivityControllor* list = ActivityControllor::Instance)
        list->SetItemTip(kListPosition, _tipCount >= 1);
}

void ClearanceRedPaper::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::ClearanceRedPaper);
}

void ClearanceRedPaper::Back() {
    Close();
}

void ClearanceRedPaper::Close() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
