#pragma once
// A race scene for the power-up tests: the shipped car slots and hero models on the ring road of
// the race tests, five cars parked where a test puts them, the HUD and the weapon pop-up
// recording what they are told, and sound switched on so the sounds played can be counted.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioController.h"
#include "engine/AudioObject.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/PlayerData.h"
#include "game/props/PropControl.h"
#include "game/props/PropTips.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/OpponenetCarControl.h"
#include "game/sound/AudioManger.h"
#include "race/RaceScene.h"
#include "race/RaceTestSupport.h"

namespace proptest {

// The weapon pop-up, recording each request (shown or not).
class RecordingTips : public game::PropTips {
  public:
    std::vector<game::PropType> hits;
    std::vector<game::PropType> beHits;
    void ShowHit(game::PropType type) override { hits.push_back(type); }
    void ShowBeHit(game::PropType type) override { beHits.push_back(type); }
};

// Durations the tests use (seconds), set on the race blackboard.
struct Durations {
    float speedUp = 3.f;
    float speedAdd = 1.f;
    float shield = 5.f;
    float shape = 2.f;
    float mushroom = 3.f;
    float fireBall = 4.f;
    float glove = 4.f;
    float cuttleFish = 3.f;
    float vertigo = 1.f;
};

class PropRace {
  public:
    // A Rank race of three laps on the ring with the player in `hero` and opponents of types 2 … 5.
    explicit PropRace(int hero = 101) : tables_({"1,,100,3,201|301|401|501,Rank,,,1"}) {
        game::PlayerData& profile = game::PlayerData::Instance();
        profile.SetSelectedModel(hero);
        profile.SetGameMode(game::PlayerData::GameMode::Level);
        profile.SetSelectedLevel(1);
        profile.SetSoundState(true);
        scene = racetest::BuildRaceScene(world());
        engine::Node* ui = world().CreateNode("GameUI");
        hud = ui->AddComponent<game::GamePlayerUIControllor>();
        hud->inkSprite = world().CreateNode("inkSprite", ui);
        hud->inkSprite->SetActive(false);
        tips = ui->AddComponent<RecordingTips>();
        race_.gameData->SetIsPause(true);
        race_.Step();
        race_.gameData->SetIsPause(false);
        SetDurations(Durations{});
        game::GameData::Instance->selectedModelId = hero;
        // Opponents stay where the tests park them.
        for (engine::Node* slot : scene.opponentSlots)
            if (auto* control = slot->GetComponent<game::OpponenetCarControl>()) control->SetEnabled(false);
        for (size_t i = 0; i < cars().size(); ++i) Park(i, 20.f * static_cast<float>(i), 0.f);
        audio = game::AudioManger::Instance();
        toolkit = game::AudioManger::AudioPool->GetComponent<engine::AudioController>();
    }
    ~PropRace() {
        world().pools().DespawnAll();
        game::DailyMissionCheckManager::ResetInstance();
    }
    PropRace(const PropRace&) = delete;
    PropRace& operator=(const PropRace&) = delete;

    engine::World& world() { return race_.world; }
    game::GameData& data() { return *race_.gameData; }
    game::CarManager& manager() { return *scene.carManager; }
    const std::vector<game::CarMove*>& cars() { return scene.carManager->carMoveList; }
    game::CarMove* Car(size_t i) { return cars().at(i); }
    game::PropControl* Props(size_t i) { return Car(i)->GetComponent<game::PropControl>(); }
    game::CarMove* Player() { return Car(0); }
    game::PropControl* PlayerProps() { return Props(0); }
    engine::SpawnPool& ItemPool() { return world().pools().Get("ItemPool"); }

    void SetDurations(const Durations& d) {
        game::GameData& g = data();
        g.SpeedUpTime = d.speedUp;
        g.SpeedAddTime = d.speedAdd;
        g.ShieldTime = d.shield;
        g.ShapeTime = d.shape;
        g.MushroomTime = d.mushroom;
        g.FireBallTime = d.fireBall;
        g.GloveTime = d.glove;
        g.CuttleFishTime = d.cuttleFish;
        g.SpeedUpLightingVertigoTime = g.MushroomVertigoTime = g.GlovesVertigoTime = g.LightingVertigoTime =
            d.vertigo;
    }

    // Puts car `i` at `len` / `x`, standing still (it only moves when something pushes it).
    void Park(size_t i, float len, float x) {
        game::CarMove* car = Car(i);
        car->startPosLen = len;
        car->xOffset = x;
        car->StartRun();
        Hold(i);
    }
    // Car `i` keeps its place: no speed and no acceleration.
    void Hold(size_t i) {
        Car(i)->speed = 0.f;
        Car(i)->acceleration = 0.f;
    }
    // Car `i` drives at a steady `speed`.
    void Drive(size_t i, float speed) {
        Car(i)->speed = speed;
        Car(i)->maxSpeed = Car(i)->origMaxSpeed = speed;
        Car(i)->acceleration = 0.f;
    }

    // Runs `seconds` of frames of one physics step each.
    void Run(float seconds) {
        race_.Step(static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime)));
    }
    // Runs frames until `done` holds or `seconds` have passed; returns the seconds run.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        float t = 0.f;
        while (!done() && t < seconds) {
            race_.Step();
            t += engine::Time::fixedDeltaTime;
        }
        return t;
    }

    // The sound ids started while `action` runs.
    std::vector<std::string> SoundsOf(const std::function<void()>& action) {
        std::set<engine::AudioObject*> before;
        for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects()) before.insert(o);
        action();
        std::vector<std::string> ids;
        for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
            if (!before.count(o)) ids.push_back(o->id());
        return ids;
    }
    static bool Has(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // The spawned weapons of one prefab, as their behaviour.
    template <class T>
    std::vector<T*> Spawned(std::string_view prefab) {
        std::vector<T*> out;
        for (T* t : world().FindObjectsOfType<T>())
            if (ItemPool().PrefabOf(t->node()) == prefab && ItemPool().IsSpawned(t->node())) out.push_back(t);
        return out;
    }

    racetest::RaceScene scene;
    game::GamePlayerUIControllor* hud = nullptr;
    RecordingTips* tips = nullptr;
    game::AudioManger* audio = nullptr;
    engine::AudioController* toolkit = nullptr;

  private:
    racetest::RaceTables tables_;
    racetest::RaceWorld race_;
};

}  // namespace proptest
