#pragma once
// The player profile: everything the player owns and has achieved, one JSON object in memory,
// read from the enciphered file "PlayerData" at first use and written back by SaveData. A key or
// member the stored profile lacks (a whole nested object included) is taken from the template
// "Data/PlayerData" on first read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ChangeHandler.h"
#include "game/profile/JsonValue.h"
#include "game/profile/ProgressListener.h"
#include "game/profile/UIGuideType.h"

namespace game {

class PlayerData {
  public:
    // The items and currencies a player can own; the member name is the key inside "Item".
    enum class ItemType {
        Coin = 1,
        Jewel = 2,
        Strength = 3,
        DoubleCoin = 4,
        FlyBomb = 5,
        ProtectShield = 6,
        SpeedUp = 7,
        ChangeToRobot = 8,
        AddTime = 9,
        Apple = 10,
        Pear = 11,
        Banana = 12,
        Grape = 13,
        Ginseng = 14,
        Ganoderma = 15,
        Magnet = 16,
        ExtraPower = 17,
        ColorEgg = 18,
        Score = 19,
    };
    // The play mode; the profile stores the member name.
    enum class GameMode { WuJin = 0, Level = 1 };

    // A multicast callback with one value.
    template <typename T>
    using PlayerDataChangeHandler = ChangeHandler<T>;

    // Highest level number the per-level arrays take; writes for other levels are refused.
    static constexpr int kMaxLevel = 10000;
    // The stored file's name and the template's asset name.
    static constexpr const char* DataFileName = "PlayerData";

    // The profile, loaded on first use.
    static PlayerData& Instance();
    // Replaces the profile (tests, tools); nullptr drops it with its unsaved changes, so the next
    // Instance() loads the file again. The progress trackers that cache profile values restart.
    static void ResetInstance(std::unique_ptr<PlayerData> replacement = nullptr);
    // Where the profile reports progress (the checkers, once installed); nullptr: nowhere.
    static void SetProgressListener(ProgressListener* listener) { progressListener_ = listener; }
    static ProgressListener* GetProgressListener() { return progressListener_; }
    // Loads the profile from the data directory (the first-run template when there is none).
    PlayerData();
    // A profile held only in memory (tests, fuzzing); SaveData still writes the file.
    PlayerData(JsonValue live, JsonValue defaults);

    // Member name of an item ("" when out of range), and the item of a member name or of its
    // number (1 … 19) as text.
    static std::string ItemTypeName(ItemType type);
    static bool ParseItemType(std::string_view name, ItemType* type);
    static std::string GameModeName(GameMode mode);

    // Fired with the new count or value.
    PlayerDataChangeHandler<int> CoinChangeEvent;
    PlayerDataChangeHandler<int> JewelChangeEvent;
    PlayerDataChangeHandler<int> MagnetChangeEvent;
    PlayerDataChangeHandler<int> MultipleCoinChangeEvent;
    PlayerDataChangeHandler<int> StrengthChangeEvent;
    // Fired with the model id just stored.
    PlayerDataChangeHandler<int> UpdateModelChangeEvent;
    PlayerDataChangeHandler<int> ShieldChangeEvent;
    PlayerDataChangeHandler<int> FlyBombChangeEvent;
    PlayerDataChangeHandler<int> SpeedUpChangeEvent;
    // Fired with the new daily-mission state (or progress) array.
    PlayerDataChangeHandler<std::vector<int>> DailyMissionStateChangeEvent;
    PlayerDataChangeHandler<int> EggChangeEvent;
    // Drops the listeners of the coin, jewel, speed-up, strength, model, shield and fly-bomb
    // handlers (before a scene change); the others keep theirs.
    void ClearPlayerDataChangeEvent();

    // Top-level value, copied from the template into the profile when absent (null when neither
    // has it).
    JsonValue GetProperty(const std::string& keyName);
    // Member of a nested object, with the same fall-back for the member and the whole object.
    JsonValue GetProperty(const std::string& keyName, const std::string& secondKeyName);
    void SetProperty(const std::string& keyName, JsonValue value);
    void SetProperty(const std::string& keyName, const std::string& secondKeyName, JsonValue value);
    // Writes the whole profile to the file (replaced atomically); false when it was not written.
    bool SaveData();
    // The whole live profile, as SaveData would write it.
    const JsonValue& LiveData() const { return live_; }

    int GetItemNum(ItemType type);
    int GetItemNum(const std::string& name);
    // Stores the count (negative counts too) and fires the item's change handler.
    void SetItemNum(ItemType type, int num);
    void SetItemNum(const std::string& name, int num);
    // Adds to the count; coins and jewels gained count towards their achievements.
    void AddItemNum(ItemType type, int num);
    void AddItemNum(const std::string& name, int num);
    // Takes from the count; callers check that the player can afford it.
    void ReduceItemNum(ItemType type, int num);
    void ReduceItemNum(const std::string& name, int num);

    // "WuJin" or "Level".
    std::string GetGameMode();
    // Stores the mode when it is exactly "WuJin" or "Level"; other texts are ignored.
    void SetGameMode(const std::string& mode);
    void SetGameMode(GameMode mode);
    bool IsWuJinGameMode();

    bool GetNewPlayerState();
    void SetNewPlayerToFalse();
    // True while that tutorial step is still to be shown.
    bool GetUIGuideState(UIGuideType type);
    void SetUIGuideToFalse(UIGuideType type);
    bool GetIsUIGuideEnd();
    void SetIsUIGuideEndToTrue();

    // Model id (type × 100 + level) of the car chosen for the next race.
    int GetSelectedModel();
    void SetSelectedModel(int modelId);
    // Owned models, one id per type.
    std::vector<int> GetModelState();
    // Stores the owned models and reports their number to the achievements.
    void SetModelState(const std::vector<int>& ids);
    // Replaces the owned model of the same type (or adds it), fires UpdateModelChangeEvent and
    // reports the new level to the achievements.
    void UpdateModelState(int modelId);

    // Levels are 1-based.
    int GetSelectedLevel();
    void SetSelectedLevel(int level);
    int GetCurrentChallengeLevel();
    void SetCurrentChallengeLevel(int level);
    std::vector<int> GetLevelStarState();
    // Stars of a level; 0 when none are stored.
    int GetLevelStarState(int level);
    void SetLevelStarState(const std::vector<int>& stars);
    void SetLevelStarState(int level, int starNum);
    // Completed missions per level: one "*"-joined element per level.
    std::vector<std::string> GetLevelMissionState();
    bool GetLevelMissionState(int level, int missionId);
    void SetLevelMissionState(const std::vector<std::string>& levels);
    // Adds the mission ids to the level's completed missions.
    void SetLevelMissionState(int level, const std::vector<int>& missionIds);
    // Races started at the selected level.
    int GetLevePlayCount();
    // Counts one more race at the selected level.
    void SetLevelPlayCount();
    // Failed races at the selected level.
    int GetEachLevelFailCount();
    // Adds `count` to the failed races at the selected level.
    void SetEachLevelFailCount(int count);
    // Clears the failed races at the selected level (a win).
    void ResetEachLevelFailCount();

    // 1 when coin income is doubled for good.
    int GetForeverDoubleCoin();
    void SetForeverDoubleCoin(int value);
    // Sound effects and music on or off.
    bool GetSoundState();
    void SetSoundState(bool on);
    bool GetMusicState();
    void SetMusicState(bool on);
    // Volumes, 0 … 1.
    float GetSoundVolume();
    void SetSoundVolume(float volume);
    float GetMusicVolume();
    void SetMusicVolume(float volume);

    int GetSignInTimes();
    void SetSignInTimes(int times);
    std::string GetLastSignInDate();
    void SetLastSignInDate(const std::string& date);
    // Time stamp of the last strength recovery step, in ticks of 100 ns.
    int64_t GetStrengthRecoverLT();
    void SetStrengthRecoverLT(int64_t ticks);
    // Free revivals used.
    int GetFreeRebornTimes();
    void SetFreeRebornTimes(int times);
    void AddFreeRebornTimes();

    bool GetPlayBreathingEffectState();
    void SetPlayBreathingEffectState(bool on);
    bool GetPlayFingerGuideState();
    void SetPlayFingerGuideState(bool on);
    // Build switches, stored as member names.
    std::string GetPlatformType();
    void SetPlatformType(const std::string& name);
    std::string GetChannelType();
    void SetChannelType(const std::string& name);
    std::string GetPayVersionType();
    void SetPayVersionType(const std::string& name);

    // Phone-credit prizes: the balance and the total ever won.
    float GetHuaFeiAmount();
    void SetHuaFeiAmount(float amount);
    float GetHistoricHuaFeiAmount();
    void SetHistoricHuaFeiAmount(float amount);
    std::string GetPhoneNumber();
    void SetPhoneNumber(const std::string& number);

    // Dates are local date-times as DateTimeText writes them; "Set…Date()" stores now.
    std::string GetLastSmashDate();
    void SetLastSmashDate();
    int64_t GetLastSmashRecoverLT();
    void SetLastSmashRecoverLT(int64_t ticks);
    int GetUseSmashTime();
    void SetUseSmashTime(int times);
    std::string GetLastTurnplateDate();
    void SetLastTurnplateDate();
    int64_t GetLastTurnplateRecoverLT();
    void SetLastTurnplateRecoverLT(int64_t ticks);
    int GetUseTurnplateTime();
    void SetUseTurnplateTime(int times);

    // Achievement progress: four parallel arrays, one element per chain. Index accessors reject
    // an index outside the array with "Error Index !" (getters then return 0).
    std::vector<int> GetAchievementIds();
    int GetAchievementIds(int index);
    void SetAchievementIds(const std::vector<int>& ids);
    void SetAchievementIds(int index, int id);
    std::vector<float> GetAchievementCurrentNum();
    float GetAchievementCurrentNum(int index);
    void SetAchievementCurrentNum(const std::vector<float>& nums);
    void SetAchievementCurrentNum(int index, float num);
    std::vector<int> GetAchievementState();
    int GetAchievementState(int index);
    void SetAchievementState(const std::vector<int>& states);
    void SetAchievementState(int index, int state);
    std::vector<int> GetAchievementAreadyIsGet();
    int GetAchievementAreadyIsGet(int index);
    void SetAchievementAreadyIsGet(const std::vector<int>& ids);
    void SetAchievementAreadyIsGet(int index, int id);

    // Daily missions: progress and state per mission, today's mission ids, the day they were drawn.
    std::vector<int> GetDailyMissionCurNum();
    int GetDailyMissionCurNum(int index);
    // Ignores an array of fewer than two elements.
    void SetDailyMissionCurNum(const std::vector<int>& nums);
    void SetDailyMissionCurNum(int index, int num);
    std::vector<int> GetDailyMissionState();
    int GetDailyMissionState(int index);
    // Both fire DailyMissionStateChangeEvent with the new state array.
    void SetDailyMissionState(const std::vector<int>& states);
    void SetDailyMissionState(int index, int state);
    std::vector<int> GetDailMissionCurMissionId();
    void SetDailyMissionCurMissionId(const std::vector<int>& ids);
    std::string GetDailyMissionDateTime();
    void SetDailyMissionDateTime(const std::string& dateTime);

    // Lucky-number activity flags.
    bool GetLuckyNumbersOneState();
    void SetLuckyNumbersOneState(bool state);
    bool GetLuckyNumbersSixState();
    void SetLuckyNumbersSixState(bool state);
    bool GetLuckyNumbersEightState();
    void SetLuckyNumbersEightState(bool state);
    bool GetLuckyNumbersOneSixEightState();
    void SetLuckyNumbersOneSixEightState(bool state);

    // In-race score activity.
    int GetGamePlayingActivityStage();
    void SetGamePlayingActivityStage(int stage);
    bool GetGamePlayingActivityAchievie();
    void SetGamePlayingActivityAchievie(bool state);
    bool GetGamePlayingActivityAllAchievie();
    void SetGamePlayingActivityAllAchievie(bool state);
    int GetGamePlayingActivityScore();
    void SetGamePlayingActivityScore(int score);
    bool GetGamePlayingActivityInit();
    void SetGamePlayingActivityInit(bool state);

    // Level-clearance reward activity.
    bool GetClearanceRedInit();
    void SetClearanceRedInit(bool state);
    std::vector<int> GetClearanceRedIds();
    void SetClearanceRedIds(const std::vector<int>& ids);
    std::vector<int> GetClearanceRedState();
    int GetClearanceRedState(int index);
    void SetClearanceRedState(const std::vector<int>& states);
    void SetClearanceRedState(int index, int state);
    std::vector<int> GetClearanceRedAlreadyIsGet();
    int GetClearanceRedAlreadyIsGet(int index);
    void SetClearanceRedAlreadyIsGet(const std::vector<int>& values);
    void SetClearanceRedAlreadyIsGet(int index, int value);

  private:
    // The live value (after the template fall-back), or a null value.
    const JsonValue& Value(const std::string& key);
    const JsonValue& Value(const std::string& key, const std::string& member);
    // Typed reads of a value's text form; a value that does not parse logs and reads as 0/false.
    int ReadInt(const JsonValue& value, const std::string& what);
    int64_t ReadLong(const JsonValue& value, const std::string& what);
    float ReadFloat(const JsonValue& value, const std::string& what);
    bool ReadBool(const JsonValue& value, const std::string& what);
    std::vector<int> ReadInts(const JsonValue& value, const std::string& what);
    std::vector<float> ReadFloats(const JsonValue& value, const std::string& what);

    bool CheckItemType(ItemType type);
    void FireItemChange(ItemType type, int num);
    // Adds `count` at the selected level's element of a per-level array.
    void AddAtSelectedLevel(const std::string& key, int count);
    // Get/set one element of a nested bar-joined array; false (and the log line) when out of range.
    bool ReadElement(const std::string& key, const std::string& member, int index, const char* error,
                     int* out);
    bool WriteElement(const std::string& key, const std::string& member, int index, int value,
                      const char* error);

    JsonValue live_ = JsonValue::MakeObject();
    JsonValue defaults_ = JsonValue::MakeObject();
    // Keys already reported as missing from both profile and template.
    std::vector<std::string> reportedMissing_;
    // False when an unusable stored file could not be moved aside and must not be overwritten.
    bool canSave_ = true;
    // What the player is told when a save is refused.
    std::string saveRefusal_;

    static std::unique_ptr<PlayerData>& Slot();
    static inline ProgressListener* progressListener_ = nullptr;
};

}  // namespace game
