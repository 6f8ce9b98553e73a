/*
 * Puts text on a pooled label node and switches the node on, until Recycle hands it back.
 */
#include "game/props/ShowLabel.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "game/props/DropItemManage.h"

namespace game {

void ShowLabel::Awake() {
    if (!label) label = GetComponentInChildren<engine::UILabel>(true);
}

void ShowLabel::Show(const std::string& value) {
    text = value;
    if (!label) label = GetComponentInChildren<engine::UILabel>(true);
    if (label) label->SetText(value);
    node()->SetActive(true);
}

void ShowLabel::Recycle() {
    // A timed call still pending could otherwise recycle the node after it has been taken again.
    CancelInvoke("Recycle");
    DropItemManage::Recycle(node());
}

}  // namespace game
