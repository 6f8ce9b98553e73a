#include "game/menu/LockTipBox.h"

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/LockTipControllor.h"

namespace game {

using engine::Vec2;

// Builds the tip's node tree and wires it to its controller, which is added first because the
// label text and both button callbacks need it. The callbacks hold the pointer by value, since
// they run after this function has returned.
engine::Node* BuildLockTip(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("LockTip");
    auto* box = root->AddComponent<LockTipControllor>();
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(600.f, 360.f), 0);
    kit.Label(root, "Title", "Endless mode", Vec2(0.f, 120.f), 44.f, 3, RaceBoxKit::kGold);
    box->tipText = kit.Label(root, "TipText", box->tipStr1, Vec2(0.f, 20.f), 28.f, 3);
    box->tipText->maxWidth = 500.f;
    kit.TextButton(root, "LockTipSureBtn", "OK", Vec2(0.f, -110.f), Vec2(220.f, 76.f),
                   [box] { box->CloseOnClick(); });
    // The centre lies 30 units in from the panel's right and top edges (300 - 270 and 180 - 150).
    engine::UIButton* close = kit.Button(root, "LockTipCloseBtn", "ui_close", Vec2(270.f, 150.f),
                                         Vec2(64.f, 64.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -44.f));
    return root;
}

}  // namespace game
