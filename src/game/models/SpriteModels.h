#pragma once
// SpriteModels: registers the vector shape of every sprite name the game shows (icons,
// portraits, level buttons, the HUD, dialogs and the score screen) with the sprite library.

namespace game {

class SpriteModels {
  public:
    // Registers every sprite; repeated calls replace the shapes with equal ones.
    static void Register();
};

}  // namespace game
