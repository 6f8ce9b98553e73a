#pragma once
// PhoneNumberInputControllor: the phone-number box (box PhoneNumberInput). It takes an
// 11-digit number; a valid one is stored as the profile's "PhoneNumber", the pending listener
// runs once and the box closes. Anything else shows a warning for 0.8 s and keeps the box open.
// Closing the box (or hiding it any other way) drops the pending listener, so a prize whose
// number was not given is not reported.

#include <functional>
#include <string>
#include <string_view>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UITextInput;
}  // namespace engine

namespace game {

class PhoneNumberInputControllor : public UIBoxBase {
  public:
    // The phone-number box of the menu scene; null when there is none.
    static inline PhoneNumberInputControllor* Instance = nullptr;
    // Digits of a phone number.
    static constexpr int kDigits = 11;
    // Seconds the "invalid number" warning stays.
    static constexpr float kWarningTime = 0.8f;
    using CommitPhoneNumHander = std::function<void()>;
    // Runs once after a valid number is stored (set by whoever opens the box; cleared on hide).
    static inline CommitPhoneNumHander CommitPhoneNumCallBack;

    // Parts of the box (set by its template).
    engine::UITextInput* PhoneNumInput = nullptr;
    engine::Node* goNumDisableText = nullptr;
    engine::Node* goCommitBtn = nullptr;
    engine::Node* goCloseBtn = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    void CommitPhoneNumBtOnClick();
    // Stores a valid number and closes, or warns.
    void ConfirmPhoneNumber();
    void CloseBtnOnClick();
    // Exactly 11 characters, each "0" … "9".
    static bool CheckPhoneNumberEnabled(std::string_view text);
    void ShowNumDisableText();
};

}  // namespace game
