// PlayerData: progress kept in "|"-joined arrays: levels, achievements, daily missions and the
// level-clearance rewards.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ValueText.h"

namespace game {
namespace {

constexpr const char* kIndexError = "Error Index !";

// Narrows a 64-bit sum back to int by pinning it to the nearest end of the range, so a counter at
// 2147483647 that gains 1 stays there instead of wrapping to a negative number.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A damaged "SelectedLevel" must not grow the per-level arrays to millions of entries.
bool CheckLevel(int level) {
    // Levels count from 1, so 0 and negatives fail here too; the callers subtract 1 for the array
    // index and rely on this check having kept that index from going below zero.
    if (level >= 1 && level <= PlayerData::kMaxLevel) return true;
    engine::Log::Error("PlayerData: " + std::to_string(level) + " is no level number");
    return false;
}

// Makes `values` long enough to hold element level − 1. A level reached without an entry of its
// own (a level won with no stars or no mission) gets `empty`, so later levels keep their index.
template <typename T>
void GrowToLevel(std::vector<T>& values, int level, const T& empty) {
    // Only ever lengthens: {3, 2} grown to level 5 with 0 becomes {3, 2, 0, 0, 0}, while a list
    // that is already long enough is left as it is. A `level` of 0 does nothing.
    if (static_cast<int>(values.size()) < level) values.resize(static_cast<size_t>(level), empty);
}

}  // namespace

// Levels.

int PlayerData::GetSelectedLevel() {
    return ReadInt(Value("SelectedLevel"), "SelectedLevel");
}
void PlayerData::SetSelectedLevel(int level) {
    SetProperty("SelectedLevel", JsonValue(level));
}
int PlayerData::GetCurrentChallengeLevel() {
    return ReadInt(Value("CurrentChallengeLevel"), "CurrentChallengeLevel");
}
void PlayerData::SetCurrentChallengeLevel(int level) {
    SetProperty("CurrentChallengeLevel", JsonValue(level));
}

std::vector<int> PlayerData::GetLevelStarState() {
    return ReadInts(Value("LevelStarState"), "LevelStarState");
}

// A level outside the stored list gives 0 without a log entry, so callers cannot tell "no entry
// yet" from a stored 0.
int PlayerData::GetLevelStarState(int level) {
    std::vector<int> stars = GetLevelStarState();
    if (level < 1 || static_cast<int>(stars.size()) < level) return 0;
    return stars[static_cast<size_t>(level - 1)];
}

void PlayerData::SetLevelStarState(const std::vector<int>& stars) {
    SetProperty("LevelStarState", JsonValue(ValueText::JoinInts(stars, '|')));
}

// Overwrites the level's entry even when `starNum` is lower than the stored one; keeping a best
// result is up to the caller. With "3|2" stored, level 4 and 1 star give "3|2|0|1".
void PlayerData::SetLevelStarState(int level, int starNum) {
    if (!CheckLevel(level)) return;
    std::vector<int> stars = GetLevelStarState();
    GrowToLevel(stars, level, 0);
    stars[static_cast<size_t>(level - 1)] = starNum;
    SetLevelStarState(stars);
}

// Two separators are nested here: "|" between levels and "*" between the mission ids of one level.
// In "1*2||3" level 1 has missions 1 and 2, level 2 has none and level 3 has mission 3. Split
// keeps the empty piece, which is what holds level 3 in its place.
std::vector<std::string> PlayerData::GetLevelMissionState() {
    return ValueText::Split(Value("LevelMissionState").ToText(), '|');
}

bool PlayerData::GetLevelMissionState(int level, int missionId) {
    std::vector<std::string> levels = GetLevelMissionState();
    if (level < 1 || static_cast<int>(levels.size()) < level) return false;
    std::vector<int> done = ValueText::SplitInts(levels[static_cast<size_t>(level - 1)], '*');
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

void PlayerData::SetLevelMissionState(const std::vector<std::string>& levels) {
    SetProperty("LevelMissionState", JsonValue(ValueText::Join(levels, '|')));
}

// Merges rather than replaces for a level that already has an entry: ids stored earlier stay and
// only new ones are appended. With "1*2||3" stored, level 1 and ids {2, 3} give "1*2*3||3".
void PlayerData::SetLevelMissionState(int level, const std::vector<int>& missionIds) {
    if (!CheckLevel(level)) return;
    std::vector<std::string> levels = GetLevelMissionState();
    if (static_cast<int>(levels.size()) < level) {
        // Pads only up to the level before, so that the push_back below lands exactly at index
        // level − 1. For level 1 this pads nothing.
        GrowToLevel(levels, level - 1, std::string());
        levels.push_back(ValueText::JoinInts(missionIds, '*'));
    } else {
        // A reference, not a copy: the text appended in the loop goes straight into `levels`,
        // which is what gets saved at the end.
        std::string& element = levels[static_cast<size_t>(level - 1)];
        std::vector<int> done = ValueText::SplitInts(element, '*');
        for (int id : missionIds) {
            if (std::find(done.begin(), done.end(), id) != done.end()) continue;
            // Keeping the parsed list in step with the text also drops an id that occurs twice
            // within `missionIds`.
            done.push_back(id);
            element += (element.empty() ? "" : "*") + std::to_string(id);
        }
    }
    SetLevelMissionState(levels);
}

// Adds `count` to the selected level's entry in the array stored under `key`, creating the entry
// if needed: with "4" stored and level 3 selected, adding 1 gives "4|0|1". The level comes from
// the profile, so SetSelectedLevel has to run before any of the counters built on this. `count`
// may be negative.
void PlayerData::AddAtSelectedLevel(const std::string& key, int count) {
    int level = GetSelectedLevel();
    if (!CheckLevel(level)) return;
    std::vector<int> values = ReadInts(Value(key), key);
    GrowToLevel(values, level, 0);
    int& at = values[static_cast<size_t>(level - 1)];
    // The sum is formed in 64 bits because overflow of a plain int addition would be undefined
    // behaviour before Saturate could see it.
    at = Saturate(static_cast<int64_t>(at) + count);
    SetProperty(key, JsonValue(ValueText::JoinInts(values, '|')));
}

int PlayerData::GetLevePlayCount() {
    std::vector<int> counts = ReadInts(Value("LevelCount"), "LevelCount");
    int level = GetSelectedLevel();
    // This range check also covers an unusable selected level, which reads as 0 plays here,
    // whereas AddAtSelectedLevel logs it and writes nothing.
    if (level < 1 || static_cast<int>(counts.size()) < level) return 0;
    return counts[static_cast<size_t>(level - 1)];
}

// Takes no value: each call counts one more play of the selected level, so call it once per play.
void PlayerData::SetLevelPlayCount() {
    AddAtSelectedLevel("LevelCount", 1);
}

int PlayerData::GetEachLevelFailCount() {
    std::vector<int> counts = ReadInts(Value("EachLevelFailCount"), "EachLevelFailCount");
    int level = GetSelectedLevel();
    if (level < 1 || static_cast<int>(counts.size()) < level) return 0;
    return counts[static_cast<size_t>(level - 1)];
}

// Adds `count` to the stored number instead of replacing it; calling it with 1 twice raises the
// entry by 2.
void PlayerData::SetEachLevelFailCount(int count) {
    AddAtSelectedLevel("EachLevelFailCount", count);
}

void PlayerData::ResetEachLevelFailCount() {
    const int failed = GetEachLevelFailCount();
    // Cancels the count by adding its negative: 3 stored and −3 added leaves 0. Skipping 0 avoids
    // a needless write and keeps a level without an entry from growing the array.
    if (failed != 0) AddAtSelectedLevel("EachLevelFailCount", -failed);
}

// One element of a nested array.

bool PlayerData::ReadElement(const std::string& key, const std::string& member, int index, const char* error,
                             int* out) {
    std::vector<int> values = ReadInts(Value(key, member), key + "/" + member);
    // Indexes here count from 0, unlike the level numbers above. An empty array makes every index
    // an error, and `*out` is still set to 0 so that it is defined on both paths.
    if (index < 0 || index >= static_cast<int>(values.size())) {
        engine::Log::Error(error);
        *out = 0;
        return false;
    }
    *out = values[static_cast<size_t>(index)];
    return true;
}

// Changes one element of an existing array and never grows it, so the whole list must have been
// stored first through the vector setter. With "5|7|9" stored, index 1 and value 8 give "5|8|9".
// The result tells callers whether anything was written, and thus whether to notify.
bool PlayerData::WriteElement(const std::string& key, const std::string& member, int index, int value,
                              const char* error) {
    std::vector<int> values = ReadInts(Value(key, member), key + "/" + member);
    if (index < 0 || index >= static_cast<int>(values.size())) {
        engine::Log::Error(error);
        return false;
    }
    values[static_cast<size_t>(index)] = value;
    SetProperty(key, member, JsonValue(ValueText::JoinInts(values, '|')));
    return true;
}

// Achievements.

std::vector<int> PlayerData::GetAchievementIds() {
    return ReadInts(Value("Achievement", "Ids"), "Achievement/Ids");
}
// The outcome of ReadElement is dropped, so a bad index shows only in the log and returns 0, the
// same as a stored 0.
int PlayerData::GetAchievementIds(int index) {
    int v = 0;
    ReadElement("Achievement", "Ids", index, kIndexError, &v);
    return v;
}
void PlayerData::SetAchievementIds(const std::vector<int>& ids) {
    SetProperty("Achievement", "Ids", JsonValue(ValueText::JoinInts(ids, '|')));
    // Notified after the store, so a listener that reads the profile back finds the new ids.
    // Having no listener is allowed.
    if (progressListener_) progressListener_->RefreshIds(ids);
}
void PlayerData::SetAchievementIds(int index, int id) {
    if (WriteElement("Achievement", "Ids", index, id, kIndexError)) {
        // The listener takes the complete list, not a single change, hence the list is read back
        // after the write. A rejected index notifies nobody.
        if (progressListener_) progressListener_->RefreshIds(GetAchievementIds());
    }
}

std::vector<float> PlayerData::GetAchievementCurrentNum() {
    return ReadFloats(Value("Achievement", "CurrentNum"), "Achievement/CurrentNum");
}
float PlayerData::GetAchievementCurrentNum(int index) {
    std::vector<float> nums = GetAchievementCurrentNum();
    // ReadElement handles only ints, so the float list repeats its bounds check and its logged 0
    // here.
    if (index < 0 || index >= static_cast<int>(nums.size())) {
        engine::Log::Error(kIndexError);
        return 0.f;
    }
    return nums[static_cast<size_t>(index)];
}
void PlayerData::SetAchievementCurrentNum(const std::vector<float>& nums) {
    SetProperty("Achievement", "CurrentNum", JsonValue(ValueText::JoinFloats(nums, '|')));
}
void PlayerData::SetAchievementCurrentNum(int index, float num) {
    std::vector<float> nums = GetAchievementCurrentNum();
    if (index < 0 || index >= static_cast<int>(nums.size())) {
        engine::Log::Error(kIndexError);
        return;
    }
    nums[static_cast<size_t>(index)] = num;
    SetAchievementCurrentNum(nums);
}

std::vector<int> PlayerData::GetAchievementState() {
    return ReadInts(Value("Achievement", "State"), "Achievement/State");
}
int PlayerData::GetAchievementState(int index) {
    int v = 0;
    ReadElement("Achievement", "State", index, kIndexError, &v);
    return v;
}
// States are stored without telling the progress listener, unlike the ids and the "AlreadyIsGet"
// list.
void PlayerData::SetAchievementState(const std::vector<int>& states) {
    SetProperty("Achievement", "State", JsonValue(ValueText::JoinInts(states, '|')));
}
void PlayerData::SetAchievementState(int index, int state) {
    WriteElement("Achievement", "State", index, state, kIndexError);
}

std::vector<int> PlayerData::GetAchievementAreadyIsGet() {
    return ReadInts(Value("Achievement", "AlreadyIsGet"), "Achievement/AlreadyIsGet");
}
int PlayerData::GetAchievementAreadyIsGet(int index) {
    int v = 0;
    ReadElement("Achievement", "AlreadyIsGet", index, kIndexError, &v);
    return v;
}
void PlayerData::SetAchievementAreadyIsGet(const std::vector<int>& ids) {
    SetProperty("Achievement", "AlreadyIsGet", JsonValue(ValueText::JoinInts(ids, '|')));
    if (progressListener_) progressListener_->RefreshAlreadyDone(ids);
}
void PlayerData::SetAchievementAreadyIsGet(int index, int id) {
    if (WriteElement("Achievement", "AlreadyIsGet", index, id, kIndexError)) {
        // Same pattern as the ids: the full list is read back and passed on, and only after a
        // successful write.
        if (progressListener_) progressListener_->RefreshAlreadyDone(GetAchievementAreadyIsGet());
    }
}

// Daily missions.

std::vector<int> PlayerData::GetDailyMissionCurNum() {
    return ReadInts(Value("DailyMission", "CurNum"), "DailyMission/CurNum");
}
int PlayerData::GetDailyMissionCurNum(int index) {
    int v = 0;
    ReadElement("DailyMission", "CurNum", index, kIndexError, &v);
    return v;
}
void PlayerData::SetDailyMissionCurNum(const std::vector<int>& nums) {
    // A list of fewer than two numbers is dropped whole: the stored values stay and no event
    // fires.
    if (nums.size() < 2) return;
    SetProperty("DailyMission", "CurNum", JsonValue(ValueText::JoinInts(nums, '|')));
    // The same event carries progress numbers here and states in SetDailyMissionState; its
    // argument is a bare list in both cases, so a handler cannot tell from it which one changed.
    DailyMissionStateChangeEvent.Invoke(nums);
}
void PlayerData::SetDailyMissionCurNum(int index, int num) {
    if (WriteElement("DailyMission", "CurNum", index, num, kIndexError)) {
        DailyMissionStateChangeEvent.Invoke(GetDailyMissionCurNum());
    }
}

std::vector<int> PlayerData::GetDailyMissionState() {
    return ReadInts(Value("DailyMission", "State"), "DailyMission/State");
}
int PlayerData::GetDailyMissionState(int index) {
    int v = 0;
    ReadElement("DailyMission", "State", index, kIndexError, &v);
    return v;
}
// Has no minimum length, unlike SetDailyMissionCurNum: an empty list is stored and announced as
// well.
void PlayerData::SetDailyMissionState(const std::vector<int>& states) {
    SetProperty("DailyMission", "State", JsonValue(ValueText::JoinInts(states, '|')));
    DailyMissionStateChangeEvent.Invoke(states);
}
void PlayerData::SetDailyMissionState(int index, int state) {
    if (WriteElement("DailyMission", "State", index, state, kIndexError)) {
        DailyMissionStateChangeEvent.Invoke(GetDailyMissionState());
    }
}

std::vector<int> PlayerData::GetDailMissionCurMissionId() {
    return ReadInts(Value("DailyMission", "CurMissionId"), "DailyMission/CurMissionId");
}
// Raises no event; handlers hear only of changes to the numbers and the states.
void PlayerData::SetDailyMissionCurMissionId(const std::vector<int>& ids) {
    SetProperty("DailyMission", "CurMissionId", JsonValue(ValueText::JoinInts(ids, '|')));
}
std::string PlayerData::GetDailyMissionDateTime() {
    return Value("DailyMission", "DateTime").ToText();
}
void PlayerData::SetDailyMissionDateTime(const std::string& dateTime) {
    SetProperty("DailyMission", "DateTime", JsonValue(dateTime));
}

// Level-clearance rewards.

bool PlayerData::GetClearanceRedInit() {
    return ReadBool(Value("ClearanceRedPaper", "IsInit"), "ClearanceRedPaper/IsInit");
}
void PlayerData::SetClearanceRedInit(bool state) {
    SetProperty("ClearanceRedPaper", "IsInit", JsonValue(state));
}
std::vector<int> PlayerData::GetClearanceRedIds() {
    return ReadInts(Value("ClearanceRedPaper", "Ids"), "ClearanceRedPaper/Ids");
}
// "Ids", "State" and "AlreadyIsGet" are separate arrays, and storing one neither resizes nor
// checks the others. Callers that use one index across them must store lists of equal length.
void PlayerData::SetClearanceRedIds(const std::vector<int>& ids) {
    SetProperty("ClearanceRedPaper", "Ids", JsonValue(ValueText::JoinInts(ids, '|')));
}
std::vector<int> PlayerData::GetClearanceRedState() {
    return ReadInts(Value("ClearanceRedPaper", "State"), "ClearanceRedPaper/State");
}
int PlayerData::GetClearanceRedState(int index) {
    int v = 0;
    ReadElement("ClearanceRedPaper", "State", index, "GetClearanceRedState index is error", &v);
    return v;
}
void PlayerData::SetClearanceRedState(const std::vector<int>& states) {
    SetProperty("ClearanceRedPaper", "State", JsonValue(ValueText::JoinInts(states, '|')));
}
// A bad index is logged and the stored states stay unchanged; the caller gets no result to check.
void PlayerData::SetClearanceRedState(int index, int state) {
    WriteElement("ClearanceRedPaper", "State", index, state, "SetClearanceRedState index is error");
}
std::vector<int> PlayerData::GetClearanceRedAlreadyIsGet() {
    return ReadInts(Value("ClearanceRedPaper", "AlreadyIsGet"), "ClearanceRedPaper/AlreadyIsGet");
}
int PlayerData::GetClearanceRedAlreadyIsGet(int index) {
    int v = 0;
    ReadElement("ClearanceRedPaper", "AlreadyIsGet", index, "GetClearanceRedState index is error", &v);
    return v;
}
// Only stores: the reward setters in this group call neither the progress listener nor an event.
void PlayerData::SetClearanceRedAlreadyIsGet(const std::vector<int>& values) {
    SetProperty("ClearanceRedPaper", "AlreadyIsGet", JsonValue(ValueText::JoinInts(values, '|')));
}
void PlayerData::SetClearanceRedAlreadyIsGet(int index, int value) {
    WriteElement("ClearanceRedPaper", "AlreadyIsGet", index, value,
                 "SetClearanceRedAlreadyIsGet index is error");
}

}  // namespace game
