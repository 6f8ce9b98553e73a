#pragma once
// DualMeetRule: a Rank race against one opponent, in the slot beside the player; only first place
// wins.

#include "game/race/RankRule.h"

namespace game {

class DualMeetRule : public RankRule {
  public:
    GameLevelModel Model() const override { return GameLevelModel::DualMeet; }
    std::string_view Title() const override { return "Duel"; }
    int MaxOpponents() const override { return 1; }
    int OpponentSlot(int /*index*/) const override { return kSlot; }
    int WinningPlaces() const override { return 1; }
    std::optional<AchievementType> WinAchievement() const override {
        return AchievementType::DealMeatWinCount;
    }

  private:
    // The opponent's slot.
    static constexpr int kSlot = 2;
};

}  // namespace game
