#pragma once
// ItemSprites: the currency and item icons (coin … score, in item order) and the prop icons
// (prop_*), the latter on the indigo card the held-prop button and the weapon pop-ups show.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class ItemSprites {
  public:
    // Registers every item and prop icon.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
