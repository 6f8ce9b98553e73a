#pragma once
// MenuLanding: what the loading screen asks of the menu scene's boxes when it lands there after a
// race: aim the level-info box's hero carousel, fill it with a level, pick the lock tip's message.
// The menu scene registers its implementation in Current while it is up (null otherwise).

namespace game {

class MenuLanding {
  public:
    static inline MenuLanding* Current = nullptr;

    virtual ~MenuLanding() = default;
    // Puts hero `index` (0-based) in front of the level-info box's carousel.
    virtual void SetLevelInfoModelIndex(int index) = 0;
    // Fills the level-info box with a level.
    virtual void InitLevelInfo(int levelId) = 0;
    // Picks the lock tip's message: 0 still locked, 1 just unlocked.
    virtual void InitLockTip(int tipType) = 0;
};

}  // namespace game
