/*
 * Takes the player's phone number, checks it, stores it in the profile and tells the one waiting
 * listener. The Confirm button and the field's submit both go through CommitPhoneNumBtOnClick to
 * ConfirmPhoneNumber. The listener is static, so it can be set before the box opens, and each way
 * of closing ends in Hide, which clears it.
 */
#include "game/activities/PhoneNumberInputControllor.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UITextInput.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

void PhoneNumberInputControllor::Awake() {
    Instance = this;
}

void PhoneNumberInputControllor::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        // The static listener would outlive the box, so it goes with the box that owns Instance.
        CommitPhoneNumCallBack = nullptr;
    }
}

void PhoneNumberInputControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void PhoneNumberInputControllor::Show() {
    UIBoxBase::Show();
    raceboxes::SetShown(goNumDisableText, false);
    if (PhoneNumInput) {
        PhoneNumInput->SetValue(PlayerData::Instance().GetPhoneNumber());
        PhoneNumInput->Select(true);
    }
}

void PhoneNumberInputControllor::Hide() {
    CommitPhoneNumCallBack = nullptr;
    CancelInvoke("HideNumDisableText");
    if (PhoneNumInput) PhoneNumInput->Select(false);
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::PhoneNumberInput);
}

void PhoneNumberInputControllor::Back() {
    CloseBtnOnClick();
}

void PhoneNumberInputControllor::CloseBtnOnClick() {
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void PhoneNumberInputControllor::CommitPhoneNumBtOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    ConfirmPhoneNumber();
}

bool PhoneNumberInputControllor::CheckPhoneNumberEnabled(std::string_view text) {
    // The size counts bytes, so full-width digits, which take three bytes each in UTF-8, do not
    // pass either.
    return text.size() == static_cast<size_t>(kDigits) &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void PhoneNumberInputControllor::ConfirmPhoneNumber() {
    const std::string number = PhoneNumInput ? PhoneNumInput->value() : std::string();
    if (!CheckPhoneNumberEnabled(number)) {
        ShowNumDisableText();
        return;
    }
    PlayerData::Instance().SetPhoneNumber(number);
    // The listener is moved out and the field cleared before the call, so Pending is already false
    // while it runs. The number is stored by then, so the listener can read it from the profile.
    CommitPhoneNumHander done = std::move(CommitPhoneNumCallBack);
    CommitPhoneNumCallBack = nullptr;
    if (done) done();
    Hide();
}

void PhoneNumberInputControllor::ShowNumDisableText() {
    engine::Log::Info("ShowNumDisableText");
    raceboxes::SetShown(goNumDisableText, true);
    // Restarts the warning time: after a second bad number at 0.5 s the warning stays until 1.3 s
    // instead of going at 0.8 s.
    CancelInvoke("HideNumDisableText");
    Invoke("HideNumDisableText", kWarningTime, [this] { raceboxes::SetShown(goNumDisableText, false); });
}

}  // namespace game
