#pragma once
// The props: coins paid, effect and stun durations, icons and draw weights (row id = prop type).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class PropConfigData : public IData, public LazyInstance<PropConfigData> {
  public:
    static constexpr const char* kFileName = "Data/PropConfigData";

    // Loads the shipped table.
    PropConfigData();
    // Loads `text` instead of the shipped table.
    explicit PropConfigData(TableText text);

    // Coins given by a pickup or traffic car carrying this id.
    int GetAddCoin(int id) const;
    // Duration of the prop's effect, seconds.
    float GetSkillTime(int id) const;
    // Stun caused by the prop, seconds.
    float GetVertigoTime(int id) const;
    // Sprite name of the prop.
    std::string GetIconName(int id) const;
    // Weight of the prop in the player's random prop draw (the weights of 14 … 25 sum to 1).
    float GetPropRate(int id) const;
    // Weight of the prop in the opponents' random prop draw.
    float GetNPCPropRate(int id) const;
};

}  // namespace game
