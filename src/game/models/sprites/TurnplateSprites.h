#pragma once
// TurnplateSprites: the lucky wheel's parts: the face of eight sectors (and its plainer look for
// the review builds), the rim, the pointer at the top, the hub and the two colours of the ring
// lights.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class TurnplateSprites {
  public:
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
