#pragma once
// HeroSprites: each hero's portrait (head_*), full picture (role_*) and level skill (skill_*),
// in the colours of the hero's own car and driver, with the helmet mark of the driver model.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class HeroSprites {
  public:
    // Registers the portraits, pictures and skill badges of the five heroes.
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
