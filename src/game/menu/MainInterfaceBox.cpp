#include "game/menu/MainInterfaceBox.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/PagePoint.h"
#include "game/ui/FingerGuideEffect.h"
#include "game/ui/UIBoxLink.h"

namespace game {

using engine::Vec2;
using engine::Vec4;
using T = UISceneModuleType;

namespace {

constexpr float kNavSize = 84.f;
constexpr float kNavStep = 112.f;
constexpr const char* kNavRow = "NavButtons";
// The row starts this far in from the left edge; the Race button reaches this far in from the
// right edge (its centre 390 in, half of its 260 width); the gap kept between them.
constexpr float kNavRowStart = 66.f;
constexpr float kPlayButtonsReach = 390.f + 130.f;
constexpr float kNavGap = 12.f;

// A group that keeps to an edge of the visible canvas (an invisible widget carries the anchor),
// so the same layout fits a 4:3 screen (960 design units wide) and a wide one.
engine::Node* EdgeGroup(RaceBoxKit& kit, engine::Node* parent, const std::string& name, Vec2 pos,
                        engine::UIAnchorX x, engine::UIAnchorY y, Vec2 offset) {
    engine::UISprite* anchor = kit.Sprite(parent, name, "ui_button", pos, Vec2(1.f, 1.f), 0);
    anchor->color = Vec4(1.f, 1.f, 1.f, 0.f);
    RaceBoxKit::Anchor(anchor, x, y, offset);
    return anchor->node();
}

engine::ParticleSystem* Burst(RaceBoxKit& kit, engine::Node* parent, const char* name, Vec4 color) {
    auto* ps = kit.Group(parent, name, Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.6f;
    ps->emitter.shape = engine::ParticleShape::Star;
    ps->emitter.burst = 14;
    ps->emitter.lifetime = 0.5f;
    ps->emitter.spreadAngle = 180.f;
    ps->emitter.speed = 280.f;
    ps->emitter.drag = 3.f;
    ps->emitter.startSize = 26.f;
    ps->emitter.endSize = 4.f;
    ps->emitter.startColor = color;
    ps->emitter.endColor = Vec4(color.x, color.y, color.z, 0.f);
    return ps;
}

// A red dot with a count in the top right corner of `button`; returns the count text.
engine::UILabel* RedDot(RaceBoxKit& kit, engine::Node* button, const std::string& name, Vec2 at) {
    engine::Node* dot = kit.Sprite(button, name + "RedDot", "menu_red_dot", at, Vec2(36.f, 36.f), 6)->node();
    engine::UILabel* text = kit.Label(dot, name, "0", Vec2(0.f, 1.f), 19.f, 7);
    dot->SetActive(false);
    return text;
}

// A round navigation button that opens `box`, with its name under it.
engine::UIButton* NavButton(RaceBoxKit& kit, engine::Node* row, const std::string& name, const char* sprite,
                            const char* caption, T box, std::function<void()> onClick) {
    engine::UIButton* b =
        kit.Button(row, name, sprite, Vec2(0.f), Vec2(kNavSize, kNavSize), std::move(onClick));
    b->node()->AddComponent<UIBoxLink>(box);
    kit.Label(b->node(), "Caption", caption, Vec2(0.f, -58.f), 20.f, 4);
    return b;
}

void BuildHero(RaceBoxKit& kit, MainInterfaceControllor* box, engine::Node* root) {
    engine::Node* hero = kit.Group(root, "Hero", Vec2(-170.f, 0.f));
    box->NameText = kit.Label(hero, "NameText", "", Vec2(0.f, 215.f), 46.f, 3, RaceBoxKit::kGold);
    box->modelListContainer = kit.Group(hero, "modelListContainer", Vec2(0.f, -70.f));
    engine::Node* area = kit.Group(hero, "HeroSwipeArea", Vec2(0.f, 0.f));
    area->AddComponent<engine::UIBoxCollider>(Vec2(290.f, 360.f));
    // A hit area, not a button: the focus skips it.
    auto* swipe = area->AddComponent<engine::UIEventListener>();
    swipe->onPress.push_back([box](bool pressed) { pressed ? box->SlideOnDown() : box->SlideOnUp(); });
    kit.Button(hero, "HeroLeftBtn", "hud_btn_left", Vec2(-190.f, 0.f), Vec2(84.f, 84.f),
               [box] { box->LeftOnClick(); });
    kit.Button(hero, "HeroRightBtn", "hud_btn_right", Vec2(190.f, 0.f), Vec2(84.f, 84.f),
               [box] { box->RightOnClick(); });
    engine::Node* dots = kit.Group(hero, "PagePoint", Vec2(0.f, -215.f));
    auto* pages = dots->AddComponent<PagePoint>();
    pages->cellWidth = 32.f;
    pages->goBackImage = kit.Sprite(dots, "PageDot", "info_page_dot", Vec2(0.f), Vec2(20.f, 20.f), 3)->node();
    pages->tranCurPage =
        kit.Sprite(dots, "CurPage", "info_page_dot_on", Vec2(0.f), Vec2(26.f, 26.f), 4)->node();
    box->pagePoint = pages;
    box->ChangePlayerParticle =
        Burst(kit, box->modelListContainer, "ChangePlayerParticle", Vec4(0.7f, 0.9f, 1.f, 1.f));
}

// The price group on the buy / upgrade button: caption, currency icon and amount.
engine::Node* PriceGroup(RaceBoxKit& kit, engine::Node* button, const char* name, const char* icon,
                         engine::UISprite** image, engine::UILabel** count, engine::UILabel** caption) {
    engine::Node* g = kit.Group(button, name, Vec2(0.f));
    *caption = kit.Label(g, std::string(name) + "BtnText", "Buy", Vec2(-62.f, 0.f), 32.f, 4);
    *image = kit.Sprite(g, std::string(name) + "CostTypeImage", icon, Vec2(10.f, 0.f), Vec2(36.f, 36.f), 4);
    *count = kit.Label(g, std::string(name) + "CostCountText", "0", Vec2(66.f, 0.f), 28.f, 4);
    return g;
}

void BuildHeroPanel(RaceBoxKit& kit, MainInterfaceControllor* box, engine::Node* root) {
    engine::Node* panel = EdgeGroup(kit, root, "HeroPanel", Vec2(0.f, 40.f), engine::UIAnchorX::Right,
                                    engine::UIAnchorY::None, Vec2(-220.f, 0.f));
    kit.Sprite(panel, "Panel", "ui_dialog_panel", Vec2(0.f, 60.f), Vec2(410.f, 270.f), 0);
    kit.Label(panel, "DescTitle", "Hero", Vec2(0.f, 160.f), 28.f, 3, RaceBoxKit::kGold);
    box->DescText = kit.Label(panel, "DescText", "", Vec2(0.f, 50.f), 24.f, 3);
    box->DescText->maxWidth = 360.f;
    box->DescText->lineSpacing = 6.f;

    engine::UIButton* up = kit.Button(panel, "ZaohuanButton", "ui_button", Vec2(0.f, -130.f),
                                      Vec2(280.f, 84.f), [box] { box->ZaohuanOnClick(); });
    box->goZaohuanButton = up->node();
    box->CoinTypeGO = PriceGroup(kit, up->node(), "CoinType", "coin_icon", &box->CoinTypeCostTypeImage,
                                 &box->CoinTypeCostCountText, &box->CoinTypeBtnText);
    box->JewelTypeGO = PriceGroup(kit, up->node(), "JewelType", "jewel_icon", &box->JewelTypeCostTypeImage,
                                  &box->JewelTypeCostCountText, &box->JewelTypeBtnText);
    box->UpgradeCountText = RedDot(kit, up->node(), "UpgradeCountText", Vec2(128.f, 34.f));
    box->upgradeBtnParticle = Burst(kit, up->node(), "UpgradeBtnParticle", Vec4(1.f, 0.9f, 0.4f, 1.f));
    box->goMaxLevelButton = kit.TextButton(panel, "MaxLevelButton", "Top level", Vec2(0.f, -130.f),
                                           Vec2(280.f, 84.f), [box] { box->MaxLevelOnClick(); })
                                ->node();
    box->goMaxLevelButton->SetActive(false);
}

void BuildPlayButtons(RaceBoxKit& kit, MainInterfaceControllor* box, engine::Node* root) {
    engine::Node* buttons = EdgeGroup(kit, root, "Buttons", Vec2(0.f), engine::UIAnchorX::Right,
                                      engine::UIAnchorY::Bottom, Vec2(0.f, 0.f));
    engine::UIButton* level = kit.Button(buttons, "LevelGameButton", "menu_btn_level", Vec2(-390.f, 98.f),
                                         Vec2(260.f, 100.f), [box] { box->LevelGameOnClick(); });
    kit.Label(level->node(), "Caption", "Race", Vec2(0.f, 4.f), 40.f, 4);
    kit.KeyHint(level->node(), "Enter", Vec2(0.f, -64.f));
    // The looping finger over Race while a new player learns the game (the main menu turns it on).
    box->levelFingerGuide = level->node()->AddComponent<FingerGuideEffect>();
    // Race sits at the bottom of the screen: the finger taps its right half from the side, clear
    // of the screen's edge, the key hint under the button and the focus pointer at its left.
    box->levelFingerGuide->StartPos = engine::Vec3(110.f, -20.f, 0.f);
    box->levelFingerGuide->EndPos = engine::Vec3(80.f, 5.f, 0.f);
    box->levelFingerGuide->SetEnabled(false);
    box->levelGameBtnParticle = Burst(kit, level->node(), "LevelGameBtnParticle", Vec4(0.8f, 1.f, 0.5f, 1.f));
    engine::UIButton* endless =
        kit.Button(buttons, "ClassicGameButton", "menu_btn_endless", Vec2(-135.f, 98.f), Vec2(230.f, 90.f),
                   [box] { box->ClassicGameOnClick(); });
    kit.Label(endless->node(), "Caption", "Endless", Vec2(0.f, 4.f), 34.f, 4);
    box->classGameBtnParticle =
        Burst(kit, endless->node(), "ClassGameBtnParticle", Vec4(0.6f, 0.9f, 1.f, 1.f));
}

void BuildNavigation(RaceBoxKit& kit, MainInterfaceControllor* box, engine::Node* root) {
    engine::Node* row = EdgeGroup(kit, root, kNavRow, Vec2(0.f), engine::UIAnchorX::Left,
                                  engine::UIAnchorY::Bottom, Vec2(kNavRowStart, 80.f));
    box->goCharactersButton =
        NavButton(kit, row, "CharactersButton", "menu_btn_heroes", "Heroes", T::CharacterDetail, [box] {
            box->CharactersOnClick();
        })->node();
    NavButton(kit, row, "SettingButton", "menu_btn_setting", "Settings", T::Setting,
              [box] { box->SettingOnClick(); });
    engine::UIButton* wheel = NavButton(kit, row, "TurnplateButton", "menu_btn_turnplate", "Wheel",
                                        T::Turnplate, [box] { box->TurnplateOnClick(); });
    box->goTurnplate = wheel->node();
    box->turnplateSprite = wheel->node()->GetComponent<engine::UISprite>();
    box->TurnplateCountText = RedDot(kit, wheel->node(), "TurnplateCountText", Vec2(32.f, 32.f));
    engine::UIButton* signIn = NavButton(kit, row, "SignInButton", "menu_btn_signin", "Sign in", T::SignIn,
                                         [box] { box->SignInOnclick(); });
    (void)signIn;
    engine::UIButton* mission = NavButton(kit, row, "MissionButton", "menu_btn_mission", "Missions",
                                          T::DailyMission, [box] { box->MissionOnClick(); });
    box->TaskCountText = RedDot(kit, mission->node(), "TaskCountText", Vec2(32.f, 32.f));
    engine::UIButton* achieve = NavButton(kit, row, "AchieveButton", "menu_btn_achieve", "Awards",
                                          T::Achievement, [box] { box->AchieveOnClick(); });
    box->AchievementCountText = RedDot(kit, achieve->node(), "AchievementCountText", Vec2(32.f, 32.f));
    engine::UIButton* convert = NavButton(kit, row, "ConversionButton", "menu_btn_convert", "Fruit",
                                          T::ConvertCenter, [box] { box->ConversionOnClick(); });
    box->ConvertCountText = RedDot(kit, convert->node(), "ConvertCountText", Vec2(32.f, 32.f));
    engine::UIButton* activity = NavButton(kit, row, "ActivityButton", "menu_btn_activity", "Events",
                                           T::Activity, [box] { box->ActivityOnClick(); });
    box->goActivityButton = activity->node();
    box->ActivityTips =
        kit.Sprite(activity->node(), "ActivityTips", "menu_red_dot", Vec2(32.f, 32.f), Vec2(24.f, 24.f), 6)
            ->node();
    // The activity list shows it when it has something new.
    box->ActivityTips->SetActive(false);
    engine::UIButton* exchange = NavButton(kit, row, "ExchangeActivityButton", "menu_btn_exchange", "Prizes",
                                           T::ExchangeActivity, [box] { box->ExchagneActivityOnClick(); });
    box->exchangeActivityCountText =
        RedDot(kit, exchange->node(), "exchangeActivityCountText", Vec2(32.f, 32.f));
    engine::UIButton* egg = NavButton(kit, row, "SmashEggButton", "menu_btn_smashegg", "Eggs", T::SmashEgg,
                                      [box] { box->SmashEggOnClick(); });
    box->smashEggCountText = RedDot(kit, egg->node(), "smashEggCountText", Vec2(32.f, 32.f));
    box->goComplainBtn =
        NavButton(kit, row, "ComplainButton", "menu_btn_complain", "Help", T::Complain, [box] {
            box->ComplainOnClick();
        })->node();
    // The winners of the activities, beside the activity button.
    box->goWinnerDisplay = kit.Label(activity->node(), "WinnerDisplay", "Winners of the week",
                                     Vec2(0.f, 74.f), 20.f, 3, RaceBoxKit::kKeyHint)
                               ->node();
    box->goWinnerDisplay->AddComponent<UIBoxLink>(T::Activity);
    box->goWinnerDisplay->SetActive(false);
    PackMainInterfaceButtons(row);
}

}  // namespace

int MainInterfaceButtonsPerRow(float visibleWidth) {
    // Button centres run from the row's start; the last one's right edge keeps clear of Race.
    const float room = visibleWidth - kPlayButtonsReach - kNavGap - kNavRowStart - kNavSize * 0.5f;
    return std::max(1, static_cast<int>(std::floor(room / kNavStep)) + 1);
}

void PackMainInterfaceButtons(engine::Node* row) {
    if (!row) return;
    const int perRow = MainInterfaceButtonsPerRow(engine::UIRoot::VisibleSize().x);
    int placed = 0;
    for (int i = 0; i < row->childCount(); ++i) {
        engine::Node* child = row->GetChild(i);
        if (!child->activeSelf()) continue;
        // What does not fit before the play buttons stands in a column above the first button,
        // along the screen's left edge.
        const engine::Vec3 at =
            placed < perRow ? engine::Vec3(kNavStep * static_cast<float>(placed), 0.f, 0.f)
                            : engine::Vec3(0.f, kNavStep * static_cast<float>(placed - perRow + 1), 0.f);
        child->SetLocalPosition(at);
        // A caption over a button of the bottom row; beside it in the column, where the button
        // above would cover it.
        if (engine::Node* caption = child->Find("WinnerDisplay"))
            caption->SetLocalPosition(placed < perRow ? engine::Vec3(0.f, 74.f, 0.f)
                                                      : engine::Vec3(150.f, 0.f, 0.f));
        ++placed;
    }
}

engine::Node* BuildMainInterface(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("MainInterface");
    auto* box = root->AddComponent<MainInterfaceControllor>();
    // The menu's own picture behind everything (its backdrop level is clear), wide enough for
    // any screen shape.
    kit.Sprite(root, "Background", "ui_mask_picture", Vec2(0.f), Vec2(1800.f, 1000.f), -10);
    BuildHero(kit, box, root);
    // Before the hero panel: the focus starts on the first "first" button, and that should be Race.
    BuildPlayButtons(kit, box, root);
    BuildHeroPanel(kit, box, root);
    BuildNavigation(kit, box, root);
    return root;
}

}  // namespace game
