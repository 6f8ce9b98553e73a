#pragma once
// Small race set-ups for the race tests: hand-written tables on a ring road, a world with the
// race blackboard and the road, and bare cars.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ProcessReset.h"
#include "TestTables.h"
#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/Names.h"
#include "game/data/PropConfigData.h"
#include "game/data/RoadData.h"
#include "game/data/WuJingScenepathData.h"
#include "game/models/EffectModels.h"
#include "game/models/ModelParts.h"
#include "game/models/RaceModels.h"
#include "game/profile/IDTool.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/track/RoadPathManager.h"

namespace racetest {

// Table text from rows; the first row is the header.
using testtables::Rows;

// Control points of a flat circle of `radius` around the origin, `count` points, driven
// anticlockwise seen from above.
inline std::string Ring(float radius, int count) {
    std::string cell;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        if (i > 0) cell += "^";
        cell += std::to_string(radius * std::sin(a)) + "*0*" + std::to_string(-radius * std::cos(a) + radius);
    }
    return cell;
}

// Hero rows for types 1 … 5 at level 1: the player's top speed 40 (acceleration 0.4), an
// opponent's 38 (0.35).
inline std::string HeroTable() {
    std::vector<std::string> rows = {
        "Id,PrefabName,MechaPrefabName,RunSpeed,Acceleration,OppRunSpeed,OppAccleration"};
    for (int type = 1; type <= 5; ++type) {
        rows.push_back(std::to_string(game::IDTool::MakeModelId(type, 1)) + "," +
                       std::string(game::names::kHeroCars[type - 1]) + "," +
                       std::string(game::names::kRobots[type - 1]) + ",40,0.4,38,0.35");
    }
    return Rows(rows);
}

// Installs hand-written tables for the lifetime of the object and puts them back after.
class RaceTables {
  public:
    // `levels` are GameLevelData rows after the header
    // "Id,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID".
    explicit RaceTables(const std::vector<std::string>& levels = {}) {
        road_ = Rows({"Id,Note,Type,Content", "1,ring,Level," + Ring(300.f, 24)});
        models_ = HeroTable();
        std::vector<std::string> levelRows = {
            "Id,Content,UseTime,CircleCount,OpponentList,GameLevelModel,SceneType,RoadModelName,RoadPointID"};
        levelRows.insert(levelRows.end(), levels.begin(), levels.end());
        levels_ = Rows(levelRows);
        levelData_ =
            Rows({"Id,AheadDis,LastDis", "1,150,150", "2,150,150", "3,150,150", "4,150,150", "5,150,150"});
        wujing_ = Rows({"Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime", "1,,,1,60,5,30"});
        props_ = Rows({"Id,Note,AddCoin,SkillTime,VertigoTime,IconName,PropRate,NPCPropRate",
                       "3,car,12,0,0,,0,0", "11,SpeedUp,0,3,1,,0,0"});
        game::RoadData::ResetInstance(std::make_unique<game::RoadData>(game::TableText{road_}));
        game::ModelData::ResetInstance(std::make_unique<game::ModelData>(game::TableText{models_}));
        game::GameLevelData::ResetInstance(std::make_unique<game::GameLevelData>(game::TableText{levels_}));
        game::LevelData::ResetInstance(std::make_unique<game::LevelData>(game::TableText{levelData_}));
        game::WuJingScenepathData::ResetInstance(
            std::make_unique<game::WuJingScenepathData>(game::TableText{wujing_}));
        game::PropConfigData::ResetInstance(std::make_unique<game::PropConfigData>(game::TableText{props_}));
        game::PlayerData::ResetInstance(
            std::make_unique<game::PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
    }
    ~RaceTables() {
        game::RoadData::ResetInstance();
        game::ModelData::ResetInstance();
        game::GameLevelData::ResetInstance();
        game::LevelData::ResetInstance();
        game::WuJingScenepathData::ResetInstance();
        game::PropConfigData::ResetInstance();
        game::PlayerData::ResetInstance();
    }
    RaceTables(const RaceTables&) = delete;
    RaceTables& operator=(const RaceTables&) = delete;

  private:
    std::string road_, models_, levels_, levelData_, wujing_, props_;
};

// A world with the race blackboard (running, not paused) and the ring road of path 1.
class RaceWorld {
  public:
    RaceWorld() {
        testprocess::ResetRace(7);
        engine::Node* data = world.CreateNode("GameData");
        gameData = data->AddComponent<game::GameData>();
        gameData->SetIsPause(false);
        engine::Node* roadNode = world.CreateNode("RoadPath");
        roadNode->SetActive(false);
        road = roadNode->AddComponent<game::RoadPathManager>();
        road->isTest = true;
        road->pathId = 1;
        road->isShowDebugLine = false;
        roadNode->SetActive(true);
    }

    // One frame of exactly one physics step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(engine::Time::fixedDeltaTime);
    }

    // A bare car on the road: trigger box, kinematic body, CarMove and, when asked, a power-up
    // controller. It is started at `len` / `x`.
    game::CarMove* MakeCar(game::CarMove::CarType type, float len, float x, bool withProps = true) {
        engine::Node* n = world.CreateNode("Car");
        n->SetTag(std::string(game::modelparts::kItemCar));
        n->SetLayer(game::modelparts::ItemCarLayer());
        auto* box = n->AddComponent<engine::BoxCollider>();
        box->center = engine::Vec3(0.f, 1.f, 0.f);
        box->size = engine::Vec3(3.f, 2.f, 4.f);
        n->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* car = n->AddComponent<game::CarMove>();
        car->carType = type;
        car->isPlayer = type == game::CarMove::CarType::PlayerCar;
        if (withProps) n->AddComponent<game::PropControl>()->isPlayer = car->isPlayer;
        car->startPosLen = len;
        car->xOffset = x;
        car->StartRun();
        return car;
    }

    engine::World world;
    game::GameData* gameData = nullptr;
    game::RoadPathManager* road = nullptr;
};

}  // namespace racetest
