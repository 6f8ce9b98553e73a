#pragma once
// CarManager: the referee of one race. It builds the player's car and the opponents' cars in
// their slots, has the level's rule (RaceRule) set up the race distance or time allowance and
// check the race every physics step, keeps the opponents near the player (rubber band), warns of the
// nearest opponent behind, and answers ranking questions.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/GameLevelModel.h"

namespace engine {
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class CarMove;
class CarPropState;
class RaceRule;

class CarManager : public engine::Component {
  public:
    // The race controller of the running race; null when no race scene is up.
    static inline CarManager* Instance = nullptr;

    // Take car, level, rule and opponents as configured instead of from the profile.
    bool isTest = false;
    // Take laps and time from the local level data file instead of the level table.
    bool isTestSelfLocalLevelData = false;
    // Model id of the player's car (type × 100 + level).
    int playerCarID = 0;
    // Scene slot of the player's car and the four opponent slots.
    engine::Node* playerCarTrans = nullptr;
    std::vector<engine::Node*> opponentCarTrans;
    // Model ids of the opponents.
    std::vector<int> opponnetCarIDList;
    // All racing cars: the player's first, then the opponents in creation order.
    std::vector<CarMove*> carMoveList;
    // Their power-up controllers, in the same order.
    std::vector<CarPropState*> propConList;
    // The pool car models come from ("CharactersPool").
    engine::SpawnPool* characterPool = nullptr;
    // Local scale and position of a car body inside its slot.
    engine::Vec3 carScale{1.f};
    engine::Vec3 carBackOffset{0.f, 0.f, -1.8f};
    // Rubber band: an opponent further ahead than aheadSpeedDownDis is held back to the
    // player's speed − speedUpChangeValue; one further behind than lastSpeedUpDis is let go up
    // to the player's speed + speedDownChangeValue (units, units per second).
    float aheadSpeedDownDis = 150.f;
    float lastSpeedUpDis = 150.f;
    float speedUpChangeValue = 20.f;
    float speedDownChangeValue = 70.f;
    // Physics steps counted towards the next rubber-band pass.
    int changeSpeedCal = 0;
    // The opponent-behind warning shows only for gaps below this (units).
    float tipsMinDistance = 100.f;
    // Work lists of the ranking queries.
    std::vector<CarMove*> sortCarList;
    std::vector<CarMove*> targetCarList;
    std::vector<CarMove*> nearCarList;
    // The rule of this race.
    GameLevelModel gameLevelModel = GameLevelModel::Rank;
    // Level id (level mode).
    int curLevel = 0;
    CarMove* playerCarMove = nullptr;
    // The player's place stored at the end.
    int finalRank = 0;
    // Seconds raced by the player, and the time limit (LimitTime, Weedout slices, WuJing).
    float playerUseTime = 0.f;
    float totalUseTime = 0.f;
    // Race distance (Rank, DualMeet, LimitTime) or next lap checkpoint (WuJing), units.
    float totalPathLen = 0.f;
    // Laps of the level.
    int circleCount = 1;
    // The rule has ended the race.
    bool isFinish = false;
    // The cars and the rule are ready.
    bool isStart = false;
    // Rank and DualMeet: cars still racing, and cars in finishing order.
    std::vector<CarMove*> rankTempList;
    std::vector<CarMove*> rankFinalList;
    // Weedout: seconds per elimination slice, slices started, cars not yet eliminated.
    float weedoutTime = 0.f;
    float weedoutCircleCount = 0.f;
    std::vector<CarMove*> weedoutCarList;
    // WuJing: laps whose allowance has been granted, plus 1.
    int wujinCircleCount = 1;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Reads the race from the profile and the tables, builds the cars and sets up the rule.
    void Init();
    // 1 + the number of racing cars strictly ahead of the player (ties favour the player).
    int GetPlayerRank() const;
    // Freezes the player's place and stores it in the race blackboard.
    void SetFinalRank();
    // Every car of the race, last place first; cars eliminated from a Weedout race stay in the
    // list where their distance puts them (they stopped when they were eliminated).
    std::vector<CarMove*> GetCarMoveSortList() const;
    // Up to `preCount` cars ahead of `playerCar`, nearest first; the list is reused by the next call.
    const std::vector<CarMove*>& GetPreCarList(CarMove* playerCar, int preCount);
    // The other car nearest to `playerCar` along the road, ahead or behind; null when alone.
    CarMove* GetNearestCar(CarMove* playerCar);
    // Resumes the race after the player took a second chance.
    void Reborn();
    // The rule of this race (gameLevelModel's).
    const RaceRule& Rule() const;
    // The level's time allowance in seconds (from the local level data file when
    // isTestSelfLocalLevelData), with a warning when it is not positive.
    float LevelUseTime() const;
    // The rule's verdicts: the player won or lost at the line or the end of a slice, or ran out
    // of time.
    void CallFinishGame(bool isWin);
    void CallDead();

    // The steps of the physics step, in order.
    void CheckRule();
    void UpdateOpponentTips();
    void UpdateOpponentCarSpeedChange();

  private:
    bool ReadRace();
    void InitCarModel();
    void InitGameModel();
    // Spawns a car's body and robot into `slot` and fills in its CarMove; null on failure.
    CarMove* BuildCar(engine::Node* slot, int modelId, bool isPlayer);
    // A car still on the road (eliminated cars are hidden).
    static bool IsRacing(const CarMove* car);
};

}  // namespace game
