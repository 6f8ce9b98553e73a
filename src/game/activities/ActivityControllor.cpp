/*
 * Keeps the menu's activity list and its red dots. Init binds the entries found under the
 * container, and Show refreshes their go buttons and reports the selected level. Two kinds of dot
 * pass through here: claimable rewards add up in one count that drives the main menu's dot, while
 * an entry's own dot is set by list position. Init sets the count to 0, so it has to run before
 * the activity boxes push their rewards, or those would be lost.
 */
#include "game/activities/ActivityControllor.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "game/activities/ActivityItem.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/profile/PlayerData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void ActivityControllor::Awake() {
    Instance = this;
}

void ActivityControllor::OnDestroy() {
    // Another list may have registered itself by now; its pointer must survive this one's end.
    if (Instance == this) Instance = nullptr;
}

void ActivityControllor::Init() {
    Instance = this;
    SetTipCount(0);
    InitData();
    UIBoxBase::Init();
}

void ActivityControllor::InitData() {
    ActivityItemList.clear();
    for (int index = 1; index <= kItemCount; ++index) {
        engine::Node* n =
            ItemContainer ? ItemContainer->Find("ActivityItem" + std::to_string(index)) : nullptr;
        auto* item = n ? n->GetComponent<ActivityItem>() : nullptr;
        // Skipping keeps nulls out of the list, so Show can use the pointers unchecked. ItemAt's
        // positions equal the node numbers only while no entry is skipped.
        if (!item) continue;
        item->Init(index);
        ActivityItemList.push_back(item);
    }
}

void ActivityControllor::Show() {
    UIBoxBase::Show();
    // The go buttons follow the switches as they are now (the host may have changed them).
    for (ActivityItem* item : ActivityItemList) item->SetBtnState();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Activity,
                                {"Level", std::to_string(PlayerData::Instance().GetSelectedLevel())});
}

void ActivityControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::Activity);
}

void ActivityControllor::Back() {
    CloseOnClick();
}

void ActivityControllor::CloseOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void ActivityControllor::SetTipCount(int count) {
    _tipCount = count;
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance)
        raceboxes::SetShown(menu->ActivityTips, _tipCount > 0);
}

void ActivityControllor::AddTip(int delta) {
    // The clamp applies to the sum: a count of 1 with a delta of -3 gives 0.
    if (Instance) Instance->SetTipCount(std::max(0, Instance->TipCount() + delta));
}

ActivityItem* ActivityControllor::ItemAt(int position) const {
    if (position < 1 || position > static_cast<int>(ActivityItemList.size())) return nullptr;
    return ActivityItemList[static_cast<size_t>(position - 1)];
}

void ActivityControllor::SetItemTip(int position, bool shown) const {
    if (ActivityItem* item = ItemAt(position)) raceboxes::SetShown(item->TipsGameobj, shown);
}

}  // namespace game
