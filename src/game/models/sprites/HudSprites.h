#pragma once
// HudSprites: the race HUD's parts (plates, progress bar and markers, steering, pause, prop and
// skill buttons, glows, the ink splash, tips and mission slots) and the shared dialog parts
// (buttons, close, panels, loading page, backdrops, the focus marker).

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class HudSprites {
  public:
    // Registers the HUD's sprites.
    static void RegisterHud(engine::SpriteLibrary& library);
    // Registers the dialog, loading and backdrop sprites.
    static void RegisterDialog(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
