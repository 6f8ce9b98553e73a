/*
 * Builds the node tree of the summon box and connects it to its KestranZhaohuanControllor. The
 * controller goes onto the root before the widgets, so each label, sprite and button made
 * afterwards can be stored in its fields and the button callbacks can capture it. The texts and
 * pictures start empty or as placeholders, and the controller's InitData fills them for the hero
 * on offer.
 */
#include "game/menu/KestranZhaohuanBox.h"

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/KestranZhaohuanControllor.h"
#include "game/menu/MenuBoxKit.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

engine::Node* BuildKestranZhaohuan(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::KestranZhaohuan));
    auto* box = root->AddComponent<KestranZhaohuanControllor>();
    menubox::DialogTween(root);
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(600.f, 420.f), 0);
    box->textName = kit.Label(root, "Name", "", Vec2(0.f, 165.f), 40.f, 3, RaceBoxKit::kGold);
    box->roleSprite = kit.Sprite(root, "Role", "", Vec2(-150.f, 10.f), Vec2(210.f, 210.f), 2);
    box->iconSprite = kit.Sprite(root, "Icon", "", Vec2(-60.f, -80.f), Vec2(72.f, 72.f), 3);
    box->textInfo = kit.Label(root, "Info", "", Vec2(110.f, 60.f), 32.f, 3);
    box->textInfo->maxWidth = 280.f;
    box->imageCostType = kit.Sprite(root, "CostType", "coin_icon", Vec2(60.f, -10.f), Vec2(48.f, 48.f), 3);
    box->textCostPrice = kit.Label(root, "CostPrice", "0", Vec2(140.f, -10.f), 32.f, 3, RaceBoxKit::kGold);
    // The callback drops the SummonResult; it is there for callers that invoke
    // ZhaohuanButtonOnClick directly. The captured pointer is the component on this button's own
    // root.
    engine::UIButton* call = kit.TextButton(root, "ZhaohuanBtn", "Unlock", Vec2(110.f, -120.f),
                                            Vec2(260.f, 84.f), [box] { box->ZhaohuanButtonOnClick(); });
    kit.KeyHint(call->node(), "Enter", Vec2(0.f, -58.f));
    box->goZhaohuanButton = call->node();
    engine::UIButton* close = kit.Button(
        root, "ZhaohuanCloseBtn", "ui_close", Vec2(270.f, 180.f), Vec2(64.f, 64.f),
        [box] { box->CloseButtonOnClick(); }, 3);
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
