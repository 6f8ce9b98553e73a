#pragma once
// The four stages of the in-race score activity (row id = stage).

#include <string>

#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class GamePlayingActivityData : public IData, public LazyInstance<GamePlayingActivityData> {
  public:
    static constexpr const char* kFileName = "Data/GamePlayingActivityData";

    // Loads the shipped table.
    GamePlayingActivityData();
    // Loads `text` instead of the shipped table.
    explicit GamePlayingActivityData(TableText text);

    // Reward id (equal to the item number it grants).
    int GetAwardType(int id) const;
    // Amount.
    int GetAwardCount(int id) const;
    // Score needed for the stage.
    int GetScore(int id) const;
};

}  // namespace game
