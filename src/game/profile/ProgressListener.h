#pragma once
// ProgressListener: what the profile reports as it changes, for the progress checkers one layer
// up (achievements, daily missions) that listen to it. The profile knows only this interface;
// InstallProgressCheckers (game/meta) puts the checkers behind it.

#include <vector>

#include "game/profile/AchievementType.h"

namespace game {

class ProgressListener {
  public:
    virtual ~ProgressListener() = default;
    // An event that counts towards the achievements of `type`: `num` coins gained, cars owned, ...
    virtual void Check(AchievementType type, int num) = 0;
    // The profile's current achievement of each chain ("Ids") changed to `ids`.
    virtual void RefreshIds(const std::vector<int>& ids) = 0;
    // The profile's claimed final achievements ("AlreadyIsGet") changed to `ids`.
    virtual void RefreshAlreadyDone(const std::vector<int>& ids) = 0;
    // The profile was replaced: whatever was read from the old one is stale.
    virtual void ProfileReplaced() = 0;
};

}  // namespace game
