#pragma once
// BoxPilot: presses through the race's end boxes when no script does, as a player with a
// keyboard would: once a box that waits for the player has been on top for a moment, Enter
// clicks the button the focus rests on (the standings box's continue), and Esc (Back) turns down
// a second chance; in a race that plays the tutorial Enter presses the copy a step shows.

#include "game/ui/UISceneModuleType.h"

namespace engine {
class World;
}

namespace game {

class BoxPilot {
  public:
    // Seconds a box is on top before the pilot presses.
    static constexpr double kThinkSeconds = 1.0;
    // Presses the tutorial's copies too (off when the campaign pilot presses them).
    bool pressesGuide = true;

    // Called before every frame with the game time.
    void Feed(engine::World& world, double now);
    // Presses made so far.
    int presses() const { return presses_; }

  private:
    bool known_ = false;
    game::UISceneModuleType top_ = game::UISceneModuleType::MainInterface;
    double since_ = 0.0;
    bool pressed_ = false;
    int releaseKey_ = 0;
    int presses_ = 0;
};

}  // namespace game
