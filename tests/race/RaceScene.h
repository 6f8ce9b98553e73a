#pragma once
// The cars and the referee of a race scene, built the way the race scene holds them: a "Car"
// node with the player's slot and four opponent slots, and a "Manager" node with the race
// controller and a race flow that records what the rule decided.

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"
#include "game/flow/GameController.h"
#include "game/models/CarSlotModels.h"
#include "game/props/DropItemManage.h"
#include "game/race/CarManager.h"

namespace racetest {

// The race flow, recording each decision before carrying it out.
class RecordingController : public game::GameController {
  public:
    int finishCalls = 0;
    int deadCalls = 0;
    bool lastWin = false;

    void FinishGame(bool isWin) override {
        ++finishCalls;
        lastWin = isWin;
        GameController::FinishGame(isWin);
    }
    void Dead() override {
        ++deadCalls;
        GameController::Dead();
    }
    // The rule has decided (a finish or a failure on time).
    bool Decided() const { return finishCalls > 0 || deadCalls > 0; }
};

// The race's labels, recording the eliminations and lap numbers shown.
class RecordingLabels : public game::DropItemManage {
  public:
    std::vector<int> weedOut;
    std::vector<int> laps;

    void ShowWeedOut(int playerID) override { weedOut.push_back(playerID); }
    void ShowCircleCount(int count) override { laps.push_back(count); }
};

struct RaceScene {
    engine::Node* cars = nullptr;
    engine::Node* manager = nullptr;
    game::CarManager* carManager = nullptr;
    RecordingController* controller = nullptr;
    RecordingLabels* labels = nullptr;
    engine::Node* playerSlot = nullptr;
    std::vector<engine::Node*> opponentSlots;
};

// Builds the slots and the referee in `world`; the race controller sets itself up on the next
// frame, so it can still be configured.
inline RaceScene BuildRaceScene(engine::World& world) {
    RaceScene scene;
    scene.manager = world.CreateNode("Manager");
    scene.controller = scene.manager->AddComponent<RecordingController>();
    scene.labels = scene.manager->AddComponent<RecordingLabels>();
    scene.carManager = scene.manager->AddComponent<game::CarManager>();
    scene.cars = world.CreateNode("Car");
    scene.playerSlot = game::CarSlotModels::Build(world, true);
    scene.playerSlot->SetParent(scene.cars, false);
    scene.carManager->playerCarTrans = scene.playerSlot;
    for (int i = 0; i < 4; ++i) {
        engine::Node* slot = game::CarSlotModels::Build(world, false);
        slot->SetName("OpponentCar" + std::to_string(i));
        slot->SetParent(scene.cars, false);
        scene.opponentSlots.push_back(slot);
    }
    scene.carManager->opponentCarTrans = scene.opponentSlots;
    return scene;
}

}  // namespace racetest
