/*
 * Builds the node tree of the sign-in reward dialog and hands its slots, hint and button to a
 * SignInRewardControllor on the root. Icons and texts are placeholders until the controller's
 * InitData fills them for the claimed day.
 */
#include "game/menu/SignInRewardBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"
#include "game/menu/SignInRewardControllor.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

engine::Node* BuildSignInReward(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::SignInReward));
    auto* box = root->AddComponent<SignInRewardControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(620.f, 420.f), 0);
    kit.Label(root, "Title", "Sign-in reward", Vec2(0.f, 168.f), 42.f, 3, RaceBoxKit::kGold);
    for (int i = 0; i < 3; ++i) {
        // Slots start at x = -170, 0 and 170; InitData centres them again when fewer are used, but
        // keeps this y.
        engine::Node* slot =
            kit.Sprite(root, "Content" + std::to_string(i), "hud_mission_slot",
                       Vec2(-170.f + 170.f * static_cast<float>(i), 58.f), Vec2(124.f, 124.f), 1)
                ->node();
        box->Contents.push_back(slot);
        box->iconImages.push_back(kit.Sprite(slot, "IconImage", "coin_icon", Vec2(0.f), Vec2(84.f, 84.f), 2));
        // A child of the slot, so it hides and moves with it. At -84 it sits below the slot's
        // lower edge at -62.
        box->countTexts.push_back(kit.Label(slot, "CountText", "", Vec2(0.f, -84.f), 28.f, 3));
    }
    box->textRewardHint = kit.Label(root, "TextRewardHint", "", Vec2(0.f, -84.f), 26.f, 3);
    // Keeps a long hint 40 inside each side of the 620 wide panel.
    box->textRewardHint->maxWidth = 540.f;
    // "Sure" in the name puts the focus on it first.
    engine::UIButton* get = kit.TextButton(root, "SignInRewardSureBtn", "Collect", Vec2(0.f, -156.f),
                                           Vec2(240.f, 80.f), [box] { box->GetOnClick(); });
    kit.KeyHint(get->node(), "Enter", Vec2(0.f, -56.f));
    box->goGetButton = get->node();
    return root;
}

}  // namespace game
