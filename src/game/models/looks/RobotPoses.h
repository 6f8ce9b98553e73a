#pragma once
// RobotPoses: the robot form's animator: its states, the triggers MechaAnimatorManager sets and a
// procedural pose for each, moving the robot's limbs (Torso, Head, ArmL, ArmR, LegL, LegR):
// unfolding out of the car when the form starts, a running stride, idling, a flex for the show,
// leans, the strike combo that ends the form, a recoil when hit and a slump at a loss. Timed
// poses end at rest; the held ones go back to rest through the state that follows them. Each
// state carries a MechaAnimStateCallBack.

#include <string_view>

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace game::looks {

class RobotPoses {
  public:
    // A state of the robot's animator and its length in seconds.
    struct StateRow {
        std::string_view name;
        float seconds;
        bool loop;
    };

    // Every state, the default ("Idle": a robot shown on its own stands still) first; the
    // race unfolds it with the open trigger. The strike's length is the one passed to Add.
    static const StateRow* States(int* count);
    // Puts the robot's animator on the robot model `robot` (its limbs at rest); `height` is the
    // robot's height (units) and `attackSeconds` how long the strike lasts before the robot
    // changes back. Returns the animator, or the one already there.
    static engine::Animator* Add(engine::Node& robot, float height, float attackSeconds);
};

}  // namespace game::looks
