/*
 * Hands a callback to the phone-number box and opens that box, in one step for the caller.
 */
#include "game/activities/PhoneNumberRequest.h"

#include <utility>

#include "engine/Log.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/ui/UIModuleManager.h"

namespace game {

bool PhoneNumberRequest::Ask(CallBack onCommitted) {
    UIModuleManager* boxes = UIModuleManager::Current();
    // Checked before the callback is stored, so a refused request leaves an earlier listener
    // untouched.
    if (!boxes || !boxes->HoldsBox(UISceneModuleType::PhoneNumberInput)) {
        engine::Log::Warning("PhoneNumberInput: there is no phone-number box; the prize is not handed over");
        return false;
    }
    // The box keeps one listener, set before it opens (its Hide drops it).
    PhoneNumberInputControllor::CommitPhoneNumCallBack = std::move(onCommitted);
    boxes->ShowModule(UISceneModuleType::PhoneNumberInput);
    return true;
}

bool PhoneNumberRequest::Pending() {
    // The box's listener field is the only state, so this turns false on commit and on hide alike.
    return static_cast<bool>(PhoneNumberInputControllor::CommitPhoneNumCallBack);
}

}  // namespace game
