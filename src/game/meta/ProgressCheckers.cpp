/*
 * Forwards the profile's progress notifications to the achievement tracker, looking it up on each
 * call so that a replaced tracker is picked up. Daily missions are only reset from here.
 */
#include "game/meta/ProgressCheckers.h"

#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/PlayerData.h"

namespace game {

namespace {

// Hands the profile's reports to the checkers, which stay lazily created and replaceable.
class CheckerListener final : public ProgressListener {
  public:
    void Check(AchievementType type, int num) override {
        AchievementCheckManager::Instance().Check(type, num);
    }
    void RefreshIds(const std::vector<int>& ids) override {
        AchievementCheckManager::Instance().RefreshIds(ids);
    }
    void RefreshAlreadyDone(const std::vector<int>& ids) override {
        AchievementCheckManager::Instance().RefreshAlreadyDone(ids);
    }
    void ProfileReplaced() override {
        // Both trackers cache data of the old profile, so both are dropped and reload on next use.
        AchievementCheckManager::ResetInstance();
        DailyMissionCheckManager::ResetInstance();
    }
};

}  // namespace

void InstallProgressCheckers() {
    // Static because the profile is handed its address.
    static CheckerListener listener;
    PlayerData::SetProgressListener(&listener);
}

}  // namespace game
