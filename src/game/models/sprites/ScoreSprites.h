#pragma once
// ScoreSprites: the words and plates of the race's start and end: the start countdown (3, 2, 1,
// GO!), the result hints, the score screen's titles, panel, stars, star plates and bars, and the
// standings rows.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class ScoreSprites {
  public:
    // Registers the countdown, hint, title, score-screen and standings sprites.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
