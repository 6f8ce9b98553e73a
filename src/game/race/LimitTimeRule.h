#pragma once
// LimitTimeRule: the player races the level's laps against the level's time allowance; crossing
// the line in time wins, the clock running out loses. The score screen shows the seconds.

#include "game/race/RaceRule.h"

namespace game {

class LimitTimeRule : public RaceRule {
  public:
    GameLevelModel Model() const override { return GameLevelModel::LimitTime; }
    std::string_view Title() const override { return "Time trial"; }
    void Setup(CarManager& race, float pathLen) const override;
    void Check(CarManager& race) const override;
    bool WinShowsTime() const override { return true; }
    std::optional<AchievementType> WinAchievement() const override {
        return AchievementType::LimitTimeWinCount;
    }
};

}  // namespace game
