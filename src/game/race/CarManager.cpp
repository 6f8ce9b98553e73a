/*
 * Builds the cars of a race, hands the race over to its rule, and keeps standings and opponent
 * speeds up to date while it runs. Init goes in a fixed order: the race's settings are read, the
 * cars built from them, then the rule is set up and isStart lets FixedUpdate work. Distances along
 * the road (moveLen) decide the ranks, the warning of a car behind and the rubber band. The
 * player's car is the first entry of carMoveList, and propConList follows the same order.
 */
#include "game/race/CarManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/SelfLocalGameLevelData.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarPropState.h"
#include "game/race/GameData.h"
#include "game/race/MechaAnimatorManager.h"
#include "game/race/OpponenetCarControl.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceFlow.h"
#include "game/race/RaceHud.h"
#include "game/race/RaceRule.h"
#include "game/track/RoadPathManager.h"

namespace game {

using engine::Log;

namespace {

// Lateral offsets of the four opponent slots.
constexpr float kLaneOffsets[4] = {-18.f, -9.f, 9.f, 18.f};
// Physics steps between two rubber-band passes.
constexpr int kRubberBandSteps = 40;
// Seconds a second chance adds to the time limit.
constexpr float kRebornTime = 20.f;
// The opponent-behind warning ignores gaps up to this (units).
constexpr float kTipsMinGap = 5.f;

bool Paused() {
    return GameData::Instance && GameData::Instance->IsPause();
}

// Tells the rubber band which cars to leave alone while a power-up is running.
bool HasSpeedPowerUp(const CarMove* car) {
    const CarPropState* p = car->propCon;
    return p && (p->isSpeedUp || p->isMushroom || p->isShapeShift || p->isSpeedAdd);
}

}  // namespace

void CarManager::Awake() {
    Instance = this;
}

void CarManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CarManager::Start() {
    Init();
}

// Cars stay in carMoveList when their node is switched off, so code that wants only cars still on
// the road has to ask here.
bool CarManager::IsRacing(const CarMove* car) {
    return car && car->node() && car->node()->activeInHierarchy();
}

void CarManager::Init() {
    if (engine::World* w = world()) characterPool = &w->pools().Get("CharactersPool");
    // The car ids and the rule must be known before any car is built, because the rule decides how
    // many opponents there are and which slots they take.
    if (!ReadRace()) return;
    InitCarModel();
    if (carMoveList.empty()) {
        Log::Error("CarManager: the player's car could not be built; the race does not start");
        return;
    }
    InitGameModel();
}

bool CarManager::ReadRace() {
    // A test run keeps the car ids, level and rule already set on this component.
    if (isTest) return true;
    PlayerData& profile = PlayerData::Instance();
    playerCarID = profile.GetSelectedModel();
    if (profile.IsWuJinGameMode()) {
        gameLevelModel = GameLevelModel::WuJing;
        const int level = IDTool::GetModelLevel(playerCarID);
        opponnetCarIDList.clear();
        // One opponent of each type, at the player's level. InitCarModel later drops the player's
        // own type, so a player of type 3 is left with 1, 2, 4 and 5.
        for (int type = 1; type <= 5; ++type) opponnetCarIDList.push_back(IDTool::MakeModelId(type, level));
        return true;
    }
    curLevel = profile.GetSelectedLevel();
    const GameLevelData& levels = GameLevelData::Instance();
    if (!levels.TryGetGameLevelModel(curLevel, gameLevelModel)) {
        Log::Error("level " + std::to_string(curLevel) + " names no race rule in GameLevelModel (\"" +
                   levels.GetProperty("GameLevelModel", curLevel) + "\"); the race does not start");
        return false;
    }
    opponnetCarIDList = levels.GetOpponentList(curLevel);
    const LevelData& levelData = LevelData::Instance();
    aheadSpeedDownDis = levelData.GetAheadDis(curLevel);
    lastSpeedUpDis = levelData.GetLastDis(curLevel);
    return true;
}

// Spawns the model under the slot and ties it to the slot's CarMove. Null means the slot has no
// usable car; the caller must then leave it out of the lists.
CarMove* CarManager::BuildCar(engine::Node* slot, int modelId, bool isPlayer) {
    if (!slot || !characterPool) return nullptr;
    CarMove* car = slot->GetComponent<CarMove>();
    if (!car) {
        Log::Error("CarManager: car slot \"" + slot->name() + "\" has no CarMove");
        return nullptr;
    }
    const ModelData& models = ModelData::Instance();
    const std::string prefab = models.GetPrefabName(modelId);
    engine::Node* body = characterPool->Spawn(prefab, slot);
    if (!body) {
        Log::Error("CarManager: car model \"" + prefab + "\" of model " + std::to_string(modelId) +
                   " could not be spawned");
        return nullptr;
    }
    slot->SetLocalScale(engine::Vec3(1.f));
    body->SetLocalPosition(carBackOffset);
    body->SetLocalRotation(engine::math::Identity());
    body->SetLocalScale(carScale);
    car->isPlayer = isPlayer;
    car->SetDataById(modelId);
    car->carTransform = body;
    return car;
}

void CarManager::InitCarModel() {
    carMoveList.clear();
    propConList.clear();
    const ModelData& models = ModelData::Instance();
    // The robot form waits hidden in the slot until the car changes into it.
    auto addRobot = [&](engine::Node* slot, CarMove* car, int modelId) {
        const std::string prefab = models.GetMechaPrefabName(modelId);
        engine::Node* robot = characterPool->Spawn(prefab, slot);
        if (robot) {
            robot->SetLocalPosition(carBackOffset);
            robot->SetLocalRotation(engine::math::Identity());
            robot->SetLocalScale(engine::Vec3(1.f));
        } else {
            Log::Error("CarManager: robot model \"" + prefab + "\" of model " + std::to_string(modelId) +
                       " could not be spawned");
        }
        // The animator is looked up under the car's own model, not under the slot, which by now
        // holds the robot too.
        car->animManager = car->carTransform->GetComponentInChildren<AnimatorManager>(true);
        if (car->animManager) {
            car->animManager->Init();
            car->animManager->Setting();
        }
        car->mechaAnimManager = robot ? robot->GetComponentInChildren<MechaAnimatorManager>(true) : nullptr;
        if (car->mechaAnimManager) car->mechaAnimManager->Init();
        if (CarPropState* props = slot->GetComponent<CarPropState>()) {
            props->carTrans = car->carTransform;
            props->shapeShiftTrans = robot;
        }
        // Hidden last, once its animator has been found and initialised.
        if (robot) robot->SetActive(false);
    };

    CarMove* player = BuildCar(playerCarTrans, playerCarID, true);
    // The list is still empty here, which is how Init learns that the race cannot start.
    if (!player) return;
    CarPropState* playerProps = playerCarTrans->GetComponent<CarPropState>();
    if (playerProps) playerProps->isPlayer = true;
    // The player must go in first: the opponent loops start at index 1, and Reborn takes the front
    // of propConList.
    carMoveList.push_back(player);
    // Added even when null, so that an index means the same car in both lists.
    propConList.push_back(playerProps);
    if (auto* control = playerCarTrans->GetComponent<PlayerCarControl>()) {
        control->Init();
    } else {
        Log::Error("CarManager: the player's car slot has no PlayerCarControl");
    }
    addRobot(playerCarTrans, player, playerCarID);

    // All slots are switched off first, so those no opponent fills stay hidden.
    for (engine::Node* slot : opponentCarTrans)
        if (slot) slot->SetActive(false);

    const RaceRule& rule = Rule();
    const int maxOpponents = rule.MaxOpponents();
    const int playerType = IDTool::GetModelType(playerCarID);
    int next = 0;
    for (int id : opponnetCarIDList) {
        // A model of the player's type is passed over without using up a slot.
        if (IDTool::GetModelType(id) == playerType) continue;
        if (next >= maxOpponents) break;
        // `next` counts the opponents built and `j` is the slot the rule gives that one. `j` also
        // picks the lane offset, so a rule must answer with 0 to 3.
        const int j = rule.OpponentSlot(next);
        if (j >= static_cast<int>(opponentCarTrans.size()) || !opponentCarTrans[static_cast<size_t>(j)]) {
            Log::Error("CarManager: no opponent slot " + std::to_string(j) + " for model " +
                       std::to_string(id));
            break;
        }
        engine::Node* slot = opponentCarTrans[static_cast<size_t>(j)];
        slot->SetActive(true);
        CarMove* car = BuildCar(slot, id, false);
        // `next` does not move on after a failed build, so the following model tries the same
        // slot.
        if (!car) {
            slot->SetActive(false);
            continue;
        }
        car->xOffset = kLaneOffsets[j];
        CarPropState* props = slot->GetComponent<CarPropState>();
        if (props) props->isPlayer = false;
        carMoveList.push_back(car);
        propConList.push_back(props);
        addRobot(slot, car, id);
        if (auto* control = slot->GetComponent<OpponenetCarControl>()) control->Init();
        ++next;
    }
}

void CarManager::InitGameModel() {
    playerCarMove = PlayerCarControl::Instance && PlayerCarControl::Instance->carMove
                        ? PlayerCarControl::Instance->carMove
                        : carMoveList.front();
    const bool local = isTestSelfLocalLevelData;
    if (local) SelfLocalGameLevelData::Instance().CheckAndInitData();
    const RaceRule& rule = Rule();
    if (rule.UsesLevelLaps()) {
        circleCount = local ? SelfLocalGameLevelData::Instance().GetCircleCount(curLevel)
                            : GameLevelData::Instance().GetCircleCount(curLevel);
        if (circleCount < 1) {
            Log::Warning("level " + std::to_string(curLevel) + " has " + std::to_string(circleCount) +
                         " laps; racing 1");
            // The rule's setup comes after this and so sees at least one lap.
            circleCount = 1;
        }
    }
    const RoadPathManager* road = RoadPathManager::Instance;
    if (!road) Log::Error("CarManager: no road path; the race distance is 0");
    const float pathLen = road ? road->pathLen : 0.f;
    rule.Setup(*this, pathLen);
    // Set last, because from here on FixedUpdate lets the rule check the race, which needs the
    // setup done.
    isStart = true;
}

// An allowance of zero or less is logged but still returned as it is; the caller gets no
// substitute.
float CarManager::LevelUseTime() const {
    const int seconds = isTestSelfLocalLevelData ? SelfLocalGameLevelData::Instance().GetUseTime(curLevel)
                                                 : GameLevelData::Instance().GetUseTime(curLevel);
    if (seconds <= 0) {
        Log::Warning("level " + std::to_string(curLevel) + " has a time allowance of " +
                     std::to_string(seconds) + " s");
    }
    return static_cast<float>(seconds);
}

const RaceRule& CarManager::Rule() const {
    return RaceRule::For(gameLevelModel);
}

void CarManager::FixedUpdate() {
    if (Paused() || !isStart || isFinish) return;
    // Counted before the rule is checked, so the rule sees the time including this step. Paused
    // steps never get here.
    playerUseTime += engine::Time::fixedDeltaTime;
    CheckRule();
    UpdateOpponentTips();
    UpdateOpponentCarSpeedChange();
}

void CarManager::CheckRule() {
    Rule().Check(*this);
}

void CarManager::CallFinishGame(bool isWin) {
    if (RaceFlow* flow = RaceFlow::Current) flow->FinishGame(isWin);
}

void CarManager::CallDead() {
    if (RaceFlow* flow = RaceFlow::Current) flow->Dead();
}

// Looks for the closest car behind the player and shows or hides the warning on each step. A car
// exactly level with the player is not behind.
void CarManager::UpdateOpponentTips() {
    RaceHud* hud = RaceHud::Current;
    if (!hud || !playerCarMove) return;
    const CarMove* nearest = nullptr;
    float gap = 0.f;
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        const CarMove* car = carMoveList[i];
        // An eliminated car is off the road and warns of nothing.
        if (!IsRacing(car) || car->moveLen >= playerCarMove->moveLen) continue;
        const float g = playerCarMove->moveLen - car->moveLen;
        if (!nearest || g < gap) {
            nearest = car;
            gap = g;
        }
    }
    // Only the closest car is judged: with one 3 units back and another 10 back, the warning is
    // hidden, as 3 is within the ignored gap.
    if (nearest && gap > kTipsMinGap && gap < tipsMinDistance) {
        // 0.5 means the same lateral offset as the player. With the player at 0, the other car at
        // 9 and a maxXOffset of 18, the result is -9 / 18 + 0.5 = 0. The value is not clamped:
        // offsets 18 and -18 give 2.5.
        const float xPercent = (playerCarMove->xOffset - nearest->xOffset) / nearest->maxXOffset + 0.5f;
        hud->ShowOpponentTips(nearest->carId, xPercent, gap);
    } else {
        hud->HideOpponentTips();
    }
}

// Every 40th call sets each opponent's top speed from its distance to the player, which keeps the
// field together. Between passes the caps stay as they were last set.
void CarManager::UpdateOpponentCarSpeedChange() {
    if (++changeSpeedCal < kRubberBandSteps) return;
    changeSpeedCal = 0;
    const CarMove* p = playerCarMove;
    if (!p) return;
    for (size_t i = 1; i < carMoveList.size(); ++i) {
        CarMove* o = carMoveList[i];
        // With aheadSpeedDownDis at 50 and the player at 1000, a car at 1051 is held back and one
        // at 1050 is not. Note the names: speedUpChangeValue is what leaders lose against the
        // player's speed, speedDownChangeValue what stragglers gain.
        if (o->moveLen > p->moveLen + aheadSpeedDownDis) {
            // A stunned or slow player must not send the leader backwards.
            o->maxSpeed = std::max(p->speed - speedUpChangeValue, 0.f);
        } else if (o->moveLen < p->moveLen - lastSpeedUpDis) {
            // Unlike the case below, this one and the one above apply even while the car has a
            // power-up.
            o->maxSpeed = p->speed + speedDownChangeValue;
        } else if (!HasSpeedPowerUp(o)) {
            // Back within range, a car returns to its own cap, unless a power-up is running whose
            // cap this would overwrite.
            o->maxSpeed = o->origMaxSpeed;
        }
    }
}

// One plus the number of active cars strictly ahead: two ahead give rank 3, and a tie does not
// push the player down. Without a player car the rank is 1.
int CarManager::GetPlayerRank() const {
    if (!playerCarMove) return 1;
    int rank = 1;
    for (const CarMove* car : carMoveList)
        if (car != playerCarMove && IsRacing(car) && car->moveLen > playerCarMove->moveLen) ++rank;
    return rank;
}

// Keeps the rank as it is at this moment; cars passing later do not change finalRank.
void CarManager::SetFinalRank() {
    finalRank = GetPlayerRank();
    if (GameData::Instance) GameData::Instance->SetRank(finalRank);
}

std::vector<CarMove*> CarManager::GetCarMoveSortList() const {
    // Every car of the race, those eliminated too: the standings list them all.
    std::vector<CarMove*> list;
    for (CarMove* car : carMoveList)
        if (car) list.push_back(car);
    // Ascending by distance, so the car furthest back comes first and the leader last. Cars level
    // with each other keep their order in carMoveList.
    std::stable_sort(list.begin(), list.end(),
                     [](const CarMove* a, const CarMove* b) { return a->moveLen < b->moveLen; });
    return list;
}

// The closest cars ahead, nearest first. From 100, with cars at 300, 150 and 120 and a preCount of
// 2, the answer is 120 then 150. The result is a reference to targetCarList, which the next call
// clears and refills, so copy it to keep it.
const std::vector<CarMove*>& CarManager::GetPreCarList(CarMove* playerCar, int preCount) {
    targetCarList.clear();
    if (!playerCar || preCount <= 0) return targetCarList;
    for (CarMove* car : carMoveList)
        if (car != playerCar && IsRacing(car) && car->moveLen > playerCar->moveLen)
            targetCarList.push_back(car);
    std::stable_sort(targetCarList.begin(), targetCarList.end(),
                     [](const CarMove* a, const CarMove* b) { return a->moveLen < b->moveLen; });
    if (targetCarList.size() > static_cast<size_t>(preCount))
        targetCarList.resize(static_cast<size_t>(preCount));
    return targetCarList;
}

// Nearest in either direction, by road distance alone; the lateral offset plays no part. From 100,
// a car at 90 beats one at 115. On equal distances the earlier one in carMoveList wins, and null
// comes back when no other car is racing.
CarMove* CarManager::GetNearestCar(CarMove* playerCar) {
    nearCarList.clear();
    if (!playerCar) return nullptr;
    for (CarMove* car : carMoveList)
        if (car != playerCar && IsRacing(car)) nearCarList.push_back(car);
    CarMove* nearest = nullptr;
    float best = 0.f;
    for (CarMove* car : nearCarList) {
        const float d = std::fabs(car->moveLen - playerCar->moveLen);
        if (!nearest || d < best) {
            nearest = car;
            best = d;
        }
    }
    return nearest;
}

// Clearing isFinish lets FixedUpdate run the race again. The limit grows while the time used
// stays, so a limit of 90 s becomes 110 s. The player also gets a speed-up to restart with.
void CarManager::Reborn() {
    isFinish = false;
    totalUseTime += kRebornTime;
    if (!propConList.empty() && propConList.front()) propConList.front()->UsePropByType(PropType::SpeedUp);
    if (RaceHud* hud = RaceHud::Current) hud->ShowSkillCoolDowns();
}

}  // namespace game
