#pragma once
// GameController: the sequence of one race. The race controller hands it the outcome: a win or
// a loss when the rule has decided, or a failure on time that may be given a second chance.

#include "engine/Component.h"

namespace game {

class GameController : public engine::Component {
  public:
    // The controller of the running race; null when no race scene is up.
    static inline GameController* Instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The player failed on time; ignored while the race is already paused.
    virtual void Dead();
    // The player accepted the second chance: the race runs on.
    virtual void Reborn();
    // The rule has decided the race: the place is frozen and the win flag set.
    virtual void FinishGame(bool isWin);
};

}  // namespace game
