#pragma once
// MapSprites: the level map's pieces: the round level buttons in their four states (three stars,
// passed, next to play, locked), the road between them, the ground of a theme zone and the sky
// behind the whole map.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class MapSprites {
  public:
    // Registers the level map's sprites.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
