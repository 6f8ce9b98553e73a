#pragma once
// Daily-mission progress: every mission of the table counts its kind of event (props used,
// endless runs ended, level races won) and keeps its progress and claim flag in the profile's
// "DailyMission" arrays; three of them are shown each day.

#include <memory>
#include <string>
#include <vector>

#include "game/profile/DailyMissionType.h"

namespace game {

// One daily mission: its definition and today's progress.
struct DailyMissionDataStruct {
    int id = 0;
    std::string missionName;
    std::string missionDes;
    DailyMissionType missionType = DailyMissionType::UseProp;
    int missionCurCount = 0;
    int missionTarget = 0;
    int missionRewardCount = 0;
    // 1 = coins, anything else = jewels.
    int missionRewardType = 0;
    bool isGetReward = false;
    std::string icon;
};

class DailyMissionCheckManager {
  public:
    // The process-wide tracker.
    static DailyMissionCheckManager& Instance();
    // Drops the tracker; the next Instance() starts unloaded (tests, profile replacement).
    static void ResetInstance();

    // Builds the mission list from the daily-mission table; only the first call does anything.
    void Init();
    // The same with the given missions (element i has id i + 1).
    void Init(std::vector<DailyMissionDataStruct> missions);
    // Resets all progress and claim flags to 0 and stores them.
    void RreshNum();
    // Reads progress, claim flags and today's ids from the profile into the list.
    void LoadNum();
    // Copies progress and claim flags from the list into the profile.
    void SaveState();
    // Today's mission ids: always 1, 3 and 5.
    std::vector<int> GetRandomId() const;
    // Reports an event: every mission of that type (shown today or not) adds `num`. Loads the
    // list and the stored progress first when nothing is loaded yet, so no report is lost.
    void Check(DailyMissionType type, int num);
    // Moves the slots showing `missionId` on to the next mission of the same type; false when
    // there is none. Today's ids are stored either way.
    bool ChangeToNextLevelMission(int missionId);

    // Missions in table order.
    std::vector<DailyMissionDataStruct> missionList;
    // Progress and claim flag (1 = claimed) by mission id − 1.
    std::vector<int> CurNum;
    std::vector<int> GetState;
    // The mission ids shown today.
    std::vector<int> CurMissionId;
    // Number of mission types and of missions shown per day.
    int dailyMissionTypeCount = 3;
    int dailyMissionCount = 3;
    // True until the first Init of this tracker.
    bool firstInit = true;

  private:
    // True once the stored progress has been read (LoadNum or RreshNum).
    bool loaded_ = false;
    static std::unique_ptr<DailyMissionCheckManager>& Slot();
};

}  // namespace game
