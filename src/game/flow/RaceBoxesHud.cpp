// The HUD's template: place and coins top left with the missions below, the progress bar at the
// top, speed and pause top right, the opponent warning and weapon pop-up in the middle, steering
// bottom left, the held prop and the three skills bottom right.

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/MissionBoard.h"
#include "game/flow/RaceBoxKit.h"
#include "game/flow/RaceBoxes.h"
#include "game/flow/UIItemData.h"
#include "game/props/PropTips.h"

namespace game {

using engine::UIAnchorX;
using engine::UIAnchorY;
using engine::Vec2;

namespace {

// Cars on the progress bar at most (the player and four opponents).
constexpr int kMaxCars = 5;
// The slots are built once and reused, so this is the largest number of missions the board can
// show at a time.
constexpr int kMissionSlots = 3;

void Hidden(engine::Node* n) {
    n->SetActive(false);
}

// A button that acts while held: `down` on press, `up` on release.
void Hold(engine::UIButton* button, void (GamePlayerUIControllor::*down)(),
          void (GamePlayerUIControllor::*up)(), GamePlayerUIControllor* hud) {
    // One listener handles both edges: pressed picks `down`, released picks `up`. It is added to
    // the button's list rather than replacing it, and it holds a plain pointer to the HUD, which
    // sits on the root above the button.
    button->onPress.push_back([hud, down, up](bool pressed) { (hud->*(pressed ? down : up))(); });
}

// Sprites are created at the origin and then placed by Anchor, which ties them to the screen
// corner instead of the canvas centre. Labels need no anchor of their own, as they hang under an
// anchored sprite.
void BuildTopLeft(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    engine::UISprite* panel =
        kit.Sprite(root, "RankPanel", "hud_rank_panel", Vec2(0.f), Vec2(170.f, 96.f), 0);
    RaceBoxKit::Anchor(panel, UIAnchorX::Left, UIAnchorY::Top, Vec2(100.f, -60.f));
    hud->rankText = kit.Label(panel->node(), "RankText", "1", Vec2(-25.f, 0.f), 72.f, 3, RaceBoxKit::kGold);
    // Number and ending are separate labels because they differ in size and height, so a change of
    // place has to update both.
    hud->rankDescText =
        kit.Label(panel->node(), "RankDescText", "st", Vec2(35.f, 14.f), 32.f, 3, RaceBoxKit::kGold);
    engine::UISprite* coin = kit.Sprite(root, "CoinIcon", "coin_icon", Vec2(0.f), Vec2(44.f, 44.f), 1);
    RaceBoxKit::Anchor(coin, UIAnchorX::Left, UIAnchorY::Top, Vec2(45.f, -140.f));
    hud->textCoinCount = kit.Label(coin->node(), "TextCoinCount", "0", Vec2(70.f, 0.f), 34.f);
}

// Takes no HUD pointer: the slots are handed to the MissionBoard component, which sits on its own
// node below the root.
void BuildMissions(RaceBoxKit& kit, engine::Node* root) {
    engine::Node* boardNode = kit.Group(root, "MissionBoard", Vec2(0.f));
    auto* board = boardNode->AddComponent<MissionBoard>();
    for (int i = 0; i < kMissionSlots; ++i) {
        engine::UISprite* slot = kit.Sprite(boardNode, "Mission" + std::to_string(i), "hud_mission_slot",
                                            Vec2(0.f), Vec2(310.f, 44.f), 0);
        // The slots are anchored one by one because Anchor works on a sprite and the board's node
        // is a plain group. Rows are 50 apart, at y = -245, -295 and -345, and 44 high, so 6 units
        // stay free between them.
        RaceBoxKit::Anchor(slot, UIAnchorX::Left, UIAnchorY::Top,
                           Vec2(165.f, -245.f - 50.f * static_cast<float>(i)));
        engine::Node* s = slot->node();
        kit.Sprite(s, "Icon", "mission_coin", Vec2(-132.f, 0.f), Vec2(36.f, 36.f), 1);
        kit.Label(s, "Desc", "", Vec2(-44.f, 0.f), 20.f);
        // The count is centred in the room between the description and the tick.
        kit.Label(s, "Count", "0I0", Vec2(70.f, 0.f), MissionBoard::kCountFontSize, 3, RaceBoxKit::kGold);
        Hidden(
            kit.Sprite(s, "Complete", "hud_mission_complete", Vec2(136.f, 0.f), Vec2(32.f, 32.f), 4)->node());
        // The board receives the slot node alone, so the icon, description, count and tick have to
        // be found below it. Their node names matter to whoever fills them.
        board->tranMissionList.push_back(s);
    }
}

void BuildProgress(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    engine::UISprite* frame =
        kit.Sprite(root, "PathLen", "hud_progress_back", Vec2(0.f), Vec2(200.f, 20.f), 0);
    RaceBoxKit::Anchor(frame, UIAnchorX::Center, UIAnchorY::Top, Vec2(0.f, -36.f));
    hud->pathLenGO = frame->node();
    // Markers sit at 162 × share − 6 along the track, which starts 81 units left of the centre.
    engine::Node* track = kit.Group(hud->pathLenGO, "Track", Vec2(-75.f, 0.f));
    // The group starts 75 left of the centre, so x = 75 inside it brings the bar back to the
    // middle of the frame. It is 180 wide and the frame 200, which leaves a border of 10 at either
    // end.
    hud->pathProgressFront =
        kit.Clipped(track, "PathProgressFront", "hud_progress_front", Vec2(75.f, 0.f), Vec2(180.f, 12.f), 1);
    hud->pathProgressFront->fillAmount = 0.2f;
    // This group has the same offset as the track, so one formula places the markers of both. For
    // a share of 0.5 it gives 162 × 0.5 - 6 = 75, which is the centre of the bar; a share of 1
    // gives 156, which is 81 right of it.
    engine::Node* points = kit.Group(hud->pathLenGO, "Point", Vec2(-75.f, 0.f));
    for (int i = 0; i < kMaxCars; ++i) {
        // Markers start at x = -6, the formula's result for a share of 0, so all cars stand at the
        // start line before the first update.
        engine::UISprite* marker = kit.Sprite(points, "CarPoint" + std::to_string(i), "hud_progress_car",
                                              Vec2(-6.f, 0.f), Vec2(14.f, 14.f), 2);
        hud->carPointList.push_back(marker->node());
    }
    // The player's own marker is larger and hangs under the track, apart from the list of car
    // markers, so it is moved through its own pointer.
    hud->imageCarProgerss =
        kit.Sprite(track, "ImageCarProgress", "hud_progress_player", Vec2(-6.f, 0.f), Vec2(22.f, 22.f), 3)
            ->node();
}

void BuildTopRight(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    engine::UISprite* panel =
        kit.Sprite(root, "SpeedPanel", "hud_speed_panel", Vec2(0.f), Vec2(190.f, 84.f), 0);
    RaceBoxKit::Anchor(panel, UIAnchorX::Right, UIAnchorY::Top, Vec2(-200.f, -55.f));
    hud->speedText = kit.Label(panel->node(), "SpeedText", "0", Vec2(-20.f, 0.f), 52.f);
    kit.Label(panel->node(), "SpeedUnit", "km/h", Vec2(60.f, -16.f), 20.f);
    engine::UIButton* pause = kit.Button(root, "PauseBtn", "hud_btn_pause", Vec2(0.f), Vec2(72.f, 72.f),
                                         [hud] { hud->PuaseButtonOnClick(); });
    // Anchor wants a sprite, but Button returns the button component. The lookup relies on the
    // picture being on the same node as the button.
    RaceBoxKit::Anchor(pause->node()->GetComponent<engine::UISprite>(), UIAnchorX::Right, UIAnchorY::Top,
                       Vec2(-50.f, -50.f));
    hud->pauseBtnGO = pause->node();
    kit.KeyHint(hud->pauseBtnGO, "Esc", Vec2(0.f, -48.f));
}

void BuildMiddle(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    // The position comes from the controller's constants instead of literals, so the template and
    // the controller share one resting place for the timer.
    hud->textTime = kit.Label(root, "TextTime", "0:00:00",
                              Vec2(GamePlayerUIControllor::kTimerX, GamePlayerUIControllor::kTimerY), 36.f);
    Hidden(hud->textTime->node());
    hud->timeDownText = kit.Label(root, "TimeDownText", "10", Vec2(0.f, 140.f), 120.f, 6, RaceBoxKit::kRed);
    Hidden(hud->timeDownText->node());
    engine::UISprite* tips =
        kit.Sprite(root, "OpponentTips", "hud_opponent_tip", Vec2(0.f, -150.f), Vec2(210.f, 70.f), 1);
    hud->opponentTipsGO = tips->node();
    hud->opponentIcon =
        kit.Sprite(tips->node(), "OpponentIcon", "head_orvane", Vec2(-65.f, 0.f), Vec2(56.f, 56.f), 2);
    hud->opponentDisText = kit.Label(tips->node(), "OpponentDisText", "0m", Vec2(35.f, 0.f), 28.f);
    Hidden(hud->opponentTipsGO);
    // At 1600 × 1000 the ink overlaps the 1280 × 720 canvas by 160 units at the sides and 140 at
    // top and bottom, so it still covers a screen whose shape differs from the canvas.
    hud->inkSprite = kit.Sprite(root, "InkSprite", "hud_ink", Vec2(0.f), Vec2(1600.f, 1000.f), -5)->node();
    Hidden(hud->inkSprite);
}

void BuildPropTips(RaceBoxKit& kit, engine::Node* root) {
    engine::Node* n = kit.Group(root, "PropTips", Vec2(0.f, 200.f));
    auto* tips = n->AddComponent<PropTips>();
    // Builds one of the three pop-up panels. The caller passes the addresses of the PropTips
    // fields, and the new icon and label are written through them, while the panel's node is the
    // return value.
    auto variant = [&](const char* name, const char* text, engine::UISprite** icon, engine::UILabel** label) {
        // The three variants lie on the same spot and start hidden, so the one to show must be
        // switched on and the others kept off.
        engine::UISprite* panel = kit.Sprite(n, name, "hud_tip_panel", Vec2(0.f), Vec2(380.f, 72.f), 1);
        *icon = kit.Sprite(panel->node(), "Icon", "prop_missile", Vec2(-140.f, 0.f), Vec2(56.f, 56.f), 2);
        *label = kit.Label(panel->node(), "Text", text, Vec2(30.f, 0.f), 28.f);
        Hidden(panel->node());
        return panel->node();
    };
    // The text starts empty here, unlike the two fixed messages below, so it has to be filled
    // before the panel is shown.
    tips->typeUseGO = variant("TypeUse", "", &tips->useSprite, &tips->useText);
    tips->typeBeHit = variant("TypeBeHit", "You were hit!", &tips->beHitSprite, &tips->beText);
    tips->typeHit = variant("TypeHit", "Hit!", &tips->hitSprite, &tips->hitText);
}

void BuildSteering(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    // No click handler is passed, because steering must last as long as the button is held. The
    // whole action comes from the press and release calls that Hold adds.
    engine::UIButton* left =
        kit.Button(root, "LeftBtn", "hud_btn_left", Vec2(0.f), Vec2(150.f, 150.f), nullptr);
    RaceBoxKit::Anchor(left->node()->GetComponent<engine::UISprite>(), UIAnchorX::Left, UIAnchorY::Bottom,
                       Vec2(100.f, 100.f));
    Hold(left, &GamePlayerUIControllor::LeftDown, &GamePlayerUIControllor::LeftUp, hud);
    kit.KeyHint(left->node(), "\xE2\x86\x90", Vec2(0.f, -88.f));
    hud->leftBtnGO = left->node();
    engine::UIButton* right =
        kit.Button(root, "RightBtn", "hud_btn_right", Vec2(0.f), Vec2(150.f, 150.f), nullptr);
    // The buttons are 150 wide and their anchors 170 apart, so 20 units stay free between them.
    RaceBoxKit::Anchor(right->node()->GetComponent<engine::UISprite>(), UIAnchorX::Left, UIAnchorY::Bottom,
                       Vec2(270.f, 100.f));
    Hold(right, &GamePlayerUIControllor::RightDown, &GamePlayerUIControllor::RightUp, hud);
    kit.KeyHint(right->node(), "\xE2\x86\x92", Vec2(0.f, -88.f));
    hud->rightBtnGO = right->node();
}

// Builds a skill button and returns the UIItemData added to its node, so callers can get both the
// data and the button's node from one pointer. `fromRight` is a positive distance from the right
// edge and is negated for the anchor.
UIItemData* SkillButton(RaceBoxKit& kit, engine::Node* root, const char* name, const char* icon,
                        const char* key, float fromRight, void (GamePlayerUIControllor::*use)(),
                        GamePlayerUIControllor* hud) {
    engine::UIButton* button =
        kit.Button(root, name, icon, Vec2(0.f), Vec2(100.f, 100.f), [hud, use] { (hud->*use)(); });
    engine::Node* n = button->node();
    RaceBoxKit::Anchor(n->GetComponent<engine::UISprite>(), UIAnchorX::Right, UIAnchorY::Bottom,
                       Vec2(-fromRight, 80.f));
    auto* data = n->AddComponent<UIItemData>();
    // The cooldown shade has the button's full size and is clipped vertically, so its fill amount
    // can show the time left. It stays hidden while the skill is ready.
    data->ClippedSprite = kit.Clipped(n, "CoolDown", "hud_skill_cooldown", Vec2(0.f), Vec2(100.f, 100.f), 3);
    data->ClippedSprite->fillDirection = engine::UIFillDirection::Vertical;
    Hidden(data->ClippedSprite->node());
    // The number and the two cost groups share the lower part of the button, so one of them at
    // most should be visible. The number is the default and both costs start hidden.
    data->UINumberText = kit.Label(n, "Number", "X0", Vec2(28.f, -36.f), 22.f, 4);
    data->UIJewelCostObj = kit.Group(n, "JewelCost", Vec2(18.f, -36.f));
    kit.Sprite(data->UIJewelCostObj, "JewelIcon", "jewel_icon", Vec2(-14.f, 0.f), Vec2(24.f, 24.f), 4);
    data->UIJewelCostText = kit.Label(data->UIJewelCostObj, "JewelCostText", "0", Vec2(12.f, 0.f), 22.f, 4);
    Hidden(data->UIJewelCostObj);
    data->UICoinCostObj = kit.Group(n, "CoinCost", Vec2(18.f, -36.f));
    kit.Sprite(data->UICoinCostObj, "CoinIcon", "coin_icon", Vec2(-14.f, 0.f), Vec2(24.f, 24.f), 4);
    data->UICoinCostText = kit.Label(data->UICoinCostObj, "CoinCostText", "0", Vec2(12.f, 0.f), 22.f, 4);
    Hidden(data->UICoinCostObj);
    kit.KeyHint(n, key, Vec2(-38.f, 40.f));
    return data;
}

void BuildBottomRight(RaceBoxKit& kit, engine::Node* root, GamePlayerUIControllor* hud) {
    engine::UIButton* prop = kit.Button(root, "PropBtn", "hud_btn_prop", Vec2(0.f), Vec2(160.f, 160.f),
                                        [hud] { hud->UsePropOnClick(); });
    engine::Node* p = prop->node();
    RaceBoxKit::Anchor(p->GetComponent<engine::UISprite>(), UIAnchorX::Right, UIAnchorY::Bottom,
                       Vec2(-110.f, 110.f));
    hud->pickPropBtnGO = p;
    hud->propEffectGO =
        kit.Sprite(p, "PropEffect", "hud_prop_glow", Vec2(0.f), Vec2(176.f, 176.f), 1)->node();
    hud->propIconSprite = kit.Sprite(p, "PropIcon", "prop_speedup", Vec2(0.f), Vec2(110.f, 110.f), 3)->node();
    hud->lockGO = kit.Sprite(p, "Lock", "hud_prop_lock", Vec2(40.f, 40.f), Vec2(60.f, 60.f), 4)->node();
    // With glow, icon and lock hidden, the bare button stands for an empty prop slot.
    for (engine::Node* n : {hud->propEffectGO, hud->propIconSprite, hud->lockGO}) Hidden(n);
    kit.KeyHint(p, "Space / \xE2\x86\x91", Vec2(0.f, -96.f));
    // Skills stand 120 apart at 280, 400 and 520 from the right edge. The prop button ends at 190
    // and the first skill begins at 230, so 40 units separate them.
    hud->SpeedUpItemData = SkillButton(kit, root, "SpeedUpBtn", "speedup_icon", "1", 280.f,
                                       &GamePlayerUIControllor::UseSpeedUpProp, hud);
    hud->useSpeedupBtnGO = hud->SpeedUpItemData->node();
    hud->FlyBombItemData = SkillButton(kit, root, "FlyBombBtn", "flybomb_icon", "2", 400.f,
                                       &GamePlayerUIControllor::UseFlyBmobProp, hud);
    hud->useFlyBombBtnGO = hud->FlyBombItemData->node();
    hud->ShieldItemData = SkillButton(kit, root, "ShieldBtn", "shield_icon", "3", 520.f,
                                      &GamePlayerUIControllor::UseShieldProp, hud);
    hud->useShieldBtnGO = hud->ShieldItemData->node();
    // Of the three skills, just the shield gets this glow, so code that handles UIItemData in
    // general must not count on it. It is 120 wide on a button of 100 and shows as a rim of 10.
    hud->ShieldItemData->ProtectShieldParticle =
        kit.Sprite(hud->useShieldBtnGO, "ShieldGlow", "hud_shield_glow", Vec2(0.f), Vec2(120.f, 120.f), 1)
            ->node();
    Hidden(hud->ShieldItemData->ProtectShieldParticle);
}

}  // namespace

engine::Node* RaceBoxes::BuildGamePlayerUI(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GamePlayerUI");
    // The controller is added before the parts are built, because the builders store their nodes
    // in it and bind button handlers to it.
    auto* hud = root->AddComponent<GamePlayerUIControllor>();
    // The ink goes first so that it lies under every other part of the HUD.
    BuildMiddle(kit, root, hud);
    BuildTopLeft(kit, root, hud);
    BuildMissions(kit, root);
    BuildProgress(kit, root, hud);
    BuildTopRight(kit, root, hud);
    BuildPropTips(kit, root);
    BuildSteering(kit, root, hud);
    BuildBottomRight(kit, root, hud);
    return root;
}

}  // namespace game
