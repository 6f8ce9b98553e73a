#pragma once
// WeedoutRule: the race runs in slices of the level's time allowance; at the end of each slice
// the last car is knocked out. The player is out when last (a win while three or fewer cars were
// left) and wins outright as the last car on the road. No distance, no progress bar: the HUD
// shows the slice's countdown, the score screen of a lost race the seconds raced.

#include "game/race/RaceRule.h"

namespace game {

class WeedoutRule : public RaceRule {
  public:
    GameLevelModel Model() const override { return GameLevelModel::Weedout; }
    std::string_view Title() const override { return "Knockout"; }
    void Setup(CarManager& race, float pathLen) const override;
    void Check(CarManager& race) const override;
    bool EndsAtLine() const override { return false; }
    float PathPercent(const CarManager& /*race*/, const CarMove& /*player*/) const override { return -1.f; }
    void OnPlayerLap(const CarManager& race, int lap) const override;
    bool ShowsProgressBar() const override { return false; }
    bool ShowsTimer() const override { return true; }
    bool EliminatesCars() const override { return true; }
    bool LossShowsTime() const override { return true; }
    std::optional<AchievementType> WinAchievement() const override {
        return AchievementType::WeedoutWinCount;
    }
};

}  // namespace game
