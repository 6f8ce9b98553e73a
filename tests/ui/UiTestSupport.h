#pragma once
// A world with a UI canvas and camera on a 1280 × 720 screen, and helpers to build widgets and
// to press the pointer at design-canvas points.

#include <string>

#include "ProcessReset.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace uitest {

constexpr float kFrame = 1.f / 30.f;
constexpr int kUiLayer = 5;

class UiWorld {
  public:
    UiWorld() {
        testprocess::ResetUi();
        root = world.CreateNode("UIRoot");
        root->AddComponent<engine::UIRoot>();
        engine::Node* cam = world.CreateNode("Camera", root);
        camera = cam->AddComponent<engine::UICamera>();
    }
    ~UiWorld() { testprocess::ResetUi(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    // A button: sprite, hit area and button on `layer`, at a design position.
    engine::UIButton* MakeButton(const std::string& name, engine::Node* parent, engine::Vec2 pos,
                                 engine::Vec2 size, int depth = 0, int layer = kUiLayer) {
        engine::Node* n = world.CreateNode(name, parent ? parent : root);
        n->SetLocalPosition(engine::Vec3(pos, 0.f));
        n->SetLayer(layer);
        auto* sprite = n->AddComponent<engine::UISprite>("ui_button");
        sprite->size = size;
        sprite->depth = depth;
        n->AddComponent<engine::UIBoxCollider>();
        return n->AddComponent<engine::UIButton>();
    }

    static engine::Vec2 Screen(engine::Vec2 design) { return engine::UIRoot::DesignToScreen(design); }

    // Pointer 0 down, moves, up: each event in its own frame.
    void Down(engine::Vec2 design, int id = 0) {
        engine::Input::PushPointer(id, engine::PointerPhase::Down, Screen(design));
        Frames();
    }
    void MoveTo(engine::Vec2 design, int id = 0) {
        engine::Input::PushPointer(id, engine::PointerPhase::Move, Screen(design));
        Frames();
    }
    void Up(engine::Vec2 design, int id = 0) {
        engine::Input::PushPointer(id, engine::PointerPhase::Up, Screen(design));
        Frames();
    }
    void Tap(engine::Vec2 design, int id = 0) {
        Down(design, id);
        Up(design, id);
    }

    engine::World world;
    engine::Node* root = nullptr;
    engine::UICamera* camera = nullptr;
};

}  // namespace uitest
