/*
 * Builds the node trees of the level map and of a single level button, and hands their parts to
 * the LevelSelectControllor and LevelSelectItem components through plain pointers.
 * BuildLevelSelect registers BuildLevelItem as a template, and the controllor later spawns the
 * buttons from it through a pool. The trees hold only placeholder faces, icons and texts; the
 * controllor's Init fills in the real ones, so it has to run after the box is built.
 */
#include "game/menu/LevelSelectBox.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/LevelSelectControllor.h"
#include "game/menu/LevelSelectItem.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// Sparkles circling the level to play next.
engine::ParticleSystem* CurrentLevelSparkles(RaceBoxKit& kit, engine::Node* parent) {
    auto* ps = kit.Group(parent, "LevelPS", Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    // Loops for as long as the level is the current one: 14 stars a second living about 1.1 s keep
    // roughly 15 on the ring.
    ps->loop = true;
    ps->duration = 1.2f;
    engine::ParticleEmitter& e = ps->emitter;
    e.shape = engine::ParticleShape::Star;
    e.rate = 14.f;
    e.lifetime = 1.1f;
    e.lifetimeSpread = 0.2f;
    e.emitterShape = engine::EmitterShape::Circle;
    e.radius = 70.f;
    e.swirl = 90.f;
    e.startSize = 26.f;
    e.endSize = 6.f;
    e.startColor = Vec4(1.f, 0.95f, 0.55f, 1.f);
    // Alpha runs down to 0, so a star fades away instead of vanishing at full brightness.
    e.endColor = Vec4(1.f, 0.7f, 0.2f, 0.f);
    e.fadeIn = 0.2f;
    e.randomRotation = true;
    e.spin = 120.f;
    // The emitter's circle lies in its node's x-z plane: turned to face the player, it rings the
    // level button on screen.
    ps->node()->SetLocalEulerAngles(engine::Vec3(-90.f, 0.f, 0.f));
    return ps;
}

// The burst at a pressed level button.
engine::ParticleSystem* ClickBurst(RaceBoxKit& kit, engine::Node* parent) {
    auto* ps = kit.Group(parent, "DianJiPS", Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    // One shot per press; LevelSelectControllor::PlayDianJiPS starts it again each time.
    ps->loop = false;
    ps->duration = 0.6f;
    engine::ParticleEmitter& e = ps->emitter;
    e.shape = engine::ParticleShape::Star;
    e.burst = 14;
    e.lifetime = 0.5f;
    e.emitterShape = engine::EmitterShape::Point;
    e.direction = engine::Vec3(0.f, 1.f, 0.f);
    e.spreadAngle = 180.f;
    e.speed = 260.f;
    e.speedSpread = 80.f;
    e.drag = 3.f;
    e.startSize = 30.f;
    e.endSize = 4.f;
    e.startColor = Vec4(1.f, 1.f, 0.7f, 1.f);
    e.endColor = Vec4(1.f, 0.6f, 0.2f, 0.f);
    return ps;
}

}  // namespace

engine::Node* BuildLevelItem(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(LevelSelectControllor::kItemTemplate);
    auto* item = root->AddComponent<LevelSelectItem>();
    item->LevelPS = CurrentLevelSparkles(kit, root);
    // The glow that marks the level to play next on every device.
    kit.Sprite(item->LevelPS->node(), "CurrentGlow", "hud_prop_glow", Vec2(0.f), Vec2(170.f, 170.f), 0);
    // The glow is a child of the sparkle node, so this one switch hides both. BuildItems turns
    // them on for the current level alone.
    item->LevelPS->node()->SetActive(false);
    item->IconHeadImage =
        kit.Sprite(root, "IconHeadImage", "level_harbour", Vec2(0.f, 96.f), Vec2(84.f, 84.f), 1);
    // Same place, size and depth as the coloured icon, so either can take the other's place
    // without a shift; the tint below dims it for locked levels.
    item->IconHeadGrayImage =
        kit.Sprite(root, "IconHeadGrayImage", "level_harbour", Vec2(0.f, 96.f), Vec2(84.f, 84.f), 1);
    item->IconHeadGrayImage->color = Vec4(0.5f, 0.52f, 0.58f, 0.9f);
    // The handler holds a bare pointer to the item. The button sits under the item's own node, so
    // keep it in this tree if the layout changes.
    engine::UIButton* button = kit.Button(
        root, "LevelButton", LevelSelectItem::kFaceLocked, Vec2(0.f), Vec2(116.f, 116.f),
        [item] { item->LevelOnClick(); }, 3);
    item->goLevelButton = button->node();
    // This is the button's own sprite, so changing IconImage changes the face of the button
    // itself.
    item->IconImage = button->node()->GetComponent<engine::UISprite>();
    item->LevelText = kit.Label(button->node(), "LevelText", "01", Vec2(0.f, 2.f), 46.f, 5);
    item->LockImage =
        kit.Sprite(button->node(), "LockImage", "hud_prop_lock", Vec2(36.f, -36.f), Vec2(48.f, 48.f), 6)
            ->node();
    item->StarContainer = kit.Group(root, "StarContainer", Vec2(0.f, -74.f));
    // Dark sockets show how many stars can be won. i = 0, 1, 2 gives x = −40, 0, 40, a row centred
    // under the button.
    for (int i = 0; i < LevelSelectItem::kMaxStars; ++i) {
        auto* socket = kit.Sprite(item->StarContainer, "StarSocket" + std::to_string(i), "score_star",
                                  Vec2(-40.f + 40.f * static_cast<float>(i), 0.f), Vec2(40.f, 40.f), 6);
        socket->color = Vec4(0.2f, 0.24f, 0.36f, 0.6f);
    }
    // The won stars use the same x steps as the sockets, one depth higher and 2 units larger, so a
    // star covers its socket entirely.
    item->YellowStarTran = kit.Group(item->StarContainer, "YellowStarTran", Vec2(0.f));
    for (int i = 0; i < LevelSelectItem::kMaxStars; ++i)
        kit.Sprite(item->YellowStarTran, "Star" + std::to_string(i), "score_star",
                   Vec2(-40.f + 40.f * static_cast<float>(i), 0.f), Vec2(42.f, 42.f), 7);
    return root;
}

engine::Node* BuildLevelSelect(engine::World& world) {
    // Must be registered before the controllor's Init spawns buttons by this name; otherwise
    // BuildItems finds no template and logs an error.
    engine::PrefabRegistry::Instance().Register(LevelSelectControllor::kItemTemplate, BuildLevelItem);
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("LevelSelect");
    auto* box = root->AddComponent<LevelSelectControllor>();
    // Far larger than the 1280 × 720 canvas, so the sky still fills screens of other proportions.
    kit.Sprite(root, "Backdrop", "map_backdrop", Vec2(0.f), Vec2(2600.f, 1500.f), 0);

    // Drags anywhere on the map scroll it.
    box->scrollArea = kit.ScrollList(root, Vec2(0.f, -20.f), Vec2(1280.f, 760.f), Vec2(4000.f, 2000.f),
                                     engine::UIScrollView::Movement::Horizontal);
    box->ItemContainer = box->scrollArea->content;
    // Roads and buttons sit in two groups at the same origin under the scrolled content: positions
    // mean the same in both, and they scroll together.
    box->RoadItemContainer = kit.Group(box->ItemContainer, "RoadItemContainer", Vec2(0.f));
    box->LevelItemContainer = kit.Group(box->ItemContainer, "LevelItemContainer", Vec2(0.f));

    engine::Node* bar = kit.Group(root, "TopBar", Vec2(0.f));
    // A panel of its own, outside the scrolled content, keeps the bar still while the map moves.
    // Init finds this node by the name "TopBar" and replaces the order 2 with one relative to the
    // box.
    bar->AddComponent<engine::UIPanel>()->sortingOrder = 2;
    box->DianJiPS = ClickBurst(kit, bar);
    engine::UIButton* back = kit.TextButton(bar, "LevelSelectBackBtn", "Back", Vec2(0.f), Vec2(170.f, 64.f),
                                            [box] { box->BackOnClick(); });
    // Anchored to the screen corner rather than to canvas coordinates, so the button stays in the
    // corner at any aspect ratio; the zero position given above is only a placeholder.
    RaceBoxKit::Anchor(back->node()->GetComponent<engine::UISprite>(), engine::UIAnchorX::Left,
                       engine::UIAnchorY::Top, Vec2(105.f, -50.f));
    engine::UILabel* title = kit.Label(bar, "Title", "Choose a level", Vec2(0.f), 34.f, 3, RaceBoxKit::kGold);
    // The currency bar has the top of the screen; the title and the hint sit at the bottom.
    RaceBoxKit::Anchor(title, engine::UIAnchorX::Left, engine::UIAnchorY::Bottom, Vec2(150.f, 34.f));
    engine::UILabel* hint = kit.Label(bar, "Hint", "Drag the map or use the arrow keys", Vec2(0.f), 22.f, 3,
                                      RaceBoxKit::kKeyHint);
    RaceBoxKit::Anchor(hint, engine::UIAnchorX::Right, engine::UIAnchorY::Bottom, Vec2(-210.f, 30.f));
    return root;
}

}  // namespace game
