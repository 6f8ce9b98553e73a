#pragma once
// ActivitySprites: the activity boxes' status stamps: "after_get" (a reward already claimed, a
// green seal with a tick) and "un_finish_gray" (a reward not reached yet, a grey seal with a lock).

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class ActivitySprites {
  public:
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
