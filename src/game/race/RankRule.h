#pragma once
// RankRule: every car races the level's laps; the player wins by crossing the line in one of the
// winning places (the race flow's MinRank). The race ends when the last car is in.

#include "game/race/RaceRule.h"

namespace game {

class RankRule : public RaceRule {
  public:
    GameLevelModel Model() const override { return GameLevelModel::Rank; }
    std::string_view Title() const override { return "Race to the line"; }
    void Setup(CarManager& race, float pathLen) const override;
    void Check(CarManager& race) const override;
    bool JudgedByPlace() const override { return true; }
    int WinningPlaces() const override;
    std::optional<AchievementType> WinAchievement() const override { return AchievementType::RankWinCount; }
};

}  // namespace game
