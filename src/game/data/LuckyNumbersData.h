#pragma once
// The lucky-number rewards of endless runs (row id = reward row).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/data/LuckyNumbersType.h"

namespace game {

class LuckyNumbersData : public IData, public LazyInstance<LuckyNumbersData> {
  public:
    static constexpr const char* kFileName = "Data/LuckyNumbersData";

    // Loads the shipped table.
    LuckyNumbersData();
    // Loads `text` instead of the shipped table.
    explicit LuckyNumbersData(TableText text);

    // Reward id (rows of the reward table; equal to the item number it grants).
    int GetAwardType(int id) const;
    // Amount.
    int GetAwardCount(int id) const;
    // Description.
    std::string GetDesc(int id) const;
    // Which lucky number the row rewards; a cell naming none logs a warning and gives `One`.
    LuckyNumbersType GetLuckyNumbersType(int id) const;
};

}  // namespace game
