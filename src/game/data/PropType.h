#pragma once
// PropType: the power-up props. The numbers are also the prop ids of PropConfigData and the ids
// of the prop pickups on the road.

namespace game {

enum class PropType {
    SpeedUp = 11,
    FlyBmob = 12,
    Shield = 13,
    ShapeShift = 14,
    Missile = 15,
    BananaPeel = 16,
    Mushroom = 17,
    FireBall = 18,
    Mine = 19,
    Gloves = 20,
    CuttleFish = 21,
    GreenTurtleShell = 22,
    RedTurtleShell = 23,
    Lighting = 24,
    SpeedAdd = 25,
};

}  // namespace game
