/*
 * Fills the egg exchange box from the prize store and the profile, and keeps the main menu's badge
 * in step. Show draws what the store already holds and then asks the server for news. While the
 * box is enabled, a profile event updates the egg count and the badge. Closing by button or by
 * Back goes through CloseOnClick, which plays the sound and calls Hide.
 */
#include "game/activities/ExchangeActivityControllor.h"

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/activities/ExchangeActivityItem.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/profile/PlayerData.h"
#include "game/services/ExchangeActivityData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Item = PlayerData::ItemType;

void ExchangeActivityControllor::Awake() {
    Instance = this;
}

void ExchangeActivityControllor::OnDestroy() {
    // Cleared only by its current owner, so that destroying an old box does not wipe the pointer
    // of a newer one.
    if (Instance == this) Instance = nullptr;
}

void ExchangeActivityControllor::OnEnable() {
    // The callback captures this, so the handle is kept for OnDisable to remove; otherwise the
    // event could call into a box that is gone.
    eggHandle_ = PlayerData::Instance().EggChangeEvent.Add([this](int count) { UpdateEggCount(count); });
}

void ExchangeActivityControllor::OnDisable() {
    PlayerData::Instance().EggChangeEvent.Remove(eggHandle_);
    eggHandle_ = 0;
}

void ExchangeActivityControllor::Init() {
    Instance = this;
    SetTipsCount();
    UIBoxBase::Init();
}

void ExchangeActivityControllor::Show() {
    UIBoxBase::Show();
    InitData();
    SetTipsCount();
    // Comes last, so the box already shows the stored prizes while the server is asked.
    ExchangeActivityData::Instance().InitFromServer();
}

void ExchangeActivityControllor::InitData() {
    ExchangeActivityData& store = ExchangeActivityData::Instance();
    raceboxes::SetText(datatimeText, store.GetTimeString());
    raceboxes::SetText(eggCountText, std::to_string(PlayerData::Instance().GetItemNum(Item::ColorEgg)));
    raceboxes::SetText(statusText, store.GetActivityEnable()
                                       ? ""
                                       : "Prize server offline: real-world prizes are unavailable; "
                                         "in-game prizes can be bought as usual.");
    const std::vector<ExchangeActivityData::DataStruct> prizes = store.GetItemList();
    for (size_t i = 0; i < itemArray.size(); ++i) {
        ExchangeActivityItem* item = itemArray[i];
        if (!item) continue;
        // A prize missing from the store leaves its place empty.
        raceboxes::SetShown(item->node(), i < prizes.size());
        // The item turns the stored row into what is on offer now; rows beyond the size of
        // itemArray are not shown.
        if (i < prizes.size()) item->SetData(prizes[i]);
    }
}

void ExchangeActivityControllor::UpdateEggCount(int count) {
    raceboxes::SetText(eggCountText, std::to_string(count));
    SetTipsCount();
}

int ExchangeActivityControllor::CountTips() {
    const int eggs = PlayerData::Instance().GetItemNum(Item::ColorEgg);
    int n = 0;
    // A real-world prize that cannot be had is no reason for the badge.
    for (const ExchangeActivityData::DataStruct& listed : ExchangeActivityData::Instance().GetItemList()) {
        // Offered sets the rest of an unavailable real-world prize to 0, which the test below then
        // rejects.
        const ExchangeActivityData::DataStruct d = ExchangeActivityItem::Offered(listed);
        // Strictly more eggs are needed: with 50 eggs a prize at 50 is not counted, one at 49 is.
        if (eggs > d.price && !d.isGet && d.rest > 0) ++n;
    }
    return n;
}

void ExchangeActivityControllor::SetTipsCount() {
    // The menu may be absent; then there is no badge to update and the count is not worked out.
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance)
        menu->SetExchangeActivityCount(CountTips());
}

void ExchangeActivityControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::ExchangeActivity);
}

void ExchangeActivityControllor::Back() {
    CloseOnClick();
}

void ExchangeActivityControllor::CloseOnClick() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
