/*
 * Builds the character box as a tree of nodes and hands the controller pointers to the parts it
 * updates later. Stat and PriceGroup make the pieces that repeat, three stat rows and two price
 * groups. Texts, prices and icons set here are placeholders, which the controller's SetButtonData
 * and SetModelInfo replace once a hero is current. Presses and swipes run through small callbacks
 * back into the controller, while the carousel and the page dots are shared between both.
 */
#include "game/menu/CharacterDetailBox.h"

#include "engine/Node.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/PagePoint.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

namespace {

// Shared by both fill bars, so that equal fill amounts end at the same point; the back plate is 4
// units larger each way and leaves a rim of 2 around them.
constexpr Vec2 kBarSize{216.f, 14.f};

// The parts of a stat that change with the hero; icon, caption and back plate are fixed once
// built.
struct StatRow {
    engine::UILabel* value;
    engine::UIClippedSprite* cur;
    engine::UIClippedSprite* next;
};

// One stat: icon, name, value text and the next-level bar behind the current one.
StatRow Stat(RaceBoxKit& kit, engine::Node* parent, const std::string& name, const std::string& caption,
             const std::string& icon, float y) {
    engine::Node* row = kit.Group(parent, name, Vec2(0.f, y));
    kit.Sprite(row, "Icon", icon, Vec2(-140.f, 0.f), Vec2(54.f, 54.f), 2);
    // Labels are centred on their position: the name on the left, the value on the right.
    kit.Label(row, "Name", caption, Vec2(-45.f, 14.f), 22.f, 3);
    engine::UILabel* value = kit.Label(row, "Value", "", Vec2(100.f, 14.f), 22.f, 3, RaceBoxKit::kGold);
    kit.Sprite(row, "BarBack", "ui_stat_back", Vec2(25.f, -14.f), Vec2(kBarSize.x + 4.f, kBarSize.y + 4.f),
               2);
    StatRow out{};
    // The value starts empty and is written by SetModelInfo.
    out.value = value;
    // Both bars have the same place and size, with the next level one step lower in depth. What
    // shows of it is the part beyond the current fill: at 0.5 and 0.55 a strip of 0.05, about 11
    // of the 216 units.
    out.next = kit.Clipped(row, "BarNext", "ui_stat_next", Vec2(25.f, -14.f), kBarSize, 3);
    out.cur = kit.Clipped(row, "BarCur", "ui_stat_cur", Vec2(25.f, -14.f), kBarSize, 4);
    return out;
}

// A price group (coin or jewel): the cost icon and amount, and the button's caption label.
void PriceGroup(RaceBoxKit& kit, engine::Node* button, const std::string& name, const std::string& icon,
                engine::Node** group, engine::UISprite** costIcon, engine::UILabel** costText,
                engine::UILabel** caption) {
    // The group sits at the button's centre. Coin and jewel groups therefore cover each other, and
    // SetButtonData has to show one and hide the other.
    engine::Node* g = kit.Group(button, name, Vec2(0.f));
    *caption = kit.Label(g, "BtnText", "Buy", Vec2(-38.f, 0.f), 30.f, 4);
    *costIcon = kit.Sprite(g, "CostTypeImage", icon, Vec2(34.f, 0.f), Vec2(40.f, 40.f), 4);
    *costText = kit.Label(g, "CostCount", "0", Vec2(84.f, 0.f), 26.f, 4, RaceBoxKit::kWhite);
    *group = g;
}

}  // namespace

engine::Node* BuildCharacterDetail(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::CharacterDetail));
    auto* box = root->AddComponent<CharacterDetailControllor>();
    auto* carousel = root->AddComponent<HeroCarousel>();
    box->carousel = carousel;

    // Left: title, stats, skill.
    engine::Node* left = kit.Group(root, "LeftContent", Vec2(CharacterDetailControllor::kLeftContentX, 0.f));
    // The x used here is the same constant to which the controller's Show brings the panel, so the
    // built place and the resting place agree. Show keeps the y it finds.
    box->LeftContent = left;
    kit.Sprite(left, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(360.f, 500.f), 0);
    box->textTitle = kit.Label(left, "Title", "", Vec2(0.f, 210.f), 32.f, 3, RaceBoxKit::kGold);
    // The rows stand 75 units apart, at 130, 55 and -20, which leaves room for the skill plate
    // centred at -150 with its top edge at -80.
    const StatRow speed = Stat(kit, left, "RunSpeed", "Speed", "speedup_icon", 130.f);
    const StatRow accel = Stat(kit, left, "Acceleration", "Acceleration", "extrapower_icon", 55.f);
    const StatRow shape = Stat(kit, left, "ShapeTime", "Robot time", "robot_icon", -20.f);
    box->textRunSpeedValue = speed.value;
    box->imageRunSpeedCurLevel = speed.cur;
    box->imageRunSpeedNextLevel = speed.next;
    box->textAccelerationValue = accel.value;
    box->imageAccelerationCurLevel = accel.cur;
    box->imageAccelerationNextLevel = accel.next;
    box->textShapeTimeValue = shape.value;
    box->imageShapeTimeCurLevel = shape.cur;
    box->imageShapeTimeNextLevel = shape.next;
    engine::Node* skill = kit.Group(left, "Skill", Vec2(0.f, -150.f));
    kit.Sprite(skill, "Plate", "hud_mission_slot", Vec2(0.f), Vec2(320.f, 140.f), 1);
    box->imageBuff1Icon =
        kit.Sprite(skill, "Buff1Icon", "skill_afterburner", Vec2(-115.f, 26.f), Vec2(56.f, 56.f), 2);
    box->textBuff1Name = kit.Label(skill, "Buff1Name", "", Vec2(-10.f, 30.f), 24.f, 3, RaceBoxKit::kGold);
    box->enableDesc1Text = kit.Label(skill, "EnableDesc1", "", Vec2(105.f, 30.f), 20.f, 3);
    box->textBuff1Info = kit.Label(skill, "Buff1Info", "", Vec2(0.f, -28.f), 19.f, 3);
    // Long descriptions wrap at 280, leaving 20 units on either side of the 320 wide plate.
    box->textBuff1Info->maxWidth = 280.f;

    // Right: the hero's stage, arrows, dots and the button.
    engine::Node* right =
        kit.Group(root, "RightContent", Vec2(CharacterDetailControllor::kRightContentX, 0.f));
    box->RightContent = right;
    kit.Sprite(right, "Stage", "ui_hero_stage", Vec2(0.f, -60.f), Vec2(330.f, 110.f), 0);
    // One container for both: the carousel puts the heroes in it, and the controller passes it on
    // again when it attaches the carousel in Init.
    box->modelListContainer = kit.Group(right, "ModelList", Vec2(0.f, -40.f));
    carousel->modelListContainer = box->modelListContainer;
    // Swipes over the stage turn the carousel (a hit area, not a button: the focus skips it).
    engine::Node* slide = kit.Group(right, "CharacterSlideArea", Vec2(0.f, 40.f));
    slide->AddComponent<engine::UIBoxCollider>(Vec2(360.f, 300.f));
    // Press and release arrive through one callback and are split here, because a swipe needs the
    // pointer's position at both ends.
    auto* swipe = slide->AddComponent<engine::UIEventListener>();
    swipe->onPress.push_back([box](bool pressed) {
        if (pressed)
            box->SlideOnDown();
        else
            box->SlideOnUp();
    });
    // Kept so that the controller can hide the area in a race, where the hero cannot be changed.
    box->SlideArea = slide;
    // The controller keeps the arrow's node rather than its button, since greying it out works on
    // the node's collider and sprites.
    box->goLeftButton = kit.Button(
                               right, "CharacterLeftBtn", "ui_arrow_left", Vec2(-200.f, 40.f),
                               Vec2(72.f, 72.f), [box] { box->LeftOnClick(); }, 3)
                            ->node();
    box->goRightButton = kit.Button(
                                right, "CharacterRightBtn", "ui_arrow_right", Vec2(200.f, 40.f),
                                Vec2(72.f, 72.f), [box] { box->RightOnClick(); }, 3)
                             ->node();
    engine::Node* dots = kit.Group(right, "PagePoint", Vec2(0.f, -125.f));
    // PagePoint is given the plain dot and the mark of the current page as nodes; the mark is
    // larger (26 against 20) and one step higher, so it covers the dot beneath.
    auto* pages = dots->AddComponent<PagePoint>();
    pages->goBackImage = kit.Sprite(dots, "Dot", "ui_page_dot", Vec2(0.f), Vec2(20.f, 20.f), 2)->node();
    pages->tranCurPage =
        kit.Sprite(dots, "CurPage", "ui_page_dot_on", Vec2(0.f), Vec2(26.f, 26.f), 3)->node();
    box->pagePoint = pages;
    carousel->pagePoint = pages;

    engine::UIButton* buy = kit.Button(right, "CharacterBuyBtn", "ui_button", Vec2(0.f, -185.f),
                                       Vec2(280.f, 84.f), [box] { box->ZaohuanOnClick(); });
    box->goZaohuanButton = buy->node();
    // The addresses of the controller's own fields are passed, so the group, icon and both labels
    // are filled in directly.
    PriceGroup(kit, buy->node(), "CoinType", "coin_icon", &box->CoinTypeGO, &box->CoinTypeCostTypeImage,
               &box->CoinTypeCostCountText, &box->CoinTypeBtnText);
    PriceGroup(kit, buy->node(), "JewelType", "jewel_icon", &box->JewelTypeGO, &box->JewelTypeCostTypeImage,
               &box->JewelTypeCostCountText, &box->JewelTypeBtnText);
    // Centred near the button's upper right corner, which lies at (140, 42), so the badge
    // overhangs the edge.
    engine::UISprite* badge =
        kit.Sprite(buy->node(), "RedDot", "ui_red_dot", Vec2(128.f, 34.f), Vec2(40.f, 40.f), 5);
    // The label must stay a direct child of the badge: SetUpgradeCount finds the badge as the
    // label's parent and switches it on or off.
    box->ZaohuanCountText = kit.Label(badge->node(), "Count", "0", Vec2(0.f), 22.f, 6);
    // Takes exactly the place and size of the buy button and has no action, as there is nothing
    // left to buy at the top level. SetButtonData shows one of the two.
    engine::UIButton* maxed = kit.TextButton(right, "CharacterMaxLevelBtn", "Max level", Vec2(0.f, -185.f),
                                             Vec2(280.f, 84.f), nullptr);
    box->goMaxLevelButton = maxed->node();
    // Hidden from the start, so the two buttons do not lie on top of each other before the first
    // refresh.
    maxed->node()->SetActive(false);

    // Hangs on the root and not on a side panel, so it keeps its place while the panels slide in
    // and out.
    engine::UIButton* back = kit.Button(
        root, "CharacterBackBtn", "ui_close", Vec2(410.f, 230.f), Vec2(64.f, 64.f),
        [box] { box->BackOnClick(); }, 3);
    kit.KeyHint(back->node(), "Esc", Vec2(0.f, -46.f));
    return root;
}

}  // namespace game
