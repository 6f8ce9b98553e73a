#pragma once
// DirectionType: which side of its button the tutorial's hand points from, and the hand's place,
// turn, mirror and swing for each (all in the guide box's local units).

#include "engine/Math.h"

namespace game {

enum class DirectionType { LeftUp = 0, RightUp = 1, LeftDown = 2, RightDown = 3 };

struct HandPlacement {
    // Offset of the hand from the button's centre.
    engine::Vec3 handPos;
    // Euler angles of the hand, degrees.
    engine::Vec3 rotation;
    // Scale of the hand (x −1 mirrors it).
    engine::Vec3 scale;
    // Where the swing takes the hand, from the button's centre.
    engine::Vec3 movePos;
};

// The hand's placement for a direction.
inline HandPlacement HandPlacementFor(DirectionType direction) {
    switch (direction) {
        case DirectionType::LeftUp:
            return {{-40.f, 35.f, 0.f}, {0.f, 0.f, 270.f}, {-1.f, 1.f, 1.f}, {-60.f, 55.f, 0.f}};
        case DirectionType::RightUp:
            return {{40.f, 35.f, 0.f}, {0.f, 0.f, 90.f}, {1.f, 1.f, 1.f}, {60.f, 55.f, 0.f}};
        case DirectionType::LeftDown:
            return {{-50.f, -10.f, 0.f}, {0.f, 0.f, 330.f}, {-1.f, 1.f, 1.f}, {-70.f, -30.f, 0.f}};
        case DirectionType::RightDown:
            return {{50.f, -10.f, 0.f}, {0.f, 0.f, 30.f}, {1.f, 1.f, 1.f}, {70.f, -30.f, 0.f}};
    }
    return {};
}

}  // namespace game
