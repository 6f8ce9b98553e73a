#pragma once
// RaceCountdown: how the race camera brings up the countdown once its opening sweep is over. The
// race scene's box manager (GameUIManager, a layer up) registers itself as Current while it is up.

namespace game {

class RaceCountdown {
  public:
    // The race scene's box manager; null when none is up.
    static inline RaceCountdown* Current = nullptr;

    virtual ~RaceCountdown() = default;
    // The countdown box comes up.
    virtual void ShowCountdown() = 0;
};

}  // namespace game
