/*
 * Register puts factories into the process-wide prefab registry, Build creates the manager and
 * steps the world, and the boxes made on the way report back through `boxes` and `clicks`. A test
 * registers its box ids first, calls Build, then drives frames and keys and reads the counters.
 * Process state is reset at both ends of a scene's life, so one test's state does not reach the
 * next.
 */
#pragma once
// A scene's UI built by UISceneSetup over a throw-away profile, with small test boxes
// registered as templates under box ids, and helpers to step frames and press keys.

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISprite.h"
#include "game/ProcessState.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIBoxTween.h"
#include "game/ui/UIModuleManager.h"
#include "game/ui/UISceneSetup.h"
#include "profile/ProfileTestSupport.h"

namespace boxtest {

constexpr float kFrame = 1.f / 30.f;

// A box that counts its calls and closes itself on Back, as most boxes do.
class TestBox : public game::UIBoxBase {
  public:
    explicit TestBox(game::UISceneModuleType type) : id(type) {}
    void Show() override {
        ++shows;
        UIBoxBase::Show();
    }
    void Hide() override {
        ++hides;
        UIBoxBase::Hide();
        // The manager is told only after the base class has hidden the box; without a current
        // manager the box just hides itself.
        if (game::UIModuleManager* m = CurrentManager()) m->HideModule(id);
    }
    void Back() override {
        ++backs;
        Hide();
    }

    game::UISceneModuleType id;
    int shows = 0;
    int hides = 0;
    int backs = 0;
};

struct BoxSpec {
    bool tween = true;
    // Buttons: name and design position.
    std::vector<std::pair<std::string, engine::Vec2>> buttons;
};

class BoxScene {
  public:
    BoxScene() { game::ResetProcessState(); }
    ~BoxScene() {
        // The factories capture this scene, so they must leave the registry before it is
        // destroyed.
        for (const std::string& name : registered_) engine::PrefabRegistry::Instance().Unregister(name);
        game::ResetProcessState();
    }

    // Registers a test box template under the id's name.
    void Register(game::UISceneModuleType type, BoxSpec shape = {}) {
        std::string name = game::UISceneModuleTypeName(type);
        registered_.push_back(name);
        // Runs for each box created, so `boxes` keeps the latest instance of a type.
        engine::PrefabRegistry::Instance().Register(name, [type, shape, this](engine::World& w) {
            engine::Node* root = w.CreateNode(game::UISceneModuleTypeName(type));
            auto* box = root->AddComponent<TestBox>(type);
            if (shape.tween) root->AddComponent<game::UIBoxTween>();
            for (const auto& entry : shape.buttons) {
                const std::string& bname = entry.first;
                engine::Node* b = w.CreateNode(bname, root);
                b->SetLocalPosition(engine::Vec3(entry.second, 0.f));
                b->AddComponent<engine::UISprite>("ui_button")->size = engine::Vec2(120.f, 60.f);
                b->AddComponent<engine::UIBoxCollider>();
                auto* button = b->AddComponent<engine::UIButton>();
                button->onClick.push_back([this, bname] { clicks.push_back(bname); });
            }
            boxes[type] = box;
            return root;
        });
    }

    // Builds the scene's UI and runs frames until box creation has finished.
    game::UIModuleManager* Build(game::SceneType scene, int frames = 40) {
        manager = game::UISceneSetup::Build(world, scene);
        // One frame passes before Init. The cast below is unchecked and relies on GameScene
        // yielding a GameUIManager.
        world.Step(kFrame);
        if (scene == game::SceneType::GameScene) static_cast<game::GameUIManager*>(manager)->Init();
        Frames(frames);
        return manager;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Rounds up to whole frames: 0.05 s is 1.5 frames and steps 2. Adding 0.999 instead of 1 keeps
    // a whole count from gaining a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.999f)); }
    void Press(engine::KeyCode key) {
        engine::Input::PushKey(key, true);
        Frames();
        // The release is only queued here; it takes effect with the next frame the test steps.
        engine::Input::PushKey(key, false);
    }

    // Counting first keeps a lookup of an unbuilt type from inserting a null entry.
    TestBox* Box(game::UISceneModuleType type) { return boxes.count(type) ? boxes[type] : nullptr; }

    // Declared before the world, so the directory outlives it on destruction.
    profiletest::TempDataDir data;
    engine::World world;
    game::UIModuleManager* manager = nullptr;
    std::map<game::UISceneModuleType, TestBox*> boxes;
    std::vector<std::string> clicks;

  private:
    std::vector<std::string> registered_;
};

}  // namespace boxtest
