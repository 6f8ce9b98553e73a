/*
 * Small helpers that skip missing parts, and that leave the moving of a box to its UIBoxTween when
 * it has one.
 */
#include "game/flow/RaceBoxSupport.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIBoxTween.h"

namespace game::raceboxes {

void Play(AudioManger::SoundName name) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(name);
}

void SetShown(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void PlaceOnScreen(UIBoxBase& box) {
    box.node()->SetActive(true);
    // A box with a tween is only activated here; its position is left to the tween.
    if (!box.GetComponent<UIBoxTween>()) box.node()->SetLocalPosition(GlobalConst::ShowPos);
}

void PlaceOffScreen(UIBoxBase& box, const engine::Vec3& hidePos) {
    // Returns with the node still active, as switching it off now would cut the hide animation
    // short.
    if (box.GetComponent<UIBoxTween>()) return;
    box.node()->SetLocalPosition(hidePos);
    box.node()->SetActive(false);
}

void ShowBox(UISceneModuleType type) {
    if (GameUIManager* boxes = GameUIManager::Instance) {
        boxes->ShowModule(type);
    } else {
        engine::Log::Warning("no race box manager to show " + UISceneModuleTypeName(type));
    }
}

}  // namespace game::raceboxes
