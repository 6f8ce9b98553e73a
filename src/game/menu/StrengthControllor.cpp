/*
 * Runs the strength box: it makes the offer rows from the pool, shows the player's balances and
 * keeps them current while the box is open. Init makes the rows, Show subscribes to the profile's
 * change events, and Hide and OnDestroy unsubscribe. The rows do their own buying; the box learns
 * of a purchase only through those events.
 */
#include "game/menu/StrengthControllor.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/StrengthItem.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// The rows' heights in the box.
constexpr float kRowHeights[StrengthControllor::kOfferCount] = {60.f, -42.f, -144.f};

}  // namespace

using Sound = AudioManger::SoundName;
using Item = PlayerData::ItemType;

void StrengthControllor::Awake() {
    Instance = this;
}

void StrengthControllor::OnDestroy() {
    // The handlers added in Show capture this, so they have to be gone before the component is.
    StopListening();
    // The comparison keeps a box that is going away from clearing the pointer of another one that
    // has since taken its place.
    if (Instance == this) Instance = nullptr;
}

void StrengthControllor::Init() {
    Instance = this;
    InitData();
    UIBoxBase::Init();
}

void StrengthControllor::InitData() {
    // Rows already made are kept, so a repeated Init adds none.
    if (!items.empty() || !ItemContainer || !world()) return;
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    for (int i = 0; i < kOfferCount; ++i) {
        engine::Node* n = pool.Spawn(kItemTemplate, ItemContainer);
        auto* item = n ? n->GetComponent<StrengthItem>() : nullptr;
        if (!item) {
            engine::Log::Error(std::string("Strength: no \"") + kItemTemplate +
                               "\" template to make the offers");
            return;
        }
        // Names count from 1: i = 0 gives "StrengthItem1" and "StrengthBuyBtn1".
        n->SetName(std::string(kItemTemplate) + std::to_string(i + 1));
        if (item->goBuyButton)
            item->goBuyButton->SetName(std::string(kBuyButtonName) + std::to_string(i + 1));
        n->SetLocalPosition(engine::Vec3(0.f, kRowHeights[i], 0.f));
        n->SetActive(true);
        // Must be set before Init, which reads the table row with this number.
        item->iItemID = i + 1;
        item->Init();
        items.push_back(item);
    }
    // Rows made now take the layer the box was put on.
    ItemContainer->SetLayerRecursively(node()->layer());
}

void StrengthControllor::Show() {
    // The events report only later changes, so the present balances are written first.
    RefreshHave();
    // Showing an open box again would otherwise add a second set of handlers and lose the first
    // set's handles.
    StopListening();
    // Follows the balances while open (a purchase, the regeneration).
    PlayerData& profile = PlayerData::Instance();
    // The new value passed in is ignored, since the text holds all three balances and is rebuilt
    // whole.
    coinHandle_ = profile.CoinChangeEvent.Add([this](int) { RefreshHave(); });
    jewelHandle_ = profile.JewelChangeEvent.Add([this](int) { RefreshHave(); });
    strengthHandle_ = profile.StrengthChangeEvent.Add([this](int) { RefreshHave(); });
    UIBoxBase::Show();
}

void StrengthControllor::Hide() {
    StopListening();
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::Strength);
}

// Takes the close button's path, so going back plays the same sound and ends in Hide.
void StrengthControllor::Back() {
    CloseButtonOnClick();
}

void StrengthControllor::CloseButtonOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void StrengthControllor::RefreshHave() {
    PlayerData& profile = PlayerData::Instance();
    raceboxes::SetText(HaveText, "You have " + std::to_string(profile.GetItemNum(Item::Coin)) + " coins, " +
                                     std::to_string(profile.GetItemNum(Item::Jewel)) + " jewels, " +
                                     std::to_string(profile.GetItemNum(Item::Strength)) + " strength");
}

// A handle of 0 means not subscribed. Clearing all three at the end makes a second call harmless,
// as when Hide is followed by OnDestroy.
void StrengthControllor::StopListening() {
    PlayerData& profile = PlayerData::Instance();
    if (coinHandle_ != 0) profile.CoinChangeEvent.Remove(coinHandle_);
    if (jewelHandle_ != 0) profile.JewelChangeEvent.Remove(jewelHandle_);
    if (strengthHandle_ != 0) profile.StrengthChangeEvent.Remove(strengthHandle_);
    coinHandle_ = jewelHandle_ = strengthHandle_ = 0;
}

}  // namespace game
