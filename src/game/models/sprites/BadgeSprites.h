#pragma once
// BadgeSprites: the small signs of the meta game: mission icons (round badges), achievement
// chains (medals with ribbons), daily missions (calendar cards) and activities (seals).

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class BadgeSprites {
  public:
    // Registers the mission, achievement, daily-mission and activity icons.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
