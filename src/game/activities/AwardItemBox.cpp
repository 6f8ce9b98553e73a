/*
 * Builds the award box's node tree and connects it to its controller. The parts that change with
 * each prize are stored in the controller's fields, where InitData and the particle methods find
 * them later. The OK button leads to GetButtonOnClick, which closes the box and runs the payer's
 * callback.
 */
#include "game/activities/AwardItemBox.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/AwardItemBoxControllor.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

engine::Node* BuildAwardItemBox(engine::World& world) {
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("AwardItemBox");
    auto* box = root->AddComponent<AwardItemBoxControllor>();
    menubox::DialogTween(root);
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(480.f, 400.f), 0);
    kit.Label(root, "Title", "You got", Vec2(0.f, 140.f), 42.f, 3, RaceBoxKit::kGold);
    box->particle = frame.Glow(root, "Particle", 90.f);
    // Moved to the icon's own position, so the glow is centred on the prize.
    box->particle->node()->SetLocalPosition(engine::Vec3(0.f, 30.f, 0.f));
    box->imageIcon = kit.Sprite(root, "ImageIcon", "coin_icon", Vec2(0.f, 30.f), Vec2(110.f, 110.f), 2);
    // The amount and the coin picture are placeholders until InitData writes the real prize.
    box->textCount = kit.Label(root, "TextCount", "X0", Vec2(0.f, -60.f), 36.f, 3);
    // "Sure" in the name puts the focus on it first.
    engine::UIButton* get = kit.TextButton(root, "AwardSureBtn", "OK", Vec2(0.f, -135.f), Vec2(200.f, 70.f),
                                           [box] { box->GetButtonOnClick(); });
    kit.KeyHint(get->node(), "Enter", Vec2(0.f, -50.f));
    // The controller keeps the button's node, not the UIButton component.
    box->goGetButton = get->node();
    return root;
}

}  // namespace game
