/*
 * Lays out the exit box and ties its two buttons to ExitGameControllor, which does the closing,
 * saving and quitting. The controller is added before the buttons because their handlers capture
 * it.
 */
#include "game/menu/ExitGameBox.h"

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/ExitGameControllor.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;

engine::Node* BuildExitGame(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("ExitGame");
    auto* box = root->AddComponent<ExitGameControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(600.f, 360.f), 0);
    kit.Label(root, "Title", "Leave the game?", Vec2(0.f, 110.f), 44.f, 3, RaceBoxKit::kGold);
    kit.Label(root, "Info", "Your progress is saved.", Vec2(0.f, 30.f), 28.f);
    // The captured pointer stays good for as long as the button can be pressed, since the
    // controller sits on the root above it.
    engine::UIButton* cancel = kit.TextButton(root, "ExitCancelBtn", "Keep playing", Vec2(-135.f, -90.f),
                                              Vec2(240.f, 80.f), [box] { box->CancelOnClick(); });
    kit.KeyHint(cancel->node(), "Esc", Vec2(0.f, -58.f));
    // "Sure" in the name puts the focus on it first.
    engine::UIButton* sure = kit.TextButton(root, "ExitSureBtn", "Quit", Vec2(135.f, -90.f),
                                            Vec2(240.f, 80.f), [box] { box->SureOnClick(); });
    // The controller receives the nodes, not the button components.
    box->goCancelButton = cancel->node();
    box->goSureButton = sure->node();
    return root;
}

}  // namespace game
