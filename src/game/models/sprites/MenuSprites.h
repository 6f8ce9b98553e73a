#pragma once
// MenuSprites: the main menu's and the settings box's own parts: the round icon buttons of the
// navigation row, the two big play buttons, the red-dot badge, the slider's track and knob, and
// the progress bars and grey button of the list boxes.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class MenuSprites {
  public:
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
