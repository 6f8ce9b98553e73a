#pragma once
// RaceRule: what one race rule decides. CarManager and the race scene's boxes ask the rule of the
// running race instead of testing GameLevelModel themselves: how the race is set up, what is
// checked every physics step, how progress is measured and when the race ends, what the HUD
// shows, and how the result is judged. The rules keep no state of their own (it lives in
// CarManager's fields), so one shared object serves every race of a rule.
//
// A new rule: a GameLevelModel member, a subclass in its own file, and a row in the table in
// RaceRule.cpp.

#include <optional>
#include <string_view>

#include "game/data/GameLevelModel.h"
#include "game/profile/AchievementType.h"

namespace game {

class CarManager;
class CarMove;

class RaceRule {
  public:
    virtual ~RaceRule() = default;

    // The rule of `model` (the Rank rule, with an error logged, for a value outside the table).
    static const RaceRule& For(GameLevelModel model);

    virtual GameLevelModel Model() const = 0;
    // The rule's name for the player ("Race to the line").
    virtual std::string_view Title() const = 0;

    // Set-up.
    // The race has the level's laps (the endless run counts its own).
    virtual bool UsesLevelLaps() const { return true; }
    // The most opponents raced, and the slot the `index`th opponent built takes.
    virtual int MaxOpponents() const { return 4; }
    virtual int OpponentSlot(int index) const { return index; }
    // Race distance, time allowance and the rule's lists, once the cars are built; `pathLen` is
    // one lap of the road.
    virtual void Setup(CarManager& race, float pathLen) const = 0;

    // Every physics step: ends the race (CarManager::isFinish, the race flow) when the rule says so.
    virtual void Check(CarManager& race) const = 0;

    // Progress and end.
    // The race ends when the player covers CarManager::totalPathLen (otherwise with the clock).
    virtual bool EndsAtLine() const { return true; }
    // The player's share of the distance shown on the progress bar (negative: none).
    virtual float PathPercent(const CarManager& race, const CarMove& player) const;
    // The player's car has started lap `lap` (2 and on): lap labels and the last-lap call.
    virtual void OnPlayerLap(const CarManager& race, int lap) const;

    // The HUD.
    // The progress bar and the other cars' markers on it.
    virtual bool ShowsProgressBar() const { return true; }
    virtual bool ShowsCarMarkers() const { return true; }
    // The countdown of the time allowance.
    virtual bool ShowsTimer() const { return false; }
    // The endless run (no lap steps of the tutorial, no finish point on the bar).
    virtual bool IsEndless() const { return false; }

    // The result.
    // Decided by the player's place at the line; the places that win (1 + …).
    virtual bool JudgedByPlace() const { return false; }
    virtual int WinningPlaces() const { return 0; }
    // Cars are knocked out as the race goes (the standings order them by when).
    virtual bool EliminatesCars() const { return false; }
    // The score screen shows the seconds raced instead of the place.
    virtual bool WinShowsTime() const { return false; }
    virtual bool LossShowsTime() const { return false; }
    // The achievement a won race of this rule counts towards.
    virtual std::optional<AchievementType> WinAchievement() const { return std::nullopt; }
};

}  // namespace game
