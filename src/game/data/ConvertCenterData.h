#pragma once
// The fruit conversion centre: how many of which fruit buy one unit of which item (row id =
// conversion row).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/profile/PlayerData.h"

namespace game {

class ConvertCenterData : public IData, public LazyInstance<ConvertCenterData> {
  public:
    static constexpr const char* kFileName = "Data/ConvertCenterData";

    // Loads the shipped table.
    ConvertCenterData();
    // Loads `text` instead of the shipped table.
    explicit ConvertCenterData(TableText text);

    // Item received (`TargetItemType`).
    PlayerData::ItemType GetItemType(int id) const;
    // Fruit item paid (`ItemType`).
    PlayerData::ItemType GetFruitItemType(int id) const;
    // Name and sprite of the item received.
    std::string GetTargetName(int id) const;
    std::string GetTargetIcon(int id) const;
    // Name and sprite of the fruit paid.
    std::string GetMaterialName(int id) const;
    std::string GetMaterialIcon(int id) const;
    // Fruit paid for one conversion; 0 (a row that cannot be converted) when the cell is missing,
    // not a number or not positive.
    int GetMaterialCount(int id) const;

  private:
    PlayerData::ItemType ReadItem(const std::string& column, int id, PlayerData::ItemType fallback) const;
};

}  // namespace game
