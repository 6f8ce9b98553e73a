/*
 * Builds the currency bar's node tree and wires it to its controller. The controller is added to
 * the root first, then each pill is built and its count label stored in the controller, which
 * writes the real numbers later. The strength pill also carries the recovery time and, if a
 * strength box is registered, a "+" button.
 */
#include "game/menu/PropertyDisplayBox.h"

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

namespace {

constexpr Vec2 kPillSize{220.f, 52.f};
constexpr float kTopOffset = -42.f;

// A pill with an icon at its left end and the count in it.
engine::UILabel* Pill(RaceBoxKit& kit, engine::Node* root, const std::string& name, const std::string& icon,
                      float x, engine::Node** pillOut = nullptr) {
    engine::UISprite* pill = kit.Sprite(root, name, "ui_pill", Vec2(x, 0.f), kPillSize, 0);
    // Ties the pill to the top centre of the screen, with x as the sideways offset from the
    // middle.
    RaceBoxKit::Anchor(pill, engine::UIAnchorX::Center, engine::UIAnchorY::Top, Vec2(x, kTopOffset));
    // The icon's centre is at -110 + 8 = -102; at 60 wide it reaches 22 units past the pill's left
    // end.
    kit.Sprite(pill->node(), "Icon", icon, Vec2(-kPillSize.x / 2.f + 8.f, 0.f), Vec2(60.f, 60.f), 2);
    engine::UILabel* count = kit.Label(pill->node(), "Count", "0", Vec2(10.f, 0.f), 28.f, 3);
    if (pillOut) *pillOut = pill->node();
    return count;
}

}  // namespace

engine::Node* BuildPropertyDisplay(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::PropertyDisplay));
    auto* bar = root->AddComponent<PropertyDisplayControllor>();
    engine::Node* strengthPill = nullptr;
    bar->StrengthCountText = Pill(kit, root, "StrengthPill", "strength_icon", -250.f, &strengthPill);
    // A child of the strength pill, so it moves with it. "5:00" is a placeholder; the controller
    // rewrites the text and hides the label when strength is at its limit.
    bar->StrengthRecoverCountTimeText =
        kit.Label(strengthPill, "StrengthRecoverTime", "5:00", Vec2(10.f, -40.f), 22.f, 3, RaceBoxKit::kGold);
    // "+" opens the strength box; a game without one has no button for it.
    if (engine::PrefabRegistry::Instance().Has(UISceneModuleTypeName(UISceneModuleType::Strength))) {
        // The button reaches 20 units past the pill's right end, into the 60-unit gap before the
        // coin pill. Its callback holds a raw pointer to the controller on the root of this same
        // tree.
        kit.Button(
            strengthPill, "AddStrengthBtn", "ui_plus", Vec2(kPillSize.x / 2.f - 6.f, 0.f), Vec2(52.f, 52.f),
            [bar] { bar->AddStrengthOnClick(); }, 3);
    }
    bar->CoinCountText = Pill(kit, root, "CoinPill", "coin_icon", 30.f);
    bar->JewelCountText = Pill(kit, root, "JewelPill", "jewel_icon", 290.f);
    return root;
}

}  // namespace game
