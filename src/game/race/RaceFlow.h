#pragma once
// RaceFlow: what the race tells the race scene's flow when it is decided, and asks of it. The
// race controller (GameController, a layer up) registers itself as Current while its scene is
// up, so the race rules can end the race without knowing the boxes.

namespace game {

class RaceFlow {
  public:
    // The flow of the race on screen; null when none is up.
    static inline RaceFlow* Current = nullptr;
    // The worst winning place of a ranked race whose missions ask nothing better.
    static constexpr int kDefaultMinRank = 5;

    virtual ~RaceFlow() = default;
    // The player finished: won or lost.
    virtual void FinishGame(bool isWin) = 0;
    // The player's time ran out.
    virtual void Dead() = 0;
    // The worst place that still wins a ranked race (the level's missions may ask for better).
    virtual int MinRank() const = 0;
};

}  // namespace game
