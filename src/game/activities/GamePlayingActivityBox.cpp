/*
 * Builds the node tree of the distance challenge box and connects it to a GamePlayingActivity
 * component. The component is created first because the close and claim callbacks capture it.
 * Stages, bar and marker start with placeholder values; the component's Init later fills in texts
 * and icons and moves them along the bar, and its SetGetBtn chooses the button to show.
 */
#include "game/activities/GamePlayingActivityBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/GamePlayingActivity.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

engine::Node* BuildGamePlayingActivity(engine::World& world) {
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("GamePlayingActivity");
    auto* box = root->AddComponent<GamePlayingActivity>();
    menubox::DialogTween(root);
    frame.Frame(root, "Distance Challenge", Vec2(0.f, -40.f), Vec2(860.f, 520.f), "PlayingCloseBtn",
                [box] { box->Close(); });
    kit.Label(root, "Hint", "Every unit driven in endless runs fills the bar.", Vec2(0.f, 128.f), 22.f, 3,
              RaceBoxKit::kKeyHint);

    box->hasScoreText = kit.Label(root, "HasScore", "", Vec2(0.f, -130.f), 26.f, 3);
    // Twice the distance from the centre to startY: 534 units, the same span that BarX covers, so
    // fill and marker agree.
    const float barLength = -2.f * GamePlayingActivity::startY;
    engine::Node* bar = kit.Group(root, "Bar", Vec2(0.f, -20.f));
    kit.Sprite(bar, "BarBack", "ui_loading_bar_back", Vec2(0.f), Vec2(barLength + 16.f, 34.f), 1);
    box->progress = kit.Clipped(bar, "Progress", "ui_loading_bar", Vec2(0.f), Vec2(barLength, 24.f), 2);
    box->progress->fillAmount = 0.f;
    for (int i = 0; i < GamePlayingActivity::awardStageCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        // All stages start at x = 0 and Init spreads them out. It finds each one as the parent of
        // its AwardCount label, so that label must stay a direct child of this group.
        engine::Node* stage = kit.Group(bar, "Stage" + std::to_string(i + 1), Vec2(0.f, 4.f));
        kit.Sprite(stage, "Notch", "menu_red_dot", Vec2(0.f, -4.f), Vec2(18.f, 18.f), 3)->color =
            Vec4(1.f, 0.9f, 0.5f, 1.f);
        box->awardTypeSprite[k] =
            kit.Sprite(stage, "AwardIcon", "coin_icon", Vec2(0.f, 92.f), Vec2(60.f, 60.f), 3);
        box->awardCountText[k] =
            kit.Label(stage, "AwardCount", "X0", Vec2(0.f, 48.f), 24.f, 4, RaceBoxKit::kGold);
        box->scoreText[k] = kit.Label(stage, "Score", "0", Vec2(0.f, -52.f), 22.f, 4);
        box->uiJiangLiPs[k] = frame.Glow(stage, "uiJiangLiPs", 42.f);
        // Puts the glow at the same height as the award icon, 92 above the stage's origin.
        box->uiJiangLiPs[k]->node()->SetLocalPosition(engine::Vec3(0.f, 92.f, 0.f));
    }
    // Starts at the left end, which stands for score 0; Init changes x and keeps the height given
    // here.
    box->iconTran = kit.Sprite(bar, "Marker", "hud_progress_player", Vec2(GamePlayingActivity::startY, 0.f),
                               Vec2(40.f, 40.f), 5)
                        ->node();

    engine::UIButton* get = kit.TextButton(root, "PlayingGetBtn", "Claim", Vec2(0.f, -210.f),
                                           Vec2(220.f, 70.f), [box] { box->GetBtn(); });
    box->lightBtn = get->node();
    box->grayBtnText =
        frame.GrayButton(root, "GrayBtn", Vec2(0.f, -210.f), Vec2(220.f, 70.f), "Keep driving");
    // The returned caption's parent is the whole gray button, which shares its place with the
    // claim button. It starts hidden so that the two do not overlap before SetGetBtn has run.
    box->grayBtn = box->grayBtnText->node()->parent();
    box->grayBtn->SetActive(false);
    return root;
}

}  // namespace game
