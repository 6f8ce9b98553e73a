/*
 * Counts game events towards daily missions and mirrors the result in the player profile. Init
 * builds the mission list once, then LoadNum fills it from the profile or RreshNum clears it, and
 * Check adds reports to it. Progress lives both in missionList and in the parallel arrays CurNum
 * and GetState, matched by position, so each method that changes one side updates the other.
 * ChangeToNextLevelMission only moves the shown ids and leaves the counts alone.
 */
#include "game/meta/DailyMissionCheckManager.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "game/data/DailyMissionData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ValueText.h"

namespace game {

std::unique_ptr<DailyMissionCheckManager>& DailyMissionCheckManager::Slot() {
    static std::unique_ptr<DailyMissionCheckManager> slot;
    return slot;
}

DailyMissionCheckManager& DailyMissionCheckManager::Instance() {
    std::unique_ptr<DailyMissionCheckManager>& slot = Slot();
    if (!slot) slot = std::make_unique<DailyMissionCheckManager>();
    return *slot;
}

void DailyMissionCheckManager::ResetInstance() {
    Slot().reset();
}

void DailyMissionCheckManager::Init() {
    if (!firstInit) return;
    const DailyMissionData& table = DailyMissionData::Instance();
    std::vector<DailyMissionDataStruct> missions;
    for (int id = 1; id <= table.GetDataRow(); ++id) {
        DailyMissionDataStruct m;
        m.id = id;
        m.missionName = table.GetMissionName(id);
        m.missionDes = table.GetMissionDes(id);
        std::string typeName = table.GetMissionType(id);
        if (auto type = ParseDailyMissionType(typeName)) {
            m.missionType = *type;
        } else {
            // A mission of no known type counts nothing.
            engine::Log::Error("daily mission " + std::to_string(id) + " has the unknown type \"" + typeName +
                               "\"");
            // No enumerator has the value -1, so Check never matches this mission, yet it keeps
            // its place in the list and later positions do not shift.
            m.missionType = static_cast<DailyMissionType>(-1);
        }
        m.missionTarget = table.GetMissonTarget(id);
        m.icon = table.GetMissionIcon(id);
        std::vector<std::string> reward = ValueText::Split(table.GetMissionReward(id), '*');
        // A cell such as "1*200" gives type 1 and amount 200. The size test guards both indexes,
        // and parts after the second are ignored.
        auto rewardType = reward.size() >= 2 ? ValueText::ParseInt(reward[0]) : std::nullopt;
        auto rewardCount = reward.size() >= 2 ? ValueText::ParseInt(reward[1]) : std::nullopt;
        if (!rewardType || !rewardCount) {
            engine::Log::Error("daily mission " + std::to_string(id) +
                               " has no reward of the form type*amount");
        }
        m.missionRewardType = rewardType.value_or(0);
        m.missionRewardCount = rewardCount.value_or(0);
        missions.push_back(std::move(m));
    }
    Init(std::move(missions));
}

void DailyMissionCheckManager::Init(std::vector<DailyMissionDataStruct> missions) {
    // Tested here as well because this overload can be called directly; a second call would
    // otherwise wipe the counts.
    if (!firstInit) return;
    firstInit = false;
    missionList = std::move(missions);
    CurNum.assign(missionList.size(), 0);
    GetState.assign(missionList.size(), 0);
    // 0 fills the shown slots until LoadNum reads the stored ids; table missions start at id 1, so
    // it matches none of them.
    CurMissionId.assign(static_cast<size_t>(dailyMissionCount), 0);
}

// Needs the mission list to exist, since its size sets the length of the stored arrays. Today's
// ids stay as they are. Marking the progress as loaded keeps the next Check from reading the
// profile again.
void DailyMissionCheckManager::RreshNum() {
    for (DailyMissionDataStruct& m : missionList) {
        m.missionCurCount = 0;
        m.isGetReward = false;
    }
    CurNum.assign(missionList.size(), 0);
    GetState.assign(missionList.size(), 0);
    PlayerData& profile = PlayerData::Instance();
    profile.SetDailyMissionCurNum(CurNum);
    profile.SetDailyMissionState(GetState);
    loaded_ = true;
}

// Entries are matched by position, so stored values beyond the end of the mission list are
// dropped. Today's ids are taken over exactly as stored, whatever their number.
void DailyMissionCheckManager::LoadNum() {
    PlayerData& profile = PlayerData::Instance();
    std::vector<int> nums = profile.GetDailyMissionCurNum();
    std::vector<int> states = profile.GetDailyMissionState();
    CurMissionId = profile.GetDailMissionCurMissionId();
    // A profile with fewer entries than missions (first run, a grown table) reads 0 for the rest.
    CurNum.assign(missionList.size(), 0);
    GetState.assign(missionList.size(), 0);
    for (size_t i = 0; i < missionList.size(); ++i) {
        if (i < nums.size()) CurNum[i] = nums[i];
        if (i < states.size()) GetState[i] = states[i];
        missionList[i].missionCurCount = CurNum[i];
        missionList[i].isGetReward = GetState[i] == 1;
    }
    loaded_ = true;
}

// Takes missionList as the truth and rebuilds both arrays from it, so changes made directly to a
// mission, such as its claim flag, reach the profile. Call it after LoadNum or RreshNum: a freshly
// built list holds zeros, and these would overwrite the stored progress.
void DailyMissionCheckManager::SaveState() {
    CurNum.assign(missionList.size(), 0);
    GetState.assign(missionList.size(), 0);
    for (size_t i = 0; i < missionList.size(); ++i) {
        CurNum[i] = missionList[i].missionCurCount;
        GetState[i] = missionList[i].isGetReward ? 1 : 0;
    }
    PlayerData& profile = PlayerData::Instance();
    profile.SetDailyMissionCurNum(CurNum);
    profile.SetDailyMissionState(GetState);
}

std::vector<int> DailyMissionCheckManager::GetRandomId() const {
    return {1, 3, 5};
}

void DailyMissionCheckManager::Check(DailyMissionType type, int num) {
    // The list must be built before the progress is read, because LoadNum sizes its arrays by
    // missionList.
    if (firstInit) Init();
    if (!loaded_) LoadNum();
    bool changed = false;
    for (size_t i = 0; i < missionList.size(); ++i) {
        DailyMissionDataStruct& m = missionList[i];
        if (m.missionType != type) continue;
        // The sum is made in 64 bits and clamped, so a count at 2147483647 stays there when 1 is
        // added instead of overflowing. The mission's target is no limit here, and progress may
        // run past it.
        int64_t sum = static_cast<int64_t>(m.missionCurCount) + num;
        m.missionCurCount = static_cast<int>(
            std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        CurNum[i] = m.missionCurCount;
        changed = true;
    }
    if (changed) PlayerData::Instance().SetDailyMissionCurNum(CurNum);
}

// The next mission has been counting the same events all along, so it appears with its progress
// already made. The shown ids should be loaded first, as they are written back even when nothing
// moved.
bool DailyMissionCheckManager::ChangeToNextLevelMission(int missionId) {
    bool moved = false;
    auto at = std::find_if(missionList.begin(), missionList.end(),
                           [&](const DailyMissionDataStruct& m) { return m.id == missionId; });
    // Only the direct neighbour is considered, so missions of one type must stand together in the
    // table. If missions 1 and 2 share a type and 3 differs, 1 moves to 2, but 2 has no successor.
    // The end test comes before the neighbour is read.
    if (at != missionList.end() && at + 1 != missionList.end() && (at + 1)->missionType == at->missionType) {
        for (int& slot : CurMissionId) {
            if (slot == missionId) slot = (at + 1)->id;
        }
        moved = true;
    }
    PlayerData::Instance().SetDailyMissionCurMissionId(CurMissionId);
    return moved;
}

}  // namespace game
