#pragma once
// RaceHud: what the race and the props show on the race's HUD. The HUD (the race scene's
// GamePlayerUIControllor, a layer up) registers itself as Current while it is up, so the cars and
// their props can reach it without knowing the boxes.

#include <string>

namespace game {

class RaceHud {
  public:
    // The HUD of the race on screen; null when none is up.
    static inline RaceHud* Current = nullptr;

    virtual ~RaceHud() = default;
    // The held prop's icon on the prop button ("" for none).
    virtual void SetPropIcon(const std::string& iconName) = 0;
    // Locks or frees the prop button (a boost or the robot form holds it).
    virtual void SetPropLock(bool lockFlag) = 0;
    // The warning of the nearest rival close behind: its car id, where it is across the road
    // (0 left … 1 right) and how far behind (units).
    virtual void ShowOpponentTips(int carId, float xPercent, float distance) = 0;
    virtual void HideOpponentTips() = 0;
    // The ink over the player's screen after a cuttlefish hit.
    virtual void ShowInk(bool on) = 0;
    // Starts the cool-down overlay of every skill button (after a reborn).
    virtual void ShowSkillCoolDowns() = 0;
    // Ends the shield button's cool-down overlay (the shield broke).
    virtual void HideShieldCoolDown() = 0;
};

}  // namespace game
