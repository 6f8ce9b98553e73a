// The templates of the end of a race: the standings, the score screen (level and endless
// layouts) and the star-reward box; and the registration of every race box template.

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/GamePassedGfitControllor.h"
#include "game/flow/GameRankControler.h"
#include "game/flow/GameRankItem.h"
#include "game/flow/RaceBoxKit.h"
#include "game/flow/RaceBoxes.h"
#include "game/ui/UIBoxTween.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;

namespace {

// Rows of the standings (the most racing cars) and slots of the score screen.
constexpr int kRankRows = 5;
// The star row is centred on the result panel: x = 90 + 120 × i gives 90, 210 and 330, and the
// panel's centre is at 210. Another count needs a new start value to stay centred.
constexpr int kStarSlots = 3;
constexpr int kRewardSlots = 3;
// Six slots fill the row from x = -275 to 275 in steps of 110. With a width of 96 the outer edges
// reach ±323, inside the 700-wide panel's ±350, so a seventh slot would not fit at this spacing.
constexpr int kGiftSlots = 6;

void Hidden(engine::Node* n) {
    n->SetActive(false);
}

// Builds one line of the standings and fills its GameRankItem with pointers to the parts. Rows
// step down by 72 from y = 150, so index 0 is at 150 and index 4 at -138. A row is 62 high, which
// leaves 10 units between neighbours.
GameRankItem* RankRow(RaceBoxKit& kit, engine::Node* parent, int index) {
    const float y = 150.f - 72.f * static_cast<float>(index);
    engine::UISprite* back = kit.Sprite(parent, "RankItem" + std::to_string(index), "rank_row", Vec2(0.f, y),
                                        Vec2(760.f, 62.f), 1);
    engine::Node* n = back->node();
    auto* row = n->AddComponent<GameRankItem>();
    // The highlight is 20 wider and 8 higher than the row, so it shows as a rim around it. It
    // starts hidden because the row does not know yet whether it holds the player.
    row->particleGO =
        kit.Sprite(n, "PlayerHighlight", "rank_row_player", Vec2(0.f), Vec2(780.f, 70.f), 0)->node();
    Hidden(row->particleGO);
    // The index counts from 0 and the shown place from 1, so the top row reads "1".
    row->rankIndexText =
        kit.Label(n, "RankIndex", std::to_string(index + 1), Vec2(-330.f, 0.f), 36.f, 3, RaceBoxKit::kGold);
    row->iconSprite = kit.Sprite(n, "Icon", "head_orvane", Vec2(-250.f, 0.f), Vec2(54.f, 54.f), 2);
    row->nameText = kit.Label(n, "Name", "", Vec2(-90.f, 0.f), 30.f);
    row->timeText = kit.Label(n, "Time", "0:00:00", Vec2(230.f, 0.f), 30.f);
    // This label stands on the same spot as the time, so just one of the two may be visible. It
    // starts hidden and the time is the default.
    row->unFinishText =
        kit.Label(n, "UnFinish", "Un Finish", Vec2(230.f, 0.f), 30.f, 3, RaceBoxKit::kKeyHint);
    Hidden(row->unFinishText->node());
    return row;
}

// Builds the score screen for a level and hands the nodes that change to the box. The left and
// right groups both sit at the origin, so positions inside them read as positions on the level
// layout, yet the box can move or hide a whole side through one node.
void BuildLevelLayout(RaceBoxKit& kit, engine::Node* root, GameEndingScoreControllor* box) {
    engine::Node* level = kit.Group(root, "LevelMode", Vec2(0.f));
    box->goLevelMode = level;
    box->titleSprite = kit.Sprite(level, "Title", "text_crosslevel", Vec2(0.f, 270.f), Vec2(440.f, 96.f), 3);
    engine::Node* left = kit.Group(level, "LeftContent", Vec2(0.f));
    box->LeftContent = left;
    kit.Sprite(left, "CharacterStage", "score_panel", Vec2(-330.f, -20.f), Vec2(380.f, 420.f), 0);
    // The hero's name on the plate at the top of its panel.
    box->textHeroName = kit.Label(left, "TextHeroName", "", Vec2(-330.f, 106.f), 34.f, 3, RaceBoxKit::kGold);
    (box->tranCharacterParent = kit.Group(left, "CharacterParent", Vec2(-330.f, -150.f)))
        ->SetLocalEulerAngles(engine::Vec3(10.f, 200.f, 0.f));
    // The component is added to a fresh group with its default settings, and the box keeps the
    // node rather than the particle system.
    engine::ParticleSystem* win =
        kit.Group(left, "FX_win_score", Vec2(-330.f, 60.f))->AddComponent<engine::ParticleSystem>();
    box->WinPS = win->node();
    engine::Node* right = kit.Group(level, "RightContent", Vec2(0.f));
    box->RightContent = right;
    kit.Sprite(right, "ResultPanel", "score_panel", Vec2(210.f, -10.f), Vec2(560.f, 440.f), 0);
    // The light and gray backgrounds share one position and size, so one can replace the other
    // without moving anything. The score bar below is made the same way. All four are built
    // visible, which leaves the choice to the box.
    box->starBGLight =
        kit.Sprite(right, "StarBGLight", "score_star_bg_light", Vec2(210.f, 150.f), Vec2(400.f, 120.f), 1)
            ->node();
    box->starBGGray =
        kit.Sprite(right, "StarBGGray", "score_star_bg_gray", Vec2(210.f, 150.f), Vec2(400.f, 120.f), 1)
            ->node();
    for (int i = 0; i < kStarSlots; ++i) {
        const float x = 90.f + 120.f * static_cast<float>(i);
        // The middle star stands 20 units higher than its neighbours, at y = 165 against 145,
        // which gives the row its arch.
        engine::UISprite* star = kit.Sprite(right, "Star" + std::to_string(i), "score_star",
                                            Vec2(x, i == 1 ? 165.f : 145.f), Vec2(90.f, 90.f), 2);
        // The effect hangs under the star, so it follows the star when that moves or scales. With
        // loop off it plays through once instead of repeating.
        engine::Node* particle = kit.Group(star->node(), "UI_XingXing", Vec2(0.f));
        particle->AddComponent<engine::ParticleSystem>()->loop = false;
        // Stars are appended from left to right, so an index into this list is also the star's
        // place in the row. They start hidden, leaving just the background visible.
        box->transArrStarsFront.push_back(star->node());
        Hidden(star->node());
    }
    box->barLight =
        kit.Sprite(right, "BarLight", "score_bar_light", Vec2(210.f, 55.f), Vec2(460.f, 56.f), 1)->node();
    box->barGray =
        kit.Sprite(right, "BarGray", "score_bar_gray", Vec2(210.f, 55.f), Vec2(460.f, 56.f), 1)->node();
    box->textLevelScoreCount = kit.Label(right, "TextScore", "", Vec2(210.f, 55.f), 34.f);
    kit.Sprite(right, "CoinIcon", "coin_icon", Vec2(110.f, -15.f), Vec2(44.f, 44.f), 2);
    box->textLevelCoinCount = kit.Label(right, "TextCoin", "0", Vec2(200.f, -15.f), 32.f);
    // Icon and count share a group so that both can be shown or hidden through one node. Their
    // positions are relative to it: the icon at -30 ends up at x = 300, the text at 350.
    box->goLevelColorEgg = kit.Group(right, "ColorEgg", Vec2(330.f, -15.f));
    kit.Sprite(box->goLevelColorEgg, "EggIcon", "coloregg_icon", Vec2(-30.f, 0.f), Vec2(40.f, 40.f), 2);
    box->textLevelColorEggCount = kit.Label(box->goLevelColorEgg, "TextEgg", "x0", Vec2(20.f, 0.f), 30.f);
    box->textStarRewards =
        kit.Label(right, "TextStarRewards", "", Vec2(210.f, -62.f), 22.f, 3, RaceBoxKit::kGold);
    // The panel is 560 wide, so a limit of 520 keeps a long reward text 20 units away from either
    // edge.
    box->textStarRewards->maxWidth = 520.f;
    Hidden(box->textStarRewards->node());
    // Three lists are filled side by side, one entry per slot in each, so index i means the same
    // slot in all of them. Keep the pushes together, or icons and counts will end up on the wrong
    // slot.
    for (int i = 0; i < kRewardSlots; ++i) {
        engine::UISprite* slot =
            kit.Sprite(right, "Prop" + std::to_string(i), "ui_button",
                       Vec2(90.f + 120.f * static_cast<float>(i), -135.f), Vec2(96.f, 96.f), 1);
        box->tranArrProps.push_back(slot->node());
        box->imageArrPropsIcon.push_back(
            kit.Sprite(slot->node(), "Icon", "apple_icon", Vec2(0.f, 8.f), Vec2(64.f, 64.f), 2));
        box->textPropsCount.push_back(kit.Label(slot->node(), "Count", "x0", Vec2(24.f, -34.f), 24.f));
        Hidden(slot->node());
    }
    // Restart first: it takes the focus, so Enter races again.
    engine::UIButton* again = kit.TextButton(level, "ScoreRestartBtn", "Restart", Vec2(60.f, -280.f),
                                             Vec2(240.f, 80.f), [box] { box->LevelRestartOnClick(); });
    box->goLevelModeRestartBtn = again->node();
    engine::UIButton* next = kit.TextButton(level, "NextLevelGameBtn", "Next level", Vec2(340.f, -280.f),
                                            Vec2(260.f, 80.f), [box] { box->NextLevelOnClick(); });
    box->goNextLevelBtn = next->node();
    // The box needs the label itself to change the button's text. The lookup relies on TextButton
    // naming its label node "Caption" and is not checked for null, so that name must not change in
    // the kit alone.
    box->textNextLevelBtn = next->node()->Find("Caption")->GetComponent<engine::UILabel>();
    // The click handler holds a plain pointer to the box. The box is a component of the root above
    // this button, so both belong to the same tree.
    engine::UIButton* close = kit.Button(level, "ScoreCloseBtn", "ui_close", Vec2(560.f, 290.f),
                                         Vec2(64.f, 64.f), [box] { box->LevelCloseOnClick(); });
    box->goLevelModeCloseBtn = close->node();
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
}

// Builds the endless layout under the same root and for the same box as the level layout. The two
// cover the same area and neither is hidden here, so the box has to pick one through goLevelMode
// and goClassicMode.
void BuildClassicLayout(RaceBoxKit& kit, engine::Node* root, GameEndingScoreControllor* box) {
    engine::Node* classic = kit.Group(root, "ClassicMode", Vec2(0.f));
    box->goClassicMode = classic;
    kit.Sprite(classic, "Panel", "score_panel", Vec2(0.f, 10.f), Vec2(640.f, 460.f), 0);
    kit.Label(classic, "Title", "Endless run", Vec2(0.f, 200.f), 48.f, 3, RaceBoxKit::kGold);
    box->textClassDistance = kit.Label(classic, "TextDistance", "0 m", Vec2(0.f, 120.f), 64.f);
    kit.Sprite(classic, "CoinIcon", "coin_icon", Vec2(-200.f, 20.f), Vec2(48.f, 48.f), 2);
    box->textClassicCoinCount = kit.Label(classic, "TextCoin", "0", Vec2(-110.f, 20.f), 36.f);
    kit.Sprite(classic, "JewelIcon", "jewel_icon", Vec2(60.f, 20.f), Vec2(48.f, 48.f), 2);
    box->textClassicJewelCount = kit.Label(classic, "TextJewel", "0", Vec2(150.f, 20.f), 36.f);
    box->goClassColorEgg = kit.Group(classic, "ColorEgg", Vec2(0.f, -60.f));
    kit.Sprite(box->goClassColorEgg, "EggIcon", "coloregg_icon", Vec2(-40.f, 0.f), Vec2(44.f, 44.f), 2);
    box->textClassicColorEggCount = kit.Label(box->goClassColorEgg, "TextEgg", "x0", Vec2(20.f, 0.f), 32.f);
    // The two buttons mirror each other at x = ±150. Each is 240 wide, so 60 units stay free
    // between them.
    engine::UIButton* again = kit.TextButton(classic, "ClassicRestartBtn", "Again", Vec2(-150.f, -170.f),
                                             Vec2(240.f, 80.f), [box] { box->ClassicRestartOnClick(); });
    box->goClassicModeRestartBtn = again->node();
    engine::UIButton* close = kit.TextButton(classic, "ClassicCloseBtn", "Menu", Vec2(150.f, -170.f),
                                             Vec2(240.f, 80.f), [box] { box->ClassicCloseOnClick(); });
    box->goClassicModeCloseBtn = close->node();
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -58.f));
}

}  // namespace

engine::Node* RaceBoxes::BuildGameRank(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GameRank");
    auto* box = root->AddComponent<GameRankControler>();
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -10.f), Vec2(840.f, 520.f), 0);
    kit.Label(root, "Title", "Standings", Vec2(0.f, 220.f), 48.f, 3, RaceBoxKit::kGold);
    // Rows are appended from the top down, so itemList[0] is the first place.
    for (int i = 0; i < kRankRows; ++i) box->itemList.push_back(RankRow(kit, root, i));
    engine::UIButton* close = kit.Button(root, "RankCloseBtn", "ui_close", Vec2(390.f, 230.f),
                                         Vec2(64.f, 64.f), [box] { box->Back(); });
    kit.KeyHint(close->node(), "Enter", Vec2(0.f, -46.f));
    return root;
}

engine::Node* RaceBoxes::BuildGameEndingScore(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GameEndingScore");
    auto* box = root->AddComponent<GameEndingScoreControllor>();
    // One box component serves both layouts, and both are built up front, so its pointers for
    // either mode are set before the box is used.
    BuildLevelLayout(kit, root, box);
    BuildClassicLayout(kit, root, box);
    return root;
}

engine::Node* RaceBoxes::BuildGamePassedGfit(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GamePassedGfit");
    auto* box = root->AddComponent<GamePassedGfitControllor>();
    // These are the settings of the other dialogs' helper, which is local to its own source file
    // and cannot be called from here.
    auto* tween = root->AddComponent<UIBoxTween>();
    tween->ShowTweenMode = UIBoxTween::_ShowTweenMode::Enlarge;
    tween->HideTweenMode = UIBoxTween::_HideTweenMode::Shrink;
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(700.f, 380.f), 0);
    kit.Label(root, "Title", "Star rewards", Vec2(0.f, 130.f), 44.f, 3, RaceBoxKit::kGold);
    for (int i = 0; i < kGiftSlots; ++i) {
        engine::UISprite* slot =
            kit.Sprite(root, "Reward" + std::to_string(i), "ui_button",
                       Vec2(-275.f + 110.f * static_cast<float>(i), 10.f), Vec2(96.f, 96.f), 1);
        kit.Sprite(slot->node(), "Icon", "coin_icon", Vec2(0.f, 10.f), Vec2(60.f, 60.f), 2);
        kit.Label(slot->node(), "Count", "x0", Vec2(22.f, -32.f), 24.f);
        kit.Label(slot->node(), "Name", "", Vec2(0.f, -66.f), 18.f);
        // The box gets just the slot node. Icon, count and name have to be reached as its
        // children, so treat their node names as part of the contract with the box.
        box->rewardSlots.push_back(slot->node());
        Hidden(slot->node());
    }
    kit.TextButton(root, "GiftSureBtn", "OK", Vec2(0.f, -130.f), Vec2(220.f, 76.f),
                   [box] { box->CloseOnClick(); });
    return root;
}

void RaceBoxes::RegisterTemplates() {
    using T = UISceneModuleType;
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    // Nothing is built here: the table pairs a box id with the function that builds it, and the
    // registry keeps the function. A new race box needs its own row.
    const std::pair<T, engine::PrefabRegistry::Builder> boxes[] = {
        {T::GamePlayerUI, BuildGamePlayerUI},
        {T::GameSkill, BuildGameSkill},
        {T::HintInGame, BuildHintInGame},
        {T::GameResume, BuildGameResume},
        {T::GamePause, BuildGamePause},
        {T::GameReborn, BuildGameReborn},
        {T::GameRank, BuildGameRank},
        {T::GameEndingScore, BuildGameEndingScore},
        {T::GamePassedGfit, BuildGamePassedGfit},
    };
    // The key comes from the id through UISceneModuleTypeName, not from the string given to
    // kit.Root, so renaming a root node does not change the name a template is registered under.
    for (const auto& [type, build] : boxes) prefabs.Register(UISceneModuleTypeName(type), build);
}

}  // namespace game
