/*
 * Loads the strength offers and reads gain, price, label and currency from the row of the given
 * id. The currency is the one cell checked here, since its text must name a profile item.
 */
#include "game/data/StrengthData.h"

namespace game {

StrengthData::StrengthData() {
    InitData(kFileName);
}

StrengthData::StrengthData(TableText text) {
    InitData(kFileName, text.text);
}

int StrengthData::GetCount(int id) const {
    return ReadInt("Count", id);
}

int StrengthData::GetCostCount(int id) const {
    return ReadInt("CostCount", id);
}

std::string StrengthData::GetTypeName(int id) const {
    return GetProperty("TypeName", id);
}

PlayerData::ItemType StrengthData::GetItemType(int id) const {
    std::string text = GetProperty("ItemType", id);
    PlayerData::ItemType type = PlayerData::ItemType::Jewel;
    if (!PlayerData::ParseItemType(text, &type)) {
        WarnBadCell("ItemType", id, text, "an item name", "Jewel");
        // Sets the fallback again, so the result is Jewel whatever the failed parse left in the
        // variable.
        type = PlayerData::ItemType::Jewel;
    }
    return type;
}

}  // namespace game
