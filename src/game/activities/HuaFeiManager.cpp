/*
 * Shows the profile's current amount and phone number, or a hint when the amount is zero. Show
 * reads the profile each time and switches the two sets of nodes against each other, so the box
 * suits either case when reopened. Closing by button or Back plays the sound and then hides the
 * box.
 */
#include "game/activities/HuaFeiManager.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/GameJson.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

void HuaFeiManager::Awake() {
    Instance = this;
}

void HuaFeiManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void HuaFeiManager::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void HuaFeiManager::Show() {
    UIBoxBase::Show();
    PlayerData& profile = PlayerData::Instance();
    const float amount = profile.GetHuaFeiAmount();
    const bool none = amount == 0.f;
    raceboxes::SetShown(NoHuaFeiHint, none);
    raceboxes::SetShown(HuaFeiHint, !none);
    // The label may be null, so its node is only asked for when it exists.
    raceboxes::SetShown(PhoneNumberText ? PhoneNumberText->node() : nullptr, !none);
    raceboxes::SetShown(HuaFeiAmountText ? HuaFeiAmountText->node() : nullptr, !none);
    // With nothing to show both labels are hidden, so their texts need no update.
    if (none) return;
    const std::string phone = profile.GetPhoneNumber();
    raceboxes::SetText(PhoneNumberText, phone.empty() ? "No phone number yet" : phone);
    raceboxes::SetText(HuaFeiAmountText, GameJson::FloatText(amount) + "usd");
}

void HuaFeiManager::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::HuaFeiDisplay);
}

void HuaFeiManager::Back() {
    CloseBtOnClick();
}

void HuaFeiManager::CloseBtOnClick() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
