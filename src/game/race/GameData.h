#pragma once
// GameData: the race's blackboard. Per-race counters that the HUD and the end screen follow
// through change events, the pause flag every moving part obeys, the win flag, the fruit that can
// drop for the player and the power-up durations worked out once for the chosen character.

#include <map>
#include <vector>

#include "engine/Component.h"
#include "game/profile/ChangeHandler.h"
#include "game/profile/PlayerData.h"

namespace game {

class GameData : public engine::Component {
  public:
    // A multicast callback with one value (the new value of a counter).
    template <typename T>
    using DataChangeHandle = ChangeHandler<T>;

    // The blackboard of the running race; null when no race scene is up.
    static inline GameData* Instance = nullptr;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Fills the race values from the profile and the tables; called when the race scene starts.
    void Init();
    // Works out which fruit can drop for the player in this race (RewardDic).
    void InitDropProps();
    // Works out the power-up durations and stun times, with the character's skill bonus.
    void InitPlayerSelfSkill();

    // Coins collected in this race.
    int curCoin() const { return curCoin_; }
    void SetCurCoin(int value);
    // Times the player's car hit a racing car from behind.
    int crashCount() const { return crashCount_; }
    void SetCrashCount(int value);
    // Power-ups used.
    int itemUseCount() const { return itemUseCount_; }
    void SetItemUseCount(int value);
    // Times the player was hit by a weapon.
    int beHitCount() const { return beHitCount_; }
    void SetBeHitCount(int value);
    // Speed-ups used.
    int speeedUpCount() const { return speeedUpCount_; }
    void SetSpeeedUpCount(int value);
    // Traffic cars blown away by the player.
    int crashCarCount() const { return crashCarCount_; }
    void SetCrashCarCount(int value);
    // The player's current place (1 = first); ignored once the race is won.
    int rank() const { return rank_; }
    void SetRank(int value);
    // The race is frozen (true from the start until the countdown ends).
    bool IsPause() const { return isPause_; }
    void SetIsPause(bool value);

    // Raised with the new value after each write of the matching counter.
    DataChangeHandle<int> CoinChangeEvnet;
    DataChangeHandle<int> CrashChangeEvent;
    DataChangeHandle<int> ItemUseChangeEvent;
    DataChangeHandle<int> BeHitChangeEvent;
    DataChangeHandle<int> SpeedUpChangeEvent;
    DataChangeHandle<int> CrashCarChangeEvent;
    DataChangeHandle<int> RankChangeEvent;
    DataChangeHandle<bool> IsPauseChangeEvent;
    // Kept for listeners that follow kills; the race does not count kills.
    DataChangeHandle<int> KillCountChangeEvent;

    // Set when the race is finished with a win.
    bool IsWin = false;
    // Stars earned (written by the HUD's mission board).
    int StarCount = 0;
    // Coin multiplier: 1 + the profile's permanent double-coin value.
    int curMulti = 1;
    // The player's model id, its level (id mod 100) and its type (id / 100).
    int selectedModelId = 0;
    int selectedModelLevel = 0;
    int selectedModelType = 0;
    // Fruit that drops for the player in this race, by item type.
    std::map<PlayerData::ItemType, int> RewardDic;
    // Missions completed in this race (written by the HUD's mission board).
    std::vector<int> completeMissionIds;
    // Colour eggs collected.
    int curEggCount = 0;

    // Effect durations (seconds).
    float SpeedUpTime = 0.f;
    float SpeedAddTime = 0.f;
    float ShieldTime = 0.f;
    float ShapeTime = 0.f;
    float MushroomTime = 0.f;
    float FireBallTime = 0.f;
    float GloveTime = 0.f;
    float CuttleFishTime = 0.f;
    // Factor on coins given by pickups.
    float AddCoinPecent = 1.f;
    // Stun times caused by each weapon (seconds).
    float MissileVertigoTime = 0.f;
    float MushroomVertigoTime = 0.f;
    float GlovesVertigoTime = 0.f;
    float LightingVertigoTime = 0.f;
    float SpeedUpLightingVertigoTime = 0.f;
    float TurtleShellVertigoTime = 0.f;
    float MineVertigoTime = 0.f;

  private:
    int curCoin_ = 0;
    int crashCount_ = 0;
    int itemUseCount_ = 0;
    int beHitCount_ = 0;
    int speeedUpCount_ = 0;
    int crashCarCount_ = 0;
    int rank_ = 1;
    bool isPause_ = true;
};

}  // namespace game
