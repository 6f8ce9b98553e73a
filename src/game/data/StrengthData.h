#pragma once
// The strength offers of the strength box (row id = offer row, 1 … 3).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/profile/PlayerData.h"

namespace game {

class StrengthData : public IData, public LazyInstance<StrengthData> {
  public:
    static constexpr const char* kFileName = "Data/StrengthData";

    // Loads the shipped table.
    StrengthData();
    // Loads `text` instead of the shipped table.
    explicit StrengthData(TableText text);

    // Strength gained.
    int GetCount(int id) const;
    // Price.
    int GetCostCount(int id) const;
    // Label (the cost sprite name).
    std::string GetTypeName(int id) const;
    // Currency paid (`Jewel` with a warning when the cell names none).
    PlayerData::ItemType GetItemType(int id) const;
};

}  // namespace game
