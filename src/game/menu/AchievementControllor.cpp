/*
 * Fills the achievement box with one row per chain, keeps the rows sorted and tells the main menu
 * how many can be claimed. Init loads the progress first, then InitData takes the rows from a pool
 * and RefreshItems puts them in place. Progress reports, claims and opening the box all go through
 * RefreshItems: the rows read the profile again, Arrange sorts them by the state just read, and
 * the menu's counter follows. itemList stays in chain order throughout; a row's place on screen is
 * kept in its order field.
 */
#include "game/menu/AchievementControllor.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/AchievementItem.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/MenuBoxKit.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using T = UISceneModuleType;

void AchievementControllor::Awake() {
    Instance = this;
    AchievementDisplay::Current = this;
}

// Another box may have taken over either pointer since, so each is cleared only while it still
// names this one.
void AchievementControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (AchievementDisplay::Current == this) AchievementDisplay::Current = nullptr;
}

void AchievementControllor::Init() {
    Instance = this;
    AchievementDisplay::Current = this;
    // Every menu-scene load reads the progress afresh (and makes it for a new player).
    AchievementCheckManager::Instance().Init();
    InitData();
    RefreshItems(false);
    if (scroll) menubox::OrderListAbove(*this, scroll->GetComponent<engine::UIPanel>());
    UIBoxBase::Init();
}

void AchievementControllor::InitData() {
    // A filled list means the rows exist already, so a second Init does not double them.
    if (!ItemContainer || !world() || !itemList.empty()) return;
    // One row per chain the profile tracks (fewer only when the achievement table is short).
    const int chains = std::min(AchievementCheckManager::AchievementCount,
                                static_cast<int>(AchievementCheckManager::Instance().AchievementIds.size()));
    if (chains < AchievementCheckManager::AchievementCount)
        engine::Log::Warning("Achievement: " + std::to_string(chains) + " chains to show instead of " +
                             std::to_string(AchievementCheckManager::AchievementCount));
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    for (int k = 0; k < chains; ++k) {
        engine::Node* n = pool.Spawn(kItemTemplate, ItemContainer);
        auto* item = n ? n->GetComponent<AchievementItem>() : nullptr;
        if (!item) {
            engine::Log::Error(std::string("Achievement: no \"") + kItemTemplate +
                               "\" template to make rows");
            // Rows made before the failure stay in the list; with none at all, the sorting and
            // counting simply run over an empty list.
            return;
        }
        n->SetName(std::string(kItemTemplate) + std::to_string(k + 1));
        // Scripts and tests tell the claim buttons apart by name.
        if (item->goGetButton)
            item->goGetButton->SetName(std::string(kGetButtonName) + std::to_string(k + 1));
        // Activity, scale and layer are set outright, so a row does not depend on the state in
        // which the pool hands it over.
        n->SetActive(true);
        n->SetLocalScale(engine::Vec3(1.f));
        n->SetLayerRecursively(node()->layer());
        item->order = k;
        // With 158 for the top row and a step of 108, chain 0 starts at y 158, chain 1 at 50 and
        // chain 2 at -58.
        n->SetLocalPosition(engine::Vec3(0.f, kFirstRowY - ItemHeight * static_cast<float>(k), 0.f));
        item->Init(k);
        itemList.push_back(item);
    }
}

// The state's enum values are the sort key, NowGet (1) before BeforeGet (2) before AfterGet (3). A
// claimable level 3 therefore stands above an unfinished level 1, and the id settles what is left.
bool AchievementControllor::CompareAchievementItem(const AchievementItem* a, const AchievementItem* b) {
    if (a->state != b->state) return static_cast<int>(a->state) < static_cast<int>(b->state);
    if (a->level != b->level) return a->level < b->level;
    return a->id < b->id;
}

int AchievementControllor::NowGetCount() const {
    return static_cast<int>(std::count_if(itemList.begin(), itemList.end(), [](const AchievementItem* item) {
        return item->state == AchievementItem::GetState::NowGet;
    }));
}

// Must agree with the slide in Arrange: where rows jump to their places there is nothing to wait
// for, so the lock has no length.
float AchievementControllor::ClaimAnimationSeconds() const {
    return QualitySetting::IsHighQuality() ? kMoveSeconds : 0.f;
}

void AchievementControllor::RefreshItems(bool animate) {
    for (AchievementItem* item : itemList) item->InitData();
    // The slide needs all three: a caller that wants it, a high-quality device and a box that is
    // active. Otherwise the rows are placed at once.
    Arrange(animate && QualitySetting::IsHighQuality() && node()->activeInHierarchy());
    SetAchievementCount();
}

void AchievementControllor::Arrange(bool animate) {
    // A copy is sorted, because itemList has to stay in chain order.
    std::vector<AchievementItem*> sorted = itemList;
    std::stable_sort(sorted.begin(), sorted.end(), CompareAchievementItem);
    for (size_t i = 0; i < sorted.size(); ++i) {
        AchievementItem* item = sorted[i];
        // Compared before order is overwritten. A second refresh during a slide finds the order
        // unchanged and leaves the running tween alone.
        const bool moved = item->order != static_cast<int>(i);
        item->order = static_cast<int>(i);
        const engine::Vec3 place(0.f, kFirstRowY - ItemHeight * static_cast<float>(i), 0.f);
        engine::Node* row = item->node();
        if (!animate) {
            // An unfinished slide would go on moving the row away from the place set here.
            engine::Tweens::KillTweensOf(row);
            row->SetLocalPosition(place);
        } else if (moved) {
            engine::Tweens::KillTweensOf(row);
            engine::Tweens::MoveLocal(row, place, kMoveSeconds).SetEase(engine::Ease::OutBack);
        }
    }
}

void AchievementControllor::SetAchievementCount() const {
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance)
        menu->SetAchievementCount(NowGetCount());
}

void AchievementControllor::AchievementProgressChanged() {
    // Progress reported while the race scene loads is seen at the next menu load.
    if (GlobalConst::SceneName != SceneType::UIScene) return;
    RefreshItems(true);
}

void AchievementControllor::Show() {
    RefreshItems(false);
    // The list opens at its top.
    if (ItemContainer) ItemContainer->SetLocalPosition(engine::Vec3(0.f));
    UIBoxBase::Show();
    // Reopening the box within the delay starts the wait afresh instead of leaving two calls
    // pending.
    CancelInvoke("FocusTopRow");
    Invoke("FocusTopRow", kFocusDelay, [this] { FocusTopRow(); });
}

void AchievementControllor::FocusTopRow() {
    // Once the focus has found this box's buttons, it starts on the row to claim, when there is one.
    PublicSceneObject* input = PublicSceneObject::Existing();
    UIManager* boxes = UIManager::Instance;
    // By the time the delay is over another box may be current, or the focus may not have settled
    // on anything yet; in both cases it is left where it is.
    if (!input || !boxes || boxes->curBoxType != T::Achievement || !input->focusPoint.curFocusItem) return;
    for (AchievementItem* item : itemList) {
        // The rows are stored by chain, so the top one is found by its order, not by its index in
        // the list.
        if (item->order != 0 || item->state != AchievementItem::GetState::NowGet || !item->goGetButton)
            continue;
        if (auto* button = item->goGetButton->GetComponent<engine::UIButton>())
            input->focusPoint.SetCurrentFocusItem(button);
    }
}

void AchievementControllor::Hide() {
    CancelInvoke("FocusTopRow");
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(T::Achievement);
}

void AchievementControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void AchievementControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

}  // namespace game
