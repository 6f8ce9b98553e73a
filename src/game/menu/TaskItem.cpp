/*
 * Sets a task row's text and switches its GetImage on or off, skipping a part that is null.
 */
#include "game/menu/TaskItem.h"

#include "engine/Node.h"
#include "engine/ui/UILabel.h"

namespace game {

void TaskItem::SetContentText(const std::string& text) {
    if (ContentText) ContentText->SetText(text);
}

void TaskItem::SetGetImage(bool got) {
    if (GetImage) GetImage->SetActive(got);
}

}  // namespace game
