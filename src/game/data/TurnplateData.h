#pragma once
// The prizes of the lucky wheel's eight sectors. Accessors take the sector index 0 … 7 and read
// the row of id index + 1.

#include <string>
#include <vector>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class PlayerData;

class TurnplateData : public IData, public LazyInstance<TurnplateData> {
  public:
    static constexpr const char* kFileName = "Data/TurnplateData";
    // The item name of a phone-credit prize.
    static constexpr const char* kHuaFei = "HuaFei";

    // Loads the shipped table.
    TurnplateData();
    // Loads `text` instead of the shipped table.
    explicit TurnplateData(TableText text);

    // Prize name of sector `id`.
    std::string GetAwardName(int id) const;
    // An item name, or "HuaFei" for phone credit.
    std::string GetItemType(int id) const;
    // Amount.
    int GetAwardCount(int id) const;
    // Sprite of the prize box.
    std::string GetSpriteName(int id) const;
    // Weight of the sector (not used by the wheel's draw).
    int GetProbability(int id) const;
    // Number of sectors.
    int GetItemCount() const { return DataRow; }

    // Credits sector `id`'s prize to the profile: phone credit to "HuaFeiAmount", any other item
    // through AddItemNum. Returns the analytics values of the prize ("类型_" + item, "数量_" +
    // count, "Level", selected level) for the wheel to report; none for phone credit or a row
    // naming no item (which credits nothing and logs a warning).
    std::vector<std::string> AddAward(int id) const;
    std::vector<std::string> AddAward(int id, PlayerData& profile) const;
};

}  // namespace game
