#pragma once
// MarvoMain: the menu scene's boot component. When the menu scene's objects come alive it keeps
// the log to the editor (`--dev`) and starts the leaderboard service: a stored login token
// reports the start of play, otherwise a new player is registered.

#include "engine/Component.h"

namespace game {

class MarvoMain : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
