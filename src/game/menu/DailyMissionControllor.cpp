/*
 * Decides which missions today's slots hold and keeps the rows and the main menu's badge in step
 * with them. Init and InitData compare the stored day with the wall clock, then draw a new set or
 * load the stored one into the checker's CurMissionId. ShowRows passes those ids to the rows by
 * slot, and is the common way back after a claim or a profile change. Show repeats the day check
 * before it redraws.
 */
#include "game/menu/DailyMissionControllor.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Tweens.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UIButton.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/DailyMissionItem.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/PlayerData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using T = UISceneModuleType;

namespace {

// Year, month and day of a moment in local time, as one comparable number.
int LocalDay(std::time_t when) {
    // tm_year counts from 1900 and tm_mon from 0, so the fields 100, 2 and 5 give 2000 * 10000 + 3
    // * 100 + 5 = 20000305. A later day gives a larger number, which lets CompareDay order days
    // with plain integer comparison.
    std::tm local{};
    localtime_r(&when, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The result points into the checker's own list, so use it at once and do not keep it across a
// change of that list. An id the table lacks gives null.
const DailyMissionDataStruct* FindMission(int id) {
    const auto& list = DailyMissionCheckManager::Instance().missionList;
    auto it =
        std::find_if(list.begin(), list.end(), [id](const DailyMissionDataStruct& m) { return m.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void DailyMissionControllor::Awake() {
    Instance = this;
}

void DailyMissionControllor::OnDestroy() {
    // A box that has since taken over Instance must not be cleared by an older one going away.
    if (Instance == this) Instance = nullptr;
    // The profile outlives the menu scene and does not drop this listener at a scene change: a
    // change made during the race must not call into this box once it is gone.
    if (stateHandle_ != 0) PlayerData::Instance().DailyMissionStateChangeEvent.Remove(stateHandle_);
    stateHandle_ = 0;
}

// Calendar days are compared, not elapsed hours: two minutes across local midnight already make a
// NewDay. Text that cannot be parsed is kept apart from an empty value so that InitData can log
// it, though both lead to a fresh set.
DailyMissionControllor::Day DailyMissionControllor::CompareDay(const std::string& stored, std::time_t now) {
    if (stored.empty()) return Day::NewDay;
    const std::optional<std::time_t> when = DateTimeText::Parse(stored);
    if (!when) return Day::Unreadable;
    const int day = LocalDay(*when);
    const int today = LocalDay(now);
    if (day == today) return Day::Today;
    return day > today ? Day::Future : Day::NewDay;
}

void DailyMissionControllor::Init() {
    Instance = this;
    // The checker comes first because InitData draws from it or loads into it, and the rows can be
    // filled only once CurMissionId holds the day's set.
    DailyMissionCheckManager::Instance().Init();
    InitData();
    // A repeated Init keeps the rows it has; spawning again would stack a second set on the first.
    if (ItemContainer && world() && itemList.empty()) {
        engine::SpawnPool& pool = world()->pools().Get(kItemPool);
        for (int slot = 0; slot < DailyMissionCheckManager::Instance().dailyMissionCount; ++slot) {
            engine::Node* n = pool.Spawn(kItemTemplate, ItemContainer);
            auto* item = n ? n->GetComponent<DailyMissionItem>() : nullptr;
            if (!item) {
                engine::Log::Error(std::string("DailyMission: no \"") + kItemTemplate +
                                   "\" template to make rows");
                // Rows made so far stay in itemList, and the rest of the class works with however
                // many there are.
                break;
            }
            n->SetName(std::string(kItemTemplate) + std::to_string(slot + 1));
            if (item->goGetButton)
                item->goGetButton->SetName(std::string(kGetButtonName) + std::to_string(slot + 1));
            n->SetActive(true);
            n->SetLocalScale(engine::Vec3(1.f));
            n->SetLocalPosition(engine::Vec3(0.f, kFirstRowY - ItemHeight * static_cast<float>(slot), 0.f));
            n->SetLayerRecursively(node()->layer());
            itemList.push_back(item);
        }
    }
    ShowRows();
    // A handle of 0 means not subscribed, so calling Init again adds no second listener. The ids
    // sent with the event are ignored: ShowRows reads the whole set from the checker.
    if (stateHandle_ == 0)
        stateHandle_ = PlayerData::Instance().DailyMissionStateChangeEvent.Add(
            [this](const std::vector<int>&) { ShowRows(); });
    UIBoxBase::Init();
}

void DailyMissionControllor::InitData() {
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    PlayerData& profile = PlayerData::Instance();
    const std::string stored = profile.GetDailyMissionDateTime();
    const Day day = CompareDay(stored, static_cast<std::time_t>(engine::WallClock::Now()));
    if (day == Day::Unreadable)
        engine::Log::Warning(
            "DailyMission: the stored day \"" + stored +
            "\" cannot be read; it counts as no day drawn, so today's missions start afresh");
    if (day == Day::Future)
        engine::Log::Warning("DailyMission: the stored day \"" + stored +
                             "\" is after today (the clock was put back); today's missions stay as they are");
    if (day == Day::NewDay || day == Day::Unreadable) {
        // The new ids and the day go into the profile together. The next CompareDay then answers
        // Today, and the branch below loads this set instead of drawing another.
        checker.CurMissionId = checker.GetRandomId();
        profile.SetDailyMissionCurMissionId(checker.CurMissionId);
        profile.SetDailyMissionDateTime(DateTimeText::Now());
        checker.RreshNum();
        return;
    }
    // Reached for Today and Future only. The stored set has to be loaded before its size can be
    // checked.
    checker.LoadNum();
    if (static_cast<int>(checker.CurMissionId.size()) != checker.dailyMissionCount) {
        // A damaged profile: today's slots start again from the first missions, progress kept.
        engine::Log::Warning("DailyMission: the profile holds " +
                             std::to_string(checker.CurMissionId.size()) +
                             " of today's missions instead of " + std::to_string(checker.dailyMissionCount) +
                             "; the day's first missions are shown");
        // The stored day is left alone here: it is already today, or a later day that must keep
        // blocking a new draw.
        checker.CurMissionId = checker.GetRandomId();
        profile.SetDailyMissionCurMissionId(checker.CurMissionId);
    }
}

void DailyMissionControllor::ShowRows() {
    const std::vector<int>& ids = DailyMissionCheckManager::Instance().CurMissionId;
    for (size_t slot = 0; slot < itemList.size(); ++slot) {
        // A slot beyond the stored ids asks for mission 0. When the table has no mission for an
        // id, the row is still updated and shows as Lock instead of keeping its previous mission.
        const int id = slot < ids.size() ? ids[slot] : 0;
        if (!FindMission(id))
            engine::Log::Warning("DailyMission: today's mission " + std::to_string(id) +
                                 " is not in the table");
        itemList[slot]->SetData(id);
    }
    SetTaskCount();
}

// Counts from the checker's ids, not from the rows, so the badge does not depend on how many rows
// could be built or when they were last drawn.
int DailyMissionControllor::CanGetCount() const {
    int count = 0;
    for (int id : DailyMissionCheckManager::Instance().CurMissionId) {
        const DailyMissionDataStruct* m = FindMission(id);
        if (m && DailyMissionItem::StateOf(*m) == DailyMissionItem::State::CanGet) ++count;
    }
    return count;
}

float DailyMissionControllor::ClaimAnimationSeconds() const {
    // Without the animation there is nothing to wait for, and a lock of 0 seconds still covers the
    // frame of the press.
    return QualitySetting::IsHighQuality() ? kChangeSeconds : 0.f;
}

void DailyMissionControllor::SetTaskCount() const {
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->SetTaskCount(CanGetCount());
}

void DailyMissionControllor::Show() {
    // A game left open over midnight gets the new day's missions when the box opens.
    const Day day = CompareDay(PlayerData::Instance().GetDailyMissionDateTime(),
                               static_cast<std::time_t>(engine::WallClock::Now()));
    if (day == Day::NewDay || day == Day::Unreadable) InitData();
    // Closing the box during a row's turn-over can leave that row squashed, as the animation
    // starts at a height of 0.05. Each row is put back to full size before it is seen again.
    for (DailyMissionItem* item : itemList) {
        engine::Tweens::KillTweensOf(item->node());
        item->node()->SetLocalScale(engine::Vec3(1.f));
    }
    ShowRows();
    UIBoxBase::Show();
    // Showing the box twice within the delay must leave one pending call, not two.
    CancelInvoke("FocusFirstToClaim");
    Invoke("FocusFirstToClaim", kFocusDelay, [this] { FocusFirstToClaim(); });
}

void DailyMissionControllor::FocusFirstToClaim() {
    PublicSceneObject* input = PublicSceneObject::Existing();
    UIManager* boxes = UIManager::Instance;
    // The delay leaves time for another box to open on top, so the current box is checked again
    // here. Focus is moved only if something already has it; it is never started from nothing.
    if (!input || !boxes || boxes->curBoxType != T::DailyMission || !input->focusPoint.curFocusItem) return;
    for (DailyMissionItem* item : itemList) {
        if (item->state != DailyMissionItem::State::CanGet || !item->goGetButton) continue;
        if (auto* button = item->goGetButton->GetComponent<engine::UIButton>()) {
            input->focusPoint.SetCurrentFocusItem(button);
            return;
        }
    }
}

void DailyMissionControllor::Hide() {
    // A focus move still pending from Show is dropped before the box closes.
    CancelInvoke("FocusFirstToClaim");
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(T::DailyMission);
}

void DailyMissionControllor::Back() {
    raceboxes::Play(Sound::ButtonClick);
    Hide();
}

void DailyMissionControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

}  // namespace game
