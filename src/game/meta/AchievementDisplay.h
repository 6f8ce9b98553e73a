#pragma once
// AchievementDisplay: what shows achievement progress on screen (the achievement box of the menu
// scene and, through it, the main menu's counter). The box registers itself as Current while it
// exists; the checker tells it after every progress store.

namespace game {

class AchievementDisplay {
  public:
    // The achievement box of the menu scene; null when none is up.
    static inline AchievementDisplay* Current = nullptr;

    virtual ~AchievementDisplay() = default;
    // A chain's stored progress changed.
    virtual void AchievementProgressChanged() = 0;
};

}  // namespace game
