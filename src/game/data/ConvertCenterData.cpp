/*
 * Reads conversion rows by id, turning item cells into item types and replacing unusable cells
 * with a fallback plus a warning. Both constructors load under the same table name, and the
 * getters then look cells up on each call.
 */
#include "game/data/ConvertCenterData.h"

namespace game {

ConvertCenterData::ConvertCenterData() {
    InitData(kFileName);
}

ConvertCenterData::ConvertCenterData(TableText text) {
    InitData(kFileName, text.text);
}

PlayerData::ItemType ConvertCenterData::ReadItem(const std::string& column, int id,
                                                 PlayerData::ItemType fallback) const {
    std::string text = GetProperty(column, id);
    PlayerData::ItemType type = fallback;
    if (!PlayerData::ParseItemType(text, &type)) {
        WarnBadCell(column, id, text, "an item name", PlayerData::ItemTypeName(fallback));
        // Set again so the result doesn't depend on what a failed parse left in type.
        type = fallback;
    }
    return type;
}

PlayerData::ItemType ConvertCenterData::GetItemType(int id) const {
    return ReadItem("TargetItemType", id, PlayerData::ItemType::Coin);
}

// ItemType is the fruit paid; the item received is in TargetItemType, so the two are easily
// swapped.
PlayerData::ItemType ConvertCenterData::GetFruitItemType(int id) const {
    return ReadItem("ItemType", id, PlayerData::ItemType::Apple);
}

std::string ConvertCenterData::GetTargetName(int id) const {
    return GetProperty("TargetName", id);
}

std::string ConvertCenterData::GetTargetIcon(int id) const {
    return GetProperty("TargetIcon", id);
}

std::string ConvertCenterData::GetMaterialName(int id) const {
    return GetProperty("MaterialName", id);
}

std::string ConvertCenterData::GetMaterialIcon(int id) const {
    return GetProperty("MaterialIcon", id);
}

int ConvertCenterData::GetMaterialCount(int id) const {
    int count = ReadInt("MaterialCount", id, 0);
    // A cell of -3 warns and gives 0, so callers must treat 0 as "refuse", not as a free
    // conversion.
    if (count < 1) {
        // Reading such a row as one fruit would hand its item out for almost nothing.
        WarnBadCell("MaterialCount", id, std::to_string(count), "a positive count",
                    "0 (the row cannot be converted)");
        count = 0;
    }
    return count;
}

}  // namespace game
