#pragma once
// GamePlayerUIControllor: the race HUD. The race controller drives its warning of the nearest
// opponent behind the player and restarts its skill buttons' cool-downs after a second chance.

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class UIItemData;

class GamePlayerUIControllor : public engine::Component {
  public:
    // The HUD of the running race; null when no race scene is up.
    static inline GamePlayerUIControllor* Instance = nullptr;

    // The opponent-behind warning.
    engine::Node* opponentTipsGO = nullptr;
    // The three skill buttons.
    UIItemData* SpeedUpItemData = nullptr;
    UIItemData* FlyBombItemData = nullptr;
    UIItemData* ShieldItemData = nullptr;
    // The full-screen ink overlay a cuttlefish hit shows.
    engine::Node* inkSprite = nullptr;
    // The held prop's icon and the lock mark over its button.
    engine::Node* propIconSprite = nullptr;
    engine::Node* lockGO = nullptr;
    // Sprite name of the held prop's icon ("" while no prop is held).
    std::string propIconName;
    // The held prop cannot be used (speed-up and robot form lock it).
    bool isPropLock = false;

    void Awake() override;
    void OnDestroy() override;

    // Warns of the opponent of model `carId` behind the player, `distance` units back, at the
    // screen fraction `xPercent` (0 right edge of the road … 1 left edge).
    virtual void ShowOpponentTips(int carId, float xPercent, float distance);
    // Hides the warning.
    virtual void HideOpponentTips();
    // Shows the held prop's icon `iconName`; an empty name hides the prop slot.
    virtual void SetPropIcon(const std::string& iconName);
    // Locks or unlocks the held-prop button.
    virtual void SetPropLock(bool lockFlag);
};

}  // namespace game
