#pragma once
// CarPoses: the driver's animator on a hero car model: its states, the triggers that move
// between them (the ones AnimatorManager sets) and a procedural pose for each. The poses move
// the driver (the driver node's first child, which carries the driver's mesh) and the kart body
// (model name + "che"): seated engine rumble while running, a drop into the seat, two show
// poses, leaning into the steering, a crouch through a speed-up, a whiplash on a crash, a cheer
// at the win, a slump at a loss and three strikes. Every timed pose ends at rest; the held ones
// (leans, crouch, slump) go back to rest through the state that follows them. Each state carries
// an AnimatorStateCallBack, so the driver's manager hears every entry and exit.

#include <string_view>

#include "engine/Math.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game::looks {

class CarPoses {
  public:
    // A state of the driver's animator and its length in seconds.
    struct StateRow {
        std::string_view name;
        float seconds;
        bool loop;
    };

    // Every state, the default ("Run") first.
    static const StateRow* States(int* count);
    // Puts the driver's animator on the car model `car` built for `name` (its nodes at rest);
    // returns it, or the one already there.
    static engine::Animator* Add(engine::Node& car, std::string_view name);
};

}  // namespace game::looks
