#pragma once
// LevelSprites: the level buttons, one small landscape per scenery theme (harbour at dusk,
// desert canyon, snowy pass, forest lakes, neon city, volcano ridge), framed like a tile.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class LevelSprites {
  public:
    // Registers the six level buttons.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
