/*
 * Connects a box's node tree to focus navigation and to its optional tween. Init gathers the
 * usable buttons once, while Show and Hide only drive visibility.
 */
#include "game/ui/UIBoxBase.h"

#include "engine/Node.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIBoxLink.h"
#include "game/ui/UIBoxTween.h"
#include "game/ui/UIModuleManager.h"

namespace game {

void UIBoxBase::Init() {
    BoxAllButtonList = node()->GetComponentsInChildren<engine::UIButton>(true);
    // Walks backwards so that erasing an entry does not shift the ones still to be checked.
    for (int i = static_cast<int>(BoxAllButtonList.size()) - 1; i >= 0; --i) {
        const engine::UIButton* item = BoxAllButtonList[static_cast<size_t>(i)];
        const auto* hitBox = item->GetComponent<engine::UIBoxCollider>();
        if (!hitBox || !hitBox->enabled()) BoxAllButtonList.erase(BoxAllButtonList.begin() + i);
    }
    // Registration is keyed by a bit mask, not the layer number: layer 12 becomes 1 << 12 = 4096.
    if (PublicSceneObject* pso = PublicSceneObject::Instance())
        pso->RegisterBoxAllButton(BoxAllButtonList, static_cast<int>(1u << node()->layer()));
}

void UIBoxBase::Show() {
    // Buttons of boxes this game or build does not have stay hidden.
    UIBoxLink::HideUnusable(node());
    node()->SetActive(true);
    if (auto* tween = GetComponent<UIBoxTween>()) tween->ShowTween();
}

void UIBoxBase::Hide() {
    if (auto* tween = GetComponent<UIBoxTween>()) tween->HideTween();
}

UIModuleManager* UIBoxBase::CurrentManager() {
    return UIModuleManager::Current();
}

}  // namespace game
