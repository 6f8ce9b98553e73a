#pragma once
// MissionBoard: the level's missions on the HUD. The race controller reads from it the place
// needed to win a ranked race.

#include "engine/Component.h"

namespace game {

class MissionBoard : public engine::Component {
  public:
    // The board of the running race; null when no race scene is up.
    static inline MissionBoard* Instance = nullptr;

    // The place needed to win a Rank race when the level sets none.
    static constexpr int kDefaultMinRank = 5;
    // The place needed to win a Rank race (set from the level's ranking mission).
    int minRank = kDefaultMinRank;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
