#pragma once
// The race props that can be bought during a race, by their item number (5 fly bomb, 6 shield,
// 7 speed-up): the currency and the price of one.

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class BuySkillData : public IData, public LazyInstance<BuySkillData> {
  public:
    static constexpr const char* kFileName = "Data/BuySkillData";

    // Loads the shipped table.
    BuySkillData();
    // Loads `text` instead of the shipped table.
    explicit BuySkillData(TableText text);

    // Currency of the price ("Jewel" marks jewels).
    std::string GetBuyType(int id) const;
    // Price of one, as text.
    std::string GetCost(int id) const;
    // Price of one (0 with a warning when the cell holds no number).
    int GetCostValue(int id) const;
};

}  // namespace game
