/*
 * Assembles the race scene in code and returns its main nodes in a GameScene. Build registers the
 * templates first, then creates the road, race data, car slots, controllers, camera, light and UI
 * in that order. Later parts are handed earlier ones: CarManager receives the car slots, and the
 * camera follower receives the overlays attached to its own node.
 */
#include "game/flow/GameSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/flow/GameController.h"
#include "game/flow/LoadingPage.h"
#include "game/flow/RaceBoxes.h"
#include "game/models/CarSlotModels.h"
#include "game/models/EffectModels.h"
#include "game/models/RaceModels.h"
#include "game/props/CreatePropManager.h"
#include "game/props/DropItemManage.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/race/GameData.h"
#include "game/race/SceneParticleController.h"
#include "game/race/TimeManager.h"
#include "game/track/RoadPathManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/SceneType.h"
#include "game/ui/UISceneSetup.h"

namespace game {

// Build calls this before it creates a node, so the templates are known by the time the slots,
// overlays and UI are made.
void GameSceneBuilder::RegisterTemplates() {
    RaceModels::Register();
    EffectModels::Register();
    UISceneSetup::RegisterFrameworkTemplates();
    LoadingPage::RegisterTemplate();
    RaceBoxes::RegisterTemplates();
}

GameScene GameSceneBuilder::Build(engine::World& world) {
    RegisterTemplates();
    GameScene scene;

    // The road first: the cars and the pickups are placed along it from their first frame.
    scene.road = world.CreateNode("RoadPath");
    // The node is off while the component is added and its flags are set, so the road becomes
    // active with both flags already false.
    scene.road->SetActive(false);
    auto* road = scene.road->AddComponent<RoadPathManager>();
    road->isTest = false;
    road->isShowDebugLine = false;
    scene.road->SetActive(true);

    scene.gameData = world.CreateNode("GameData");
    scene.gameData->AddComponent<GameData>();

    scene.cars = world.CreateNode(kCarNode);
    scene.playerSlot = CarSlotModels::Build(world, true);
    scene.playerSlot->SetParent(scene.cars, false);
    std::vector<engine::Node*> opponents;
    // The slots are named OpponentCar0 to OpponentCar3 and reach CarManager in that order.
    for (int i = 0; i < 4; ++i) {
        engine::Node* slot = CarSlotModels::Build(world, false);
        slot->SetName("OpponentCar" + std::to_string(i));
        slot->SetParent(scene.cars, false);
        opponents.push_back(slot);
    }

    scene.manager = world.CreateNode(kManagerNode);
    scene.manager->AddComponent<GameController>();
    auto* race = scene.manager->AddComponent<CarManager>();
    // CarManager is given the slots rather than finding them, so they have to be built before this
    // point.
    race->playerCarTrans = scene.playerSlot;
    race->opponentCarTrans = opponents;
    scene.manager->AddComponent<CreatePropManager>();
    scene.manager->AddComponent<DropItemManage>();
    scene.manager->AddComponent<SceneParticleController>();
    scene.manager->AddComponent<TimeManager>();

    scene.camera = world.CreateNode(kCameraNode);
    scene.camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* camera = scene.camera->AddComponent<engine::Camera>();
    camera->fog = true;
    // Wide enough that the chase framing shows the whole kart above the HUD's bottom buttons.
    camera->fieldOfView = kRaceFieldOfView;
    auto* follow = scene.camera->AddComponent<CarCameraFollow>();
    // The screen overlays ride on the camera, hidden until the race shows them.
    follow->SpeedUpEffectGO = EffectModels::AttachOverlay(world, scene.camera, EffectModels::kSpeedUpOverlay);
    follow->LightingEffectGO =
        EffectModels::AttachOverlay(world, scene.camera, EffectModels::kLightingOverlay);
    scene.camera->AddComponent<CameraEffect>();

    engine::Node* sun = world.CreateNode("Directional Light");
    sun->SetEulerAngles(engine::Vec3(50.f, -30.f, 0.f));
    sun->AddComponent<engine::Light>();

    // The cast is unchecked and relies on UISceneSetup::Build returning a GameUIManager for
    // SceneType::GameScene; a different manager type there needs a change here too.
    scene.boxes = static_cast<GameUIManager*>(UISceneSetup::Build(world, SceneType::GameScene));
    return scene;
}

}  // namespace game
