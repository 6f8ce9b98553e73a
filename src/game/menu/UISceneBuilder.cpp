#include "game/menu/UISceneBuilder.h"

#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/flow/GameSceneBuilder.h"
#include "game/flow/LoadingPage.h"
#include "game/menu/MenuBoxes.h"
#include "game/menu/MenuLandingBoxes.h"
#include "game/models/HeroCarModels.h"
#include "game/models/SpriteModels.h"
#include "game/services/AndroidPackage.h"
#include "game/ui/BoxTemplateHooks.h"
#include "game/ui/MarvoMain.h"
#include "game/ui/SceneType.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISceneSetup.h"

namespace game {

void UISceneBuilder::RegisterScenes(engine::World& world) {
    world.scenes().Register(SceneTypeName(SceneType::UIScene), [](engine::World& w) { Build(w); });
    // The race scene has boxes of the menu's too (the character box, the currency bar).
    world.scenes().Register(SceneTypeName(SceneType::GameScene), [](engine::World& w) {
        MenuBoxes::RegisterTemplates();
        GameSceneBuilder::Build(w);
    });
}

void UISceneBuilder::RegisterTemplates() {
    UISceneSetup::RegisterFrameworkTemplates();
    LoadingPage::RegisterTemplate();
    SpriteModels::Register();
    // The hero carousels take their models from the character pool.
    HeroCarModels::Register();
    MenuBoxes::RegisterTemplates();
    // The boxes of the folders above this one (the lucky wheel, the activities ...).
    BoxTemplateHooks::RegisterAll();
}

UIManager* UISceneBuilder::Build(engine::World& world) {
    RegisterTemplates();
    // The service first, so that the boot component finds it awake.
    world.CreateNode("AndroidPackage")->AddComponent<AndroidPackage>();
    world.CreateNode("MarvoMain")->AddComponent<MarvoMain>();
    world.CreateNode("MenuLanding")->AddComponent<MenuLandingBoxes>();
    return static_cast<UIManager*>(UISceneSetup::Build(world, SceneType::UIScene));
}

}  // namespace game
