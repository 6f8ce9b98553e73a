/*
 * Fills the box with one pooled row per table row and keeps the count of claimable rows behind the
 * activity list's red dot. Init resets that count, then each claimable row reports back through
 * Instance and SetTipCount, and a later claim takes one off again.
 */
#include "game/activities/LuckyNumbersController.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/LuckyNumbersItem.h"
#include "game/data/LuckyNumbersData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// The activity list's entry this box's red dot belongs to.
constexpr int kListPosition = 1;

bool SwitchedOn() {
    const PlatformSetting* platform = PlatformSetting::Instance();
    return platform && platform->isOpenLuckyNumbersActivity;
}

}  // namespace

void LuckyNumbersController::Awake() {
    Instance = this;
}

void LuckyNumbersController::OnDestroy() {
    // Another box may have taken Instance over by now, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

void LuckyNumbersController::Init() {
    Instance = this;
    // The reset must come before the rows are filled, because each claimable row adds one to this
    // count.
    SetTipCount(0);
    if (!SwitchedOn()) return;
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    const int rows = LuckyNumbersData::Instance().GetDataRow();
    for (int i = 1; i <= rows; ++i) {
        engine::Node* n = pool.Spawn(kItemTemplate, contentTran ? contentTran : node());
        auto* item = n ? n->GetComponent<LuckyNumbersItem>() : nullptr;
        if (!item) continue;
        n->SetName(std::string(kItemTemplate) + std::to_string(i));
        // Ids start at 1 but offsets at 0: with a spacing of 85, rows 1, 2 and 3 sit at y 0, -85
        // and -170.
        n->SetLocalPosition(engine::Vec3(0.f, -ySpacing * static_cast<float>(i - 1), 0.f));
        n->SetLayerRecursively(node()->layer());
        item->Init(i);
    }
    UIBoxBase::Init();
}

void LuckyNumbersController::SetTipCount(int count) {
    _tipCount = SwitchedOn() ? std::max(0, count) : 0;
    if (ActivityControllor* list = ActivityControllor::Instance)
        list->SetItemTip(kListPosition, _tipCount >= 1);
}

void LuckyNumbersController::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::LuckyNumbers);
}

void LuckyNumbersController::Back() {
    Close();
}

void LuckyNumbersController::Close() {
    Hide();
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
}

}  // namespace game
