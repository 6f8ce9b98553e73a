/*
 * Serves the prizes of the wheel and credits a won one to a profile. Callers count sectors from 0
 * while the rows count from 1, so every lookup adds one: sector 0 reads row 1 and sector 7 reads
 * row 8.
 */
#include "game/data/TurnplateData.h"

#include "game/profile/PlayerData.h"

namespace game {

TurnplateData::TurnplateData() {
    InitData(kFileName);
}

TurnplateData::TurnplateData(TableText text) {
    InitData(kFileName, text.text);
}

std::string TurnplateData::GetAwardName(int id) const {
    return GetProperty("AwardName", id + 1);
}

std::string TurnplateData::GetItemType(int id) const {
    return GetProperty("ItemType", id + 1);
}

int TurnplateData::GetAwardCount(int id) const {
    return ReadInt("AwardCount", id + 1);
}

std::string TurnplateData::GetSpriteName(int id) const {
    return GetProperty("SpriteName", id + 1);
}

int TurnplateData::GetProbability(int id) const {
    return ReadInt("Probability", id + 1);
}

std::vector<std::string> TurnplateData::AddAward(int id) const {
    // Credits the shared profile; the overload below takes the profile as an argument.
    return AddAward(id, PlayerData::Instance());
}

std::vector<std::string> TurnplateData::AddAward(int id, PlayerData& profile) const {
    std::string item = GetItemType(id);
    int count = GetAwardCount(id);
    // Tested before the item name is parsed, because phone credit has its own amount in the
    // profile instead of an item type.
    if (item == kHuaFei) {
        profile.SetHuaFeiAmount(profile.GetHuaFeiAmount() + static_cast<float>(count));
        return {};
    }
    PlayerData::ItemType type = PlayerData::ItemType::Coin;
    if (!PlayerData::ParseItemType(item, &type)) {
        // Reports id + 1, the row id as it stands in the table, not the sector index.
        WarnBadCell("ItemType", id + 1, item, "an item name or HuaFei", "no prize");
        return {};
    }
    std::string name = PlayerData::ItemTypeName(type);
    profile.AddItemNum(type, count);
    return {"类型_" + name, "数量_" + std::to_string(count), "Level",
            std::to_string(profile.GetSelectedLevel())};
}

}  // namespace game
