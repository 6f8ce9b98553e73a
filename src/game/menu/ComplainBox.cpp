/*
 * Builds the node tree of the complaint box under one root that also carries its
 * ComplainControllor, and hands the controller pointers to the labels and buttons it works with.
 */
#include "game/menu/ComplainBox.h"

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/ComplainControllor.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;

engine::Node* BuildComplain(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("Complain");
    auto* box = root->AddComponent<ComplainControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(600.f, 380.f), 0);
    kit.Label(root, "Title", "Customer service", Vec2(0.f, 130.f), 44.f, 3, RaceBoxKit::kGold);
    // This text and the "-" below are only starting values: Show rewrites both labels and hides
    // the number while none is known.
    box->PhoneComplainTitle = kit.Label(root, "PhoneComplainTitle", "Call us:", Vec2(0.f, 40.f), 30.f);
    box->PhoneComplainNO =
        kit.Label(root, "PhoneComplainNO", "-", Vec2(0.f, -10.f), 34.f, 3, RaceBoxKit::kGold);
    // The callback keeps a plain pointer to the box, which sits on the root above this button. OK
    // and the close button both end in Hide and differ in the sound played.
    engine::UIButton* ok = kit.TextButton(root, "ComplainSureBtn", "OK", Vec2(0.f, -110.f), Vec2(220.f, 80.f),
                                          [box] { box->ComplainOnClick(); });
    engine::UIButton* close = kit.Button(root, "ComplainCloseBtn", "ui_close", Vec2(270.f, 160.f),
                                         Vec2(64.f, 64.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goComplainBtn = ok->node();
    box->goCloseBtn = close->node();
    return root;
}

}  // namespace game
