/*
 * Builds the level-info box: missions and drops on a left panel, heroes and their buttons on a
 * right one, and a start layer above both. The LevelInfoControllor is added to the root first, and
 * the helpers then fill its fields and let the button callbacks capture it. Several widgets have
 * no field and are found by node name later, so those names are shared with the controller. Both
 * panels begin off screen and the start layer begins hidden, which is the state the controller's
 * Show starts from.
 */
#include "game/menu/LevelInfoBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/PagePoint.h"
#include "game/menu/TaskItem.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// Fills the left panel. The texts are placeholders until LevelInfoControllor::InitData writes
// those of the chosen level.
void BuildMissions(RaceBoxKit& kit, LevelInfoControllor* box, engine::Node* left) {
    kit.Sprite(left, "Panel", "ui_dialog_panel", Vec2(-90.f, -10.f), Vec2(560.f, 560.f), 0);
    box->LevelText = kit.Label(left, "LevelText", "Race 1", Vec2(-90.f, 226.f), 46.f, 3, RaceBoxKit::kGold);
    box->RuleText = kit.Label(left, "RuleText", "", Vec2(-90.f, 182.f), 24.f, 3, RaceBoxKit::kKeyHint);
    kit.Label(left, "MissionsTitle", "Missions", Vec2(-90.f, 148.f), 26.f, 3);
    box->TaskContainer = kit.Group(left, "TaskContainer", Vec2(-90.f, 0.f));
    // LevelInfoControllor::Task looks the rows up as "TaskItem0" to "TaskItem2", so the names and
    // the count of three must stay in step with its kSlots.
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y 100, 26 and -48; with a height of 60 and a step of 74, a gap of 14
        // stays between them.
        const float y = 100.f - 74.f * static_cast<float>(i);
        engine::Node* row = kit.Sprite(box->TaskContainer, "TaskItem" + std::to_string(i), "hud_mission_slot",
                                       Vec2(0.f, y), Vec2(500.f, 60.f), 1)
                                ->node();
        auto* task = row->AddComponent<TaskItem>();
        task->ContentText = kit.Label(row, "ContentText", "", Vec2(-20.f, 0.f), 24.f, 3);
        task->ContentText->maxWidth = 400.f;
        task->GetImage =
            kit.Sprite(row, "GetImage", "hud_mission_complete", Vec2(222.f, 0.f), Vec2(46.f, 46.f), 4)
                ->node();
    }
    kit.Label(left, "DropsTitle", "Drops", Vec2(-90.f, -108.f), 28.f, 3);
    box->DropContainer = kit.Group(left, "DropContainer", Vec2(-90.f, -190.f));
    // DropIcon in the controller finds "DropItem" plus the index and then "IconImage" inside it.
    // The icon must stay a direct child of its slot, because InitData shows or hides the slot
    // through the icon's parent.
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot =
            kit.Sprite(box->DropContainer, "DropItem" + std::to_string(i), "hud_mission_slot",
                       Vec2(-150.f + 150.f * static_cast<float>(i), 0.f), Vec2(110.f, 110.f), 1)
                ->node();
        kit.Sprite(slot, "IconImage", "coin_icon", Vec2(0.f), Vec2(80.f, 80.f), 2);
    }
}

// Fills the right panel. The carousel itself does not exist yet: the controller attaches it during
// Init, so the buttons call the box, which passes the turns on.
void BuildHeroes(RaceBoxKit& kit, LevelInfoControllor* box, engine::Node* right) {
    // Handed to HeroCarousel::Attach later as the parent of the hero models.
    box->modelListContainer = kit.Group(right, "modelListContainer", Vec2(70.f, 0.f));
    box->goLeftButton = kit.Button(right, "LevelInfoLeftBtn", "hud_btn_left", Vec2(-120.f, 40.f),
                                   Vec2(84.f, 84.f), [box] { box->TurnToLeft(); })
                            ->node();
    box->goRightButton = kit.Button(right, "LevelInfoRightBtn", "hud_btn_right", Vec2(260.f, 40.f),
                                    Vec2(84.f, 84.f), [box] { box->TurnToRight(); })
                             ->node();
    // Swipes over the heroes turn the carousel too.
    engine::Node* area = kit.Group(right, "HeroSwipeArea", Vec2(70.f, 40.f));
    area->AddComponent<engine::UIBoxCollider>(Vec2(300.f, 260.f));
    auto* swipe = area->AddComponent<engine::UIButton>();
    // One callback serves both ends of a swipe: true is the press, false the release. The box
    // reads the pointer position itself.
    swipe->onPress.push_back([box](bool pressed) {
        if (pressed) {
            box->SlideOnDown();
        } else {
            box->SlideOnUp();
        }
    });
    box->HeroNameText = kit.Label(right, "HeroNameText", "", Vec2(70.f, -78.f), 28.f, 3, RaceBoxKit::kGold);
    box->pagePointNode = kit.Group(right, "PagePoint", Vec2(70.f, -120.f));
    auto* dots = box->pagePointNode->AddComponent<PagePoint>();
    dots->cellWidth = 32.f;
    dots->goBackImage =
        kit.Sprite(box->pagePointNode, "PageDot", "info_page_dot", Vec2(0.f), Vec2(20.f, 20.f), 3)->node();
    dots->tranCurPage =
        kit.Sprite(box->pagePointNode, "CurPage", "info_page_dot_on", Vec2(0.f), Vec2(26.f, 26.f), 4)->node();
    box->pagePoint = dots;

    engine::UIButton* unlock = kit.TextButton(right, "LevelInfoZaohuanBtn", "Unlock", Vec2(70.f, -190.f),
                                              Vec2(240.f, 70.f), [box] { box->ZaohuanOnClick(); });
    box->goZaohuanButton = unlock->node();
    // Moves the caption left to make room for the price group at x 56.
    if (engine::Node* caption = unlock->node()->Find("Caption"))
        caption->SetLocalPosition(engine::Vec3(-40.f, 0.f, 0.f));
    // The coin and jewel groups share one position on the button; SetButtonData activates exactly
    // one of them, according to the currency.
    box->CoinTypeGO = kit.Group(unlock->node(), "CoinType", Vec2(56.f, 0.f));
    kit.Sprite(box->CoinTypeGO, "CoinTypeCostTypeImage", "coin_icon", Vec2(-14.f, 0.f), Vec2(30.f, 30.f), 5);
    box->CoinTypeCostCountText =
        kit.Label(box->CoinTypeGO, "CoinTypeCostCountText", "0", Vec2(30.f, 0.f), 24.f, 5);
    box->JewelTypeGO = kit.Group(unlock->node(), "JewelType", Vec2(56.f, 0.f));
    kit.Sprite(box->JewelTypeGO, "JewelTypeCostTypeImage", "jewel_icon", Vec2(-14.f, 0.f), Vec2(30.f, 30.f),
               5);
    box->JewelTypeCostCountText =
        kit.Label(box->JewelTypeGO, "JewelTypeCostCountText", "0", Vec2(30.f, 0.f), 24.f, 5);
    engine::Node* dot =
        kit.Sprite(unlock->node(), "RedDot", "tip_red_dot", Vec2(112.f, 30.f), Vec2(34.f, 34.f), 6)->node();
    // The count has to be a direct child of the dot, as SetUpgradeCount hides the dot through this
    // label's parent.
    box->ZaohuanCountText = kit.Label(dot, "ZaohuanCountText", "0", Vec2(0.f), 20.f, 7);

    engine::UIButton* start = kit.TextButton(right, "LevelInfoStartBtn", "Start", Vec2(70.f, -276.f),
                                             Vec2(280.f, 86.f), [box] { box->StartOnClick(); });
    box->goStartButton = start->node();
    if (engine::Node* caption = start->node()->Find("Caption"))
        caption->SetLocalPosition(engine::Vec3(-30.f, 0.f, 0.f));
    kit.Sprite(start->node(), "StrengthIcon", "strength_icon", Vec2(70.f, 0.f), Vec2(38.f, 38.f), 5);
    // This text is fixed and matches the one Strength that StartOnClick takes; change both
    // together.
    kit.Label(start->node(), "StrengthCost", "-1", Vec2(108.f, 0.f), 26.f, 5);
    kit.KeyHint(start->node(), "Enter", Vec2(0.f, -58.f));
    auto* burst =
        kit.Group(start->node(), "OnClickParticle", Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    // Without looping, each Play from StartOnClick gives one burst of 16 stars rather than a
    // steady stream.
    burst->loop = false;
    burst->duration = 0.6f;
    burst->emitter.shape = engine::ParticleShape::Star;
    burst->emitter.burst = 16;
    burst->emitter.lifetime = 0.5f;
    burst->emitter.spreadAngle = 180.f;
    burst->emitter.speed = 300.f;
    burst->emitter.drag = 3.f;
    burst->emitter.startSize = 28.f;
    burst->emitter.endSize = 4.f;
    burst->emitter.startColor = Vec4(1.f, 1.f, 0.7f, 1.f);
    // The end colour has alpha 0, so the stars fade out as they shrink instead of vanishing at
    // once.
    burst->emitter.endColor = Vec4(1.f, 0.6f, 0.2f, 0.f);
    box->OnClickParticle = burst;
}

}  // namespace

engine::Node* BuildLevelInfo(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("LevelInfo");
    auto* box = root->AddComponent<LevelInfoControllor>();
    // The left panel starts kPanelOffScreen to the left of its resting x and the right one as far
    // to the right, the same places Hide returns them to, so the first Show slides in like the
    // later ones.
    engine::Node* left =
        kit.Group(root, "LeftContent",
                  Vec2(LevelInfoControllor::kLeftContentX - LevelInfoControllor::kPanelOffScreen, 0.f));
    engine::Node* right =
        kit.Group(root, "RightContent",
                  Vec2(LevelInfoControllor::kRightContentX + LevelInfoControllor::kPanelOffScreen, 0.f));
    box->LeftContent = left;
    box->RightContent = right;
    BuildMissions(kit, box, left);
    BuildHeroes(kit, box, right);
    engine::UIButton* back = kit.Button(left, "LevelInfoBackBtn", "ui_close", Vec2(170.f, 250.f),
                                        Vec2(64.f, 64.f), [box] { box->BackOnClick(); });
    kit.KeyHint(back->node(), "Esc", Vec2(0.f, -44.f));
    box->goBackButton = back->node();

    // The level's picture that flies in when the race starts, and the sheet that keeps every
    // touch away meanwhile; both over the rest of the box.
    engine::Node* top = kit.Group(root, "StartLayer", Vec2(0.f));
    // The order 1 is only a start value: Init finds "StartLayer" by name and sets it to one above
    // the root panel's order.
    top->AddComponent<engine::UIPanel>()->sortingOrder = 1;
    auto* mask = kit.Sprite(top, "EventMask", "ui_mask_dark", Vec2(0.f), Vec2(4096.f, 4096.f), 0);
    mask->color = Vec4(1.f, 1.f, 1.f, 0.35f);
    mask->node()->AddComponent<engine::UIBoxCollider>();
    box->EventMask = mask->node();
    box->IconImageTran =
        kit.Sprite(top, "IconImageTran", "level_harbour", Vec2(0.f, 30.f), Vec2(220.f, 220.f), 2)->node();
    // This position and scale are the end of the icon's flight. StartOnClick reads them from the
    // node, then starts the icon elsewhere at scale 1, so moving or resizing the icon here also
    // changes where the flight lands.
    box->IconImageTran->SetLocalScale(engine::Vec3(1.6f, 1.6f, 1.f));
    // Both stay hidden until a race starts; an active mask would cover the whole box.
    box->EventMask->SetActive(false);
    box->IconImageTran->SetActive(false);
    return root;
}

}  // namespace game
