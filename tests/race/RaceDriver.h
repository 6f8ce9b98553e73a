#pragma once
// The headless race driver: a race scene built without a window on the simulated clock from the
// shipped tables, the level's traffic laid along the road, and an autopilot that steers the
// player's car round traffic and rivals. With `props` the whole race runs: the pickup layout lays
// coins, prop boxes, pads and traffic, the race flow sweeps the camera and counts down, the
// autopilot takes pickups and fires its props, and the flow goes on past the finish to the end
// boxes. It runs a race until the rule decides it. Tests and benchmarks use it; the product's own
// front end is the program's --headless mode.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProcessReset.h"
#include "RaceAutopilot.h"
#include "RaceScene.h"
#include "StandInBoxes.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/PrefabRegistry.h"
#include "engine/Random.h"
#include "engine/SpawnPool.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/ItemGroupData.h"
#include "game/data/Names.h"
#include "game/data/WuJingConfigData.h"
#include "game/data/WuJingScenepathData.h"
#include "game/models/EffectModels.h"
#include "game/models/RaceModels.h"
#include "game/models/RoadItemModels.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/props/CreatePropManager.h"
#include "game/props/PropControl.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/NormalCarItem.h"
#include "game/race/SceneParticleController.h"
#include "game/track/RoadPathManager.h"
#include "game/ui/GameUIManager.h"

namespace racetest {

// Empty stand-ins for the road and scenery models the road path loads by name; the renderer's
// real models take precedence when they are registered.
inline void RegisterStandInScenery() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    auto standIn = [&](const std::string& name) {
        if (!registry.Has(name))
            registry.Register(name, [](engine::World& w) { return w.CreateNode("Scenery"); });
    };
    for (std::string_view name : game::names::kRoadModels) standIn("Road/" + std::string(name));
    for (std::string_view name : game::names::kSceneModels) standIn("Environment/" + std::string(name));
}

// Lays the level's traffic cars and parked obstacles along the road ahead of the player the way
// the pickup layout does (groups one after another, spawned 900 ahead, returned 200 behind),
// leaving the pickups out.
class TrafficLayer : public engine::Component {
  public:
    std::vector<std::string> groupIds;
    bool endless = false;
    game::CarMove* player = nullptr;
    // What is out on the road now, and counts over the race.
    std::vector<game::CarMove*> live;
    int spawned = 0;
    int recycled = 0;
    size_t mostLive = 0;

    void Update() override {
        if (frame_++ % 6 != 0 || !player) return;
        if (!pool_) pool_ = &world()->pools().Get("ItemPool");
        Lay();
        Spawn();
        Recycle();
    }

  private:
    struct Pending {
        std::string prefab;
        float pathZ;
        float x;
    };

    void Lay() {
        if (groupIds.size() < 2) return;
        const float at = player->moveLen;
        if (laidGroups_ > 0 && laidLen_ >= at + 1000.f) return;
        size_t pick = 0;
        if (laidGroups_ == 0) {
            pick = 0;
        } else if (!endless) {
            if (nextIndex_ >= groupIds.size()) nextIndex_ = 1;
            pick = nextIndex_++;
        } else {
            nextIndex_ = (nextIndex_ + 1) % groupIds.size();
            if (nextIndex_ < 1) nextIndex_ = 1;
            pick = nextIndex_;
        }
        if (laidGroups_ == 0) nextIndex_ = endless ? 0 : 1;
        ++laidGroups_;
        const std::vector<game::ItemContentStru> items =
            game::ItemGroupData::Instance().GetContentList(std::atoi(groupIds[pick].c_str()));
        for (const game::ItemContentStru& item : items) {
            if (game::RoadItemModels::IsCar(item.prefabName))
                pending_.push_back({item.prefabName, laidLen_ + item.pos.z, item.pos.x});
        }
        laidLen_ += game::ItemGroupData::GetGroupLen(items);
    }

    void Spawn() {
        int count = 0;
        while (!pending_.empty() && pending_.front().pathZ <= player->moveLen + 900.f && count < 11) {
            const Pending p = pending_.front();
            pending_.pop_front();
            engine::Node* n = pool_->Spawn(p.prefab, node());
            if (!n) continue;
            auto* item = n->GetComponent<game::NormalCarItem>();
            item->Init();
            item->InitNormalCarPos(p.pathZ, p.x);
            live.push_back(item->carMove);
            ++spawned;
            ++count;
        }
        mostLive = std::max(mostLive, live.size());
    }

    void Recycle() {
        const float behind = player->moveLen - 200.f;
        for (size_t i = 0; i < live.size();) {
            game::CarMove* car = live[i];
            if (car->moveLen < behind) {
                car->isRunning = false;
                car->node()->SetActive(false);
                pool_->Despawn(car->node());
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
                ++recycled;
            } else {
                ++i;
            }
        }
    }

    engine::SpawnPool* pool_ = nullptr;
    std::deque<Pending> pending_;
    float laidLen_ = 0.f;
    int laidGroups_ = 0;
    size_t nextIndex_ = 0;
    int frame_ = 0;
};

struct DriverOptions {
    // Level raced (level mode) or, with `endless`, an endless run.
    int level = 1;
    bool endless = false;
    // The endless path row to race (0: drawn at random, as the game does).
    int endlessPathRow = 0;
    // The player's hero model id.
    int hero = 101;
    uint32_t seed = 1;
    // Simulated seconds per frame.
    float frameSeconds = 1.f / 30.f;
    // A race still undecided after this many raced seconds is given up.
    float maxRaceSeconds = 1200.f;
    // The whole race: pickups, props and weapons, the race flow with its camera sweep and
    // countdown. Without it only the traffic is laid and the race starts at once.
    bool props = false;
    // Shield and speed-up items the player owns for the skill buttons (with `props`).
    int skillItems = 2;
};

// The most a pool had out at once over a race, and how many instances it built in all.
struct PoolPeak {
    int spawned = 0;
    int built = 0;
};

struct RaceResult {
    bool decided = false;
    bool finished = false;
    bool win = false;
    bool dead = false;
    game::GameLevelModel rule = game::GameLevelModel::Rank;
    float raceSeconds = 0.f;
    float distance = 0.f;
    float pathLen = 0.f;
    int rank = 0;
    int cars = 0;
    int crashes = 0;
    int trafficBlownAway = 0;
    int trafficSpawned = 0;
    size_t mostTrafficLive = 0;
    // With props: coins banked, props used (slot and skill buttons), hits taken, props used from
    // the slot by the autopilot, skill buttons it pressed.
    int coins = 0;
    int propsUsed = 0;
    int hitsTaken = 0;
    int slotPropsUsed = 0;
    int skillsUsed = 0;
    // Peaks of the pools "ItemPool", "CarParticlePool", "SceneParticlePool", "DropItemPool".
    std::map<std::string, PoolPeak> pools;
};

class RaceDriver {
  public:
    // The pools a race takes its objects from.
    static constexpr const char* kPools[] = {"ItemPool", "CarParticlePool", "SceneParticlePool",
                                             "DropItemPool"};
    // Seconds of the countdown box: four ticks of 0.85 s.
    static constexpr float kCountdownSeconds = 4.f * 0.85f;

    explicit RaceDriver(const DriverOptions& options) : options_(options) {
        testprocess::ResetRace(options.seed);
        world_ = std::make_unique<engine::World>();
        RegisterStandInScenery();

        game::PlayerData::ResetInstance(
            std::make_unique<game::PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
        game::PlayerData& profile = game::PlayerData::Instance();
        profile.SetSelectedModel(options.hero);
        profile.SetSelectedLevel(options.endless ? 1 : options.level);
        profile.SetGameMode(options.endless ? game::PlayerData::GameMode::WuJin
                                            : game::PlayerData::GameMode::Level);
        if (options.props) {
            // The build configuration reads its variant from the profile.
            profile.SetPlatformType("YiDong");
            profile.SetChannelType("Default");
            profile.SetPayVersionType("LiBaoBai");
            profile.AddItemNum(game::PlayerData::ItemType::ProtectShield, options.skillItems);
            profile.AddItemNum(game::PlayerData::ItemType::SpeedUp, options.skillItems);
        }

        engine::Node* roadNode = world_->CreateNode("RoadPath");
        roadNode->SetActive(false);
        road_ = roadNode->AddComponent<game::RoadPathManager>();
        road_->isShowDebugLine = false;
        road_->isTest = false;
        if (options.endless && options.endlessPathRow > 0) {
            const game::WuJingScenepathData& paths = game::WuJingScenepathData::Instance();
            road_->isTest = true;
            road_->wujinPathId = options.endlessPathRow;
            road_->pathId = paths.GetPathID(options.endlessPathRow);
            road_->pathModelName = paths.GetPathModelName(options.endlessPathRow);
            road_->sceneName = paths.GetSceneName(options.endlessPathRow);
        }
        roadNode->SetActive(true);

        engine::Node* dataNode = world_->CreateNode("GameData");
        gameData_ = dataNode->AddComponent<game::GameData>();
        gameData_->Init();

        scene_ = BuildRaceScene(*world_);
        if (options.props) {
            BuildFlowScene();
        } else {
            traffic_ = scene_.manager->AddComponent<TrafficLayer>();
            traffic_->endless = options.endless;
            traffic_->groupIds = options.endless
                                     ? game::WuJingConfigData::Instance().GetIDList()
                                     : game::GameLevelData::Instance().GetGroupIDList(options.level);
        }
        autopilot_ = scene_.playerSlot->AddComponent<Autopilot>();
        for (const char* name : kPools) pools_.push_back(&world_->pools().Get(name));
        peakSpawned_.assign(pools_.size(), 0);

        // The first frame builds the cars.
        world_->Step(options.frameSeconds);
        game::CarManager* race = scene_.carManager;
        if (!race->isStart) return;
        player_ = race->playerCarMove;
        autopilot_->car = player_;
        autopilot_->targetX = player_->xOffset;
        if (traffic_) {
            traffic_->player = player_;
            autopilot_->trafficLive = &traffic_->live;
            // The race starts as the countdown would start it.
            gameData_->SetIsPause(false);
            started_ = true;
            return;
        }
        autopilot_->layout = layout_;
        autopilot_->props = player_->GetComponent<game::PropControl>();
        StartAsTheLoadingScreenDoes();
    }

    ~RaceDriver() {
        world_.reset();
        game::PlayerData::ResetInstance();
    }

    RaceDriver(const RaceDriver&) = delete;
    RaceDriver& operator=(const RaceDriver&) = delete;

    // The cars and the rule were set up (and, with props, the countdown has run).
    bool Ready() const { return player_ != nullptr && started_; }

    // Runs one frame.
    void Frame() {
        world_->Step(options_.frameSeconds);
        for (size_t i = 0; i < pools_.size(); ++i)
            peakSpawned_[i] = std::max(peakSpawned_[i], pools_[i]->SpawnedCount());
    }

    // Runs frames for `seconds` of simulated time.
    void RunFor(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds));
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Runs frames until the rule decides the race (or the race runs too long).
    RaceResult Run() {
        while (Ready() && !scene_.controller->Decided() &&
               scene_.carManager->playerUseTime < options_.maxRaceSeconds) {
            Frame();
        }
        return Result();
    }

    RaceResult Result() const {
        RaceResult r;
        const game::CarManager* race = scene_.carManager;
        r.decided = scene_.controller->Decided();
        r.finished = scene_.controller->finishCalls > 0;
        r.win = r.finished && scene_.controller->lastWin;
        r.dead = scene_.controller->deadCalls > 0;
        r.rule = race->gameLevelModel;
        r.raceSeconds = race->playerUseTime;
        r.distance = player_ ? player_->moveLen : 0.f;
        r.pathLen = road_->pathLen;
        r.rank = race->finalRank > 0 ? race->finalRank : race->GetPlayerRank();
        r.cars = static_cast<int>(race->carMoveList.size());
        r.crashes = gameData_->crashCount();
        r.trafficBlownAway = gameData_->crashCarCount();
        if (traffic_) {
            r.trafficSpawned = traffic_->spawned;
            r.mostTrafficLive = traffic_->mostLive;
        }
        r.coins = gameData_->curCoin();
        r.propsUsed = gameData_->itemUseCount();
        r.hitsTaken = gameData_->beHitCount();
        for (const auto& [type, count] : autopilot_->usedByType) r.slotPropsUsed += count;
        r.skillsUsed = autopilot_->skillsUsed;
        // A pool never destroys what it built, so what it holds now is all it ever built.
        for (size_t i = 0; i < pools_.size(); ++i)
            r.pools[kPools[i]] = {peakSpawned_[i], pools_[i]->SpawnedCount() + pools_[i]->IdleCount()};
        return r;
    }

    engine::World& world() { return *world_; }
    RaceScene& scene() { return scene_; }
    game::CarMove* player() const { return player_; }
    game::RoadPathManager* road() const { return road_; }
    TrafficLayer* traffic() const { return traffic_; }
    game::CreatePropManager* layout() const { return layout_; }
    game::GameUIManager* boxes() const { return boxes_; }
    Autopilot* autopilot() const { return autopilot_; }
    game::GameData* gameData() const { return gameData_; }

  private:
    // The race scene's other parts: the pickup layout under "Manager", the scene effects, the
    // HUD canvas, the race camera with its blur, and the box manager.
    void BuildFlowScene() {
        engine::Node* layoutNode = world_->CreateNode("CreatePropManager", scene_.manager);
        layout_ = layoutNode->AddComponent<game::CreatePropManager>();
        world_->CreateNode("SceneParticleController")->AddComponent<game::SceneParticleController>();
        world_->CreateNode("UICanvas");
        engine::Node* cameraNode = world_->CreateNode("MainCamera");
        cameraNode->SetTag(std::string(engine::Camera::kMainCameraTag));
        cameraNode->AddComponent<engine::Camera>();
        cameraNode->AddComponent<game::CarCameraFollow>();
        cameraNode->AddComponent<game::CameraEffect>();
        boxes_ = world_->CreateNode("GameUIManager")->AddComponent<game::GameUIManager>();
        StandInBoxes::Create(boxes_);
    }

    // The loading screen's hand-over: the camera sweep, then the countdown box's "go".
    void StartAsTheLoadingScreenDoes() {
        scene_.controller->StartFromLoading();
        for (int i = 0; i < 600 && boxes_->curBoxType != game::UISceneModuleType::GameSkill; ++i) Frame();
        RunFor(kCountdownSeconds);
        scene_.controller->StartGo();
        started_ = !gameData_->IsPause();
    }

    StandInBoxes standIns_;
    DriverOptions options_;
    std::unique_ptr<engine::World> world_;
    game::RoadPathManager* road_ = nullptr;
    game::GameData* gameData_ = nullptr;
    RaceScene scene_;
    TrafficLayer* traffic_ = nullptr;
    game::CreatePropManager* layout_ = nullptr;
    game::GameUIManager* boxes_ = nullptr;
    Autopilot* autopilot_ = nullptr;
    game::CarMove* player_ = nullptr;
    bool started_ = false;
    std::vector<engine::SpawnPool*> pools_;
    std::vector<int> peakSpawned_;
};

// The first shipped level above `after` raced under `rule` (0 when none is).
inline int FirstLevelOf(game::GameLevelModel rule, int after = 0) {
    const game::GameLevelData& levels = game::GameLevelData::Instance();
    for (const std::string& id : levels.GetRowIds()) {
        game::GameLevelModel m;
        if (std::stoi(id) > after && levels.TryGetGameLevelModel(std::stoi(id), m) && m == rule)
            return std::stoi(id);
    }
    return 0;
}

}  // namespace racetest
