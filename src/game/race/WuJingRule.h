#pragma once
// WuJingRule: the endless run. Each lap reached grants a time allowance that shrinks lap by lap
// down to the road's minimum; the run ends when the clock runs out. No lap labels, no other
// cars' markers, no achievement.

#include "game/race/RaceRule.h"

namespace game {

class WuJingRule : public RaceRule {
  public:
    GameLevelModel Model() const override { return GameLevelModel::WuJing; }
    std::string_view Title() const override { return "Endless"; }
    bool UsesLevelLaps() const override { return false; }
    void Setup(CarManager& race, float pathLen) const override;
    void Check(CarManager& race) const override;
    bool EndsAtLine() const override { return false; }
    float PathPercent(const CarManager& race, const CarMove& player) const override;
    void OnPlayerLap(const CarManager& /*race*/, int /*lap*/) const override {}
    bool ShowsCarMarkers() const override { return false; }
    bool ShowsTimer() const override { return true; }
    bool IsEndless() const override { return true; }
};

}  // namespace game
