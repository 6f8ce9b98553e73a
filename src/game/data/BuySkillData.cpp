/*
 * Looks up prop prices by item number; text and number forms of the price both read the same
 * "Cost" cell.
 */
#include "game/data/BuySkillData.h"

namespace game {

BuySkillData::BuySkillData() {
    InitData(kFileName);
}

BuySkillData::BuySkillData(TableText text) {
    InitData(kFileName, text.text);
}

std::string BuySkillData::GetBuyType(int id) const {
    return GetProperty("BuyType", id);
}

std::string BuySkillData::GetCost(int id) const {
    return GetProperty("Cost", id);
}

int BuySkillData::GetCostValue(int id) const {
    return ReadInt("Cost", id, 0);
}

}  // namespace game
