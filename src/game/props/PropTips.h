#pragma once
// PropTips: the short pop-up naming a weapon the player used, hit another car with, or was hit
// by. One shows at a time; calls while one shows are ignored.

#include <string>

#include "engine/Component.h"
#include "game/data/PropType.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class PropTips : public engine::Component {
  public:
    // The pop-up of the running race; null when no race scene is up.
    static inline PropTips* Instance = nullptr;

    // The three variants: a prop used, the player was hit, the player hit a car.
    engine::Node* typeUseGO = nullptr;
    engine::Node* typeBeHit = nullptr;
    engine::Node* typeHit = nullptr;
    // Each variant's prop icon and text.
    engine::UISprite* useSprite = nullptr;
    engine::UISprite* beHitSprite = nullptr;
    engine::UISprite* hitSprite = nullptr;
    engine::UILabel* useText = nullptr;
    engine::UILabel* beText = nullptr;
    engine::UILabel* hitText = nullptr;
    // The line of the last "used" pop-up and the icon sprite name of the pop-up on show.
    std::string useLine;
    std::string iconName;
    // A pop-up is on show, and which variant.
    bool isShowing = false;
    engine::Node* curTransform = nullptr;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The car of model `carId` used the prop `propId`.
    virtual void ShowUse(int carId, int propId);
    // The player's car was hit by a `propType` weapon.
    virtual void ShowBeHit(PropType propType);
    // The player hit another car with a `propType` weapon.
    virtual void ShowHit(PropType propType);

  private:
    void Show(engine::Node* variant, engine::UISprite* icon, int propId);
    engine::Routine IEShow();
};

}  // namespace game
