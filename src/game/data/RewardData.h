#pragma once
// The reward vocabulary shared by drops, star awards, achievements, sign-in, activities and the
// wheel: a name, the profile item it adds to and an icon (row id = reward id).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"
#include "game/profile/PlayerData.h"

namespace game {

class RewardData : public IData, public LazyInstance<RewardData> {
  public:
    static constexpr const char* kFileName = "Data/RewardData";

    // Loads the shipped table.
    RewardData();
    // Loads `text` instead of the shipped table.
    explicit RewardData(TableText text);

    // Display name.
    std::string GetName(int id) const;
    // The profile item the reward adds to (`Coin` with a warning when the cell names none).
    PlayerData::ItemType GetItemType(int id) const;
    // False when the cell names no item.
    bool TryGetItemType(int id, PlayerData::ItemType& out) const;
    // Sprite name.
    std::string GetIconName(int id) const;
};

}  // namespace game
