/*
 * Loads the reward table on construction and looks up one cell per call. The item type cell is
 * parsed in one place, which either reports failure or feeds the getter that falls back to Coin.
 */
#include "game/data/RewardData.h"

namespace game {

RewardData::RewardData() {
    InitData(kFileName);
}

RewardData::RewardData(TableText text) {
    InitData(kFileName, text.text);
}

std::string RewardData::GetName(int id) const {
    return GetProperty("Name", id);
}

bool RewardData::TryGetItemType(int id, PlayerData::ItemType& out) const {
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!PlayerData::ParseItemType(GetProperty("ItemType", id), &type)) return false;
    // Written only after a successful parse, so the caller's value survives a failure; GetItemType
    // relies on this to return its preset Coin.
    out = type;
    return true;
}

PlayerData::ItemType RewardData::GetItemType(int id) const {
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!TryGetItemType(id, type))
        WarnBadCell("ItemType", id, GetProperty("ItemType", id), "an item name", "Coin");
    return type;
}

std::string RewardData::GetIconName(int id) const {
    return GetProperty("IconName", id);
}

}  // namespace game
