#pragma once
// RaceWatcher: follows one race of the headless game from the outside, as a spectator would: it
// notes the race's figures every frame while the race scene is up, counts the props the
// player's car takes and loses, and tells when the score screen has credited the rewards. It
// then writes the race's one-line JSON result.

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
class World;
}

namespace game {

// What the program asked for.
struct RaceRequest {
    bool endless = false;
    int level = 0;
    int hero = 0;
    uint32_t seed = 0;
};

// A race's figures, as the result line prints them.
struct RaceFigures {
    int level = 0;
    // The hero model raced.
    int hero = 0;
    std::string rule;
    bool won = false;
    int rank = 0;
    // The player's finishing time, as the standings show it.
    double time = 0.0;
    // Every coin the race credited; of those, the coins of the race itself (picked up, times the
    // coin factor) and those of the star rewards.
    int coins = 0;
    int raceCoins = 0;
    int starRewardCoins = 0;
    int eggs = 0;
    // Jewels the race credited (the star rewards).
    int jewels = 0;
    double distance = 0.0;
    int laps = 0;
    int propsUsed = 0;
    int hitsTaken = 0;
    int stars = 0;
    // Prop pickups: from prop boxes, in all, and props replaced before they were fired.
    int propBoxes = 0;
    int propsTaken = 0;
    int propsLost = 0;
    // Props fired from the slot (the slot emptied), and a prop still held when the rule decided.
    // All four count up to the moment the rule decides the race.
    int propsFired = 0;
    int propsHeldAtEnd = 0;
    // How close the race was, in seconds, as the rule decides it (positive: the player was ahead
    // of what the rule asks; NaN when the rule asks nothing of the rivals, e.g. a ranked race with
    // fewer rivals than the places that win): a race to the line, the time between the player
    // and the rival who had to be beaten crossing it; a time trial, the seconds left on the clock
    // (short of the line, minus the seconds still to drive); an elimination, the player's lead
    // over the last car at the closest slice that could knock the player out.
    double margin = std::numeric_limits<double>::quiet_NaN();
    // The largest gap, in seconds at the player's top speed, between the player and the leading
    // rival (ahead or behind) while the race was being decided: how far the field drifted apart.
    double leaderGap = 0.0;
};

class RaceWatcher {
  public:
    // What the next races are (a restart from the score screen races the same again).
    void SetRequest(const RaceRequest& request) { request_ = request; }
    // A race scene has just been loaded: a new race begins; the profile's coins and eggs now are
    // the base of what its score screen credits.
    void NewRaceScene();
    // Called after every frame.
    void Observe(engine::World& world);
    // The score screen of this race has credited the rewards (true once per race).
    bool TakeResult();
    // The race is under way or over, but not yet reported.
    bool Active() const { return active_; }
    const RaceFigures& figures() const { return figures_; }
    const RaceRequest& request() const { return request_; }
    // The one-line JSON result; `saved` says whether the profile holding it was stored.
    std::string ResultLine(double simSeconds, double wallSeconds, bool saved) const;

  private:
    void Snapshot();
    void WatchProps();
    // Follows the gap to the leading rival and the elimination slices while the race is open.
    void WatchField();
    // The margin of a decided race, from the cars' crossing times or the clock.
    void MeasureMargin();

    RaceRequest request_;
    RaceFigures figures_;
    bool active_ = false;
    bool reported_ = false;
    int coinsBefore_ = 0;
    int eggsBefore_ = 0;
    int heldProp_ = 0;
    bool decided_ = false;
    int jewelsBefore_ = 0;
    // Elimination races: the player's lead over the last car on the previous frame, the slices
    // counted then, and the closest lead at a slice that could knock the player out.
    double weedoutLead_ = 0.0;
    int weedoutSlices_ = 0;
    size_t weedoutCars_ = 0;
    double weedoutMargin_ = std::numeric_limits<double>::quiet_NaN();
    bool fieldDecided_ = false;
};

}  // namespace game
