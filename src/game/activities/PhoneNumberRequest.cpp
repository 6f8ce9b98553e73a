#include "game/activities/PhoneNumberRequest.h"

#include <utility>

#include "engine/Log.h"
#include "game/ui/UIModuleManager.h"

namespace game {

std::vector<PhoneNumberRequest::CallBack>& PhoneNumberRequest::CommitPhoneNumCallBack() {
    static std::vector<CallBack> callbacks;
    return callbacks;
}

bool PhoneNumberRequest::Ask(CallBack onCommitted) {
    UIModuleManager* boxes = UIModuleManager::Current();
    if (!boxes || !boxes->HoldsBox(UISceneModuleType::PhoneNumberInput)) {
        engine::Log::Warning("PhoneNumberInput: there is no phone-number box; the prize is not handed over");
        return false;
    }
    if (onCommitted) CommitPhoneNumCallBack().push_back(std::move(onCommitted));
    boxes->ShowModule(UISceneModuleType::PhoneNumberInput);
    return true;
}

void PhoneNumberRequest::Committed() {
    // Taken out first: a callback may ask again.
    std::vector<CallBack> waiting = std::move(CommitPhoneNumCallBack());
    CommitPhoneNumCallBack().clear();
    for (CallBack& callBack : waiting) callBack();
}

void PhoneNumberRequest::Cancelled() {
    CommitPhoneNumCallBack().clear();
}

}  // namespace game
