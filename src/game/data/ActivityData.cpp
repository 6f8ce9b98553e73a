/*
 * Serves the activity list's cells as text, looked up by column name and row id in the table
 * loaded by whichever constructor ran; nothing is converted here.
 */
#include "game/data/ActivityData.h"

namespace game {

ActivityData::ActivityData() {
    InitData(kFileName);
}

ActivityData::ActivityData(TableText text) {
    InitData(kFileName, text.text);
}

std::string ActivityData::GetTitle(int id) const {
    return GetProperty("Title", id);
}

std::string ActivityData::GetIconName(int id) const {
    return GetProperty("IconName", id);
}

std::string ActivityData::GetDesc(int id) const {
    return GetProperty("Desc", id);
}

std::string ActivityData::GetSceneModuleType(int id) const {
    return GetProperty("SceneModuleType", id);
}

}  // namespace game
