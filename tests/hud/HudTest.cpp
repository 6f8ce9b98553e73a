/*
 * Checks the race HUD and its boxes by driving a running scene with keys and touches and reading
 * back labels, nodes and the profile. The Hud tests and the layout test build their own HudRace,
 * which resets the process-wide state on entry and exit, so two of them must not live at once in a
 * test. The scene comes up paused with the HUD box shown; a test calls Go() when race time has to
 * pass. Press, Tap, Hold and Release step frames themselves, so the expectations read the state
 * after the UI has reacted. The template test needs only an empty World.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISprite.h"
#include "game/data/Names.h"
#include "game/flow/GameResumeControllor.h"
#include "game/flow/GameSkillControl.h"
#include "game/flow/UIItemData.h"
#include "game/props/PropControl.h"
#include "game/race/PlayerCarControl.h"
#include "hud/HudRace.h"

using game::PlayerData;
using game::UISceneModuleType;
using hudtest::HudRace;
using Item = PlayerData::ItemType;

namespace {

// A null label yields a readable word, so a lost reference fails the comparison instead of
// crashing the run.
std::string Text(const engine::UILabel* label) {
    return label ? label->text : "<none>";
}

}  // namespace

// The boxes are checked for existence only; the HUD alone must also be showing, because the scene
// helper opens it once its build frames are over.
TEST(Hud, EveryRaceBoxIsCreatedFromItsTemplateAndTheHudShows) {
    HudRace race(1);
    for (UISceneModuleType t :
         {UISceneModuleType::GamePlayerUI, UISceneModuleType::GameSkill, UISceneModuleType::HintInGame,
          UISceneModuleType::GameResume, UISceneModuleType::GamePause, UISceneModuleType::GameRank,
          UISceneModuleType::GameReborn, UISceneModuleType::GameEndingScore,
          UISceneModuleType::GamePassedGfit})
        EXPECT_TRUE(race.boxes->HoldsBox(t)) << game::UISceneModuleTypeName(t);
    EXPECT_TRUE(race.Showing(UISceneModuleType::GamePlayerUI));
    EXPECT_EQ(race.boxes->curBoxType, UISceneModuleType::GamePlayerUI);
    // Without the tutorial (a race started from the command line) every button is there on the
    // first level.
    for (const char* name :
         {"LeftBtn", "RightBtn", "PropBtn", "PauseBtn", "SpeedUpBtn", "FlyBombBtn", "ShieldBtn"})
        EXPECT_NE(race.Find(name), nullptr) << name;
}

TEST(Hud, SpeedPlaceAndSuffixFollowThePlayer) {
    // The race stays paused, so nothing moves the numbers but the test.
    HudRace race(1);
    // The label is expected to read 75: 37.6 doubled is 75.2, shown without its fraction.
    race.Player()->speed = 37.6f;
    // Two rivals are put ahead, by 50 and by 80, which leaves the player in place 3. The distances
    // are relative to the player, so the starting grid does not matter.
    race.manager().carMoveList[1]->moveLen = race.Player()->moveLen + 50.f;
    race.manager().carMoveList[2]->moveLen = race.Player()->moveLen + 80.f;
    race.Step(10);
    EXPECT_EQ(Text(race.hud()->speedText), "75");
    EXPECT_EQ(Text(race.hud()->rankText), "3");
    EXPECT_EQ(Text(race.hud()->rankDescText), "rd");
    EXPECT_EQ(race.data().rank(), 3);
}

// Each touch has its own pointer number, so both buttons can be down together. Right is held
// first, and pressing left must then both set the left turn and clear the right one.
TEST(Hud, HoldingBothSteeringButtonsTurnsLeft) {
    HudRace race(1);
    ASSERT_TRUE(race.Hold("RightBtn", 1));
    race.Step();
    EXPECT_TRUE(race.Player()->isTurnRight);
    ASSERT_TRUE(race.Hold("LeftBtn", 2));
    race.Step();
    EXPECT_TRUE(race.Player()->isTurnLeft);
    EXPECT_FALSE(race.Player()->isTurnRight);
    // The helper remembers one touch position, that of the last Hold, so both releases are sent at
    // the left button's centre. The right button must let go by pointer number, not by where the
    // finger is lifted.
    race.Release(2);
    race.Release(1);
    race.Step();
    EXPECT_FALSE(race.Player()->isTurnLeft);
    EXPECT_FALSE(race.Player()->isTurnRight);
    // The arrow keys steer the same way while racing.
    race.Go();
    // The key is pushed directly because Press() would let it go again after one frame, before the
    // check.
    engine::Input::PushKey(engine::KeyCode::LeftArrow, true);
    race.Step(2);
    EXPECT_TRUE(race.Player()->isTurnLeft);
    engine::Input::PushKey(engine::KeyCode::LeftArrow, false);
    race.Step(2);
    EXPECT_FALSE(race.Player()->isTurnLeft);
}

// The time left is totalUseTime minus playerUseTime. The test sets the total around the time
// already used, so it can pick the time left without waiting for it to run down.
TEST(Hud, EndlessTimerHandsOverToTheBigCountdownAndBackAfterASecondChance) {
    HudRace race(0);
    race.Go();
    game::GamePlayerUIControllor* hud = race.hud();
    ASSERT_TRUE(hud->isShowTime);
    race.manager().playerUseTime = 0.f;
    race.manager().totalUseTime = 12.5f;
    race.Step();
    EXPECT_TRUE(hud->textTime->node()->activeSelf());
    race.manager().totalUseTime = 12.5f + race.manager().playerUseTime;
    race.Step();
    // Only minutes and seconds are matched: one frame has already been taken off the 12.5 s, so
    // the hundredths depend on the step.
    EXPECT_NE(Text(hud->textTime).find("0:12"), std::string::npos);
    race.manager().totalUseTime = race.manager().playerUseTime + 9.5f;
    race.Step();
    EXPECT_FALSE(hud->isShowTime);
    EXPECT_FALSE(hud->textTime->node()->activeSelf());
    EXPECT_TRUE(hud->timeDownText->node()->activeSelf());
    // From 9.5 s left, one frame and then 50 more take off 1.02 s. That leaves about 8.48, well
    // inside the 8, so a frame more or less does not change the text.
    race.Seconds(1.f);
    EXPECT_EQ(Text(hud->timeDownText), "8");
    // A second chance adds time: the small timer comes back.
    race.manager().totalUseTime += 20.f;
    race.Step(2);
    EXPECT_TRUE(hud->isShowTime);
    EXPECT_TRUE(hud->textTime->node()->activeSelf());
    EXPECT_FALSE(hud->timeDownText->node()->activeSelf());
}

TEST(Hud, ProgressBarClipsAndPlacesTheMarkers) {
    HudRace race(1);
    game::CarManager& m = race.manager();
    // The race is still paused, so these lengths stay as set. One rival is put at two laps' worth
    // of the path to push its marker past the end of the bar.
    m.carMoveList[1]->moveLen = m.totalPathLen * 0.5f;
    m.carMoveList[2]->moveLen = m.totalPathLen * 2.f;
    race.Player()->moveLen = m.totalPathLen * 0.25f;
    race.Step();
    game::GamePlayerUIControllor* hud = race.hud();
    const float p = game::PlayerCarControl::Instance->GetPathPercent();
    // The bar starts a fifth full and the rest follows the path share. With p at 0.25 the fill is
    // 0.2 + 0.8 * 0.25 = 0.4 and the player's marker sits at 162 * 0.25 - 6 = 34.5.
    EXPECT_NEAR(hud->pathProgressFront->fillAmount, 0.2f + 0.8f * p, 1e-4f);
    EXPECT_NEAR(hud->imageCarProgerss->localPosition().x, 162.f * p - 6.f, 1e-3f);
    // The share is held at 1 for the rival beyond the end: 162 * 1 - 6 = 156.
    EXPECT_NEAR(hud->carPointList[2]->localPosition().x, 156.f, 1e-3f);
    // Three cars race: the other two markers are hidden.
    EXPECT_TRUE(hud->carPointList[2]->activeSelf());
    EXPECT_FALSE(hud->carPointList[3]->activeSelf());
    EXPECT_FALSE(hud->carPointList[4]->activeSelf());
}

TEST(Hud, SkillButtonsSpendAStoredItemThenJewelsThenNothing) {
    HudRace race(4);
    race.Go();
    PlayerData& profile = race.profile();
    profile.SetItemNum(Item::FlyBomb, 1);
    profile.SetItemNum(Item::Jewel, 4);
    // The button's text is refreshed by a frame, so the new stock is visible only after this step.
    race.Step();
    game::UIItemData* button = race.hud()->FlyBombItemData;
    EXPECT_EQ(Text(button->UINumberText), "X1");
    ASSERT_TRUE(race.Tap("FlyBombBtn"));
    EXPECT_EQ(profile.GetItemNum(Item::FlyBomb), 0);
    EXPECT_EQ(profile.GetItemNum(Item::Jewel), 4);
    // None stored: the price shows and the next use is paid in jewels (3 each).
    EXPECT_FALSE(button->UINumberText->node()->activeSelf());
    EXPECT_TRUE(button->UIJewelCostObj->activeSelf());
    EXPECT_EQ(Text(button->UIJewelCostText), "3");
    // The half second lets the button cool down; a press before that would be ignored and prove
    // nothing about the price.
    race.Seconds(0.5f);
    race.Press(engine::KeyCode::Alpha2);
    EXPECT_EQ(profile.GetItemNum(Item::Jewel), 1);
    race.Seconds(0.5f);
    race.Press(engine::KeyCode::Alpha2);
    // One jewel is left of the four and the price is three, so this press is refused. The use
    // count stays at 2: one stored bomb and one paid for.
    EXPECT_EQ(profile.GetItemNum(Item::Jewel), 1);
    EXPECT_EQ(race.data().itemUseCount(), 2);
}

// Two separate reasons to ignore a press are told apart here: the button's cool-down and an effect
// that is still active. The stock count shows whether a press was accepted.
TEST(Hud, CoolingDownOrAlreadyActiveSkillsIgnorePresses) {
    HudRace race(4);
    race.Go();
    PlayerData& profile = race.profile();
    profile.SetItemNum(Item::SpeedUp, 3);
    profile.SetItemNum(Item::ProtectShield, 3);
    race.Press(engine::KeyCode::Alpha1);
    EXPECT_EQ(profile.GetItemNum(Item::SpeedUp), 2);
    EXPECT_TRUE(race.hud()->SpeedUpItemData->coolFlag);
    race.Press(engine::KeyCode::Alpha1);
    EXPECT_EQ(profile.GetItemNum(Item::SpeedUp), 2);
    race.Press(engine::KeyCode::Alpha3);
    EXPECT_EQ(profile.GetItemNum(Item::ProtectShield), 2);
    // The shield is up: its button does nothing until it is gone, even with the cool-down over.
    race.hud()->ShieldItemData->HideClippedEffect();
    race.Press(engine::KeyCode::Alpha3);
    EXPECT_EQ(profile.GetItemNum(Item::ProtectShield), 2);
    // No shield stored: the shield button does not buy one in this build.
    profile.SetItemNum(Item::ProtectShield, 0);
    profile.SetItemNum(Item::Jewel, 50);
    auto* props = dynamic_cast<game::PropControl*>(race.manager().propConList.front());
    // The shield is stopped and the cool-down cleared, so that the empty stock is all that can
    // block the press. Fifty jewels rule out a lack of money.
    props->StopShield();
    race.hud()->ShieldItemData->HideClippedEffect();
    race.Press(engine::KeyCode::Alpha3);
    EXPECT_EQ(profile.GetItemNum(Item::Jewel), 50);
    EXPECT_FALSE(props->isShield);
}

// The lock must keep the prop in hand, not use it up without effect, so the held id is checked
// after the locked press. An id of 0 means that no prop is held.
TEST(Hud, HeldPropIsUsedBySpaceUnlessLocked) {
    HudRace race(4);
    race.Go();
    auto* props = dynamic_cast<game::PropControl*>(race.manager().propConList.front());
    props->GetProp(static_cast<int>(game::PropType::Shield));
    race.Step();
    game::GamePlayerUIControllor* hud = race.hud();
    ASSERT_TRUE(hud->propIconSprite->activeSelf());
    EXPECT_EQ(hud->propIconSprite->GetComponent<engine::UISprite>()->spriteName, "prop_shield");
    hud->SetPropLock(true);
    race.Press(engine::KeyCode::Space);
    EXPECT_EQ(props->curHavePropId, static_cast<int>(game::PropType::Shield));
    EXPECT_TRUE(hud->lockGO->activeSelf());
    hud->SetPropLock(false);
    race.Press(engine::KeyCode::Space);
    EXPECT_EQ(props->curHavePropId, 0);
    EXPECT_TRUE(props->isShield);
    EXPECT_FALSE(hud->propIconSprite->activeSelf());
}

TEST(Hud, WithoutTheTutorialAnUnusedPropHoldsNothingUp) {
    HudRace race(4, 2);
    race.Go();
    dynamic_cast<game::PropControl*>(race.manager().propConList.front())
        ->GetProp(static_cast<int>(game::PropType::Missile));
    // This runs 525 frames with the missile unused; neither the guide nor a pause may appear.
    race.Seconds(10.5f);
    EXPECT_FALSE(race.hud()->UsePropGuideRaised());
    EXPECT_FALSE(race.data().IsPause());
}

TEST(Hud, PauseAndResumeCountdownRunTheRaceOnFourAndAHalfSecondsLater) {
    HudRace race(4);
    race.Go();
    race.Press(engine::KeyCode::Escape);
    ASSERT_TRUE(race.Showing(UISceneModuleType::GamePause));
    EXPECT_TRUE(race.data().IsPause());
    EXPECT_EQ(race.boxes->curBoxType, UISceneModuleType::GamePause);
    race.Seconds(0.5f);
    ASSERT_TRUE(race.Tap("ContinueBtn"));
    EXPECT_TRUE(race.Showing(UISceneModuleType::GameResume));
    EXPECT_EQ(Text(game::GameResumeControllor::Instance->textCountDown), "3");
    // The Back key is off during the countdown.
    race.Press(engine::KeyCode::Escape);
    EXPECT_EQ(race.boxes->curBoxType, UISceneModuleType::GameResume);
    // With the frames stepped by the tap and the Escape press, about 4.35 s of countdown have
    // passed here and about 4.65 s after the next wait. The two checks thus enclose the 4.5 s
    // mark.
    race.Seconds(4.3f);
    EXPECT_TRUE(race.data().IsPause());
    race.Seconds(0.3f);
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_FALSE(race.Showing(UISceneModuleType::GameResume));
    EXPECT_EQ(race.boxes->curBoxType, UISceneModuleType::GamePlayerUI);
}

TEST(Hud, StartCountdownShowsThreeTwoOneGoThenStartsTheRace) {
    HudRace race(4);
    race.boxes->ShowModule(UISceneModuleType::GameSkill);
    auto* sprite = game::GameSkillControl::Instance->CountDownSprite;
    std::vector<std::string> seen;
    // The limit of 200 frames, 4 s, keeps a countdown that never ends from hanging the test. A
    // sprite name is stored only when it changes, so each picture counts once however many frames
    // it lasts.
    for (int i = 0; i < 200 && race.data().IsPause(); ++i) {
        race.Step();
        if (sprite->node()->activeSelf() && (seen.empty() || seen.back() != sprite->spriteName))
            seen.push_back(sprite->spriteName);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go"}));
    EXPECT_FALSE(race.data().IsPause());
    // The helper has used 31 frames, 0.62 s, before the countdown starts, so the race should begin
    // at about 4.02 s on a clock that starts with the scene.
    EXPECT_NEAR(engine::Time::time, 0.02f * (HudRace::kFramesToBuild + 1) + 3.4f, 0.05f);
    EXPECT_FALSE(race.Showing(UISceneModuleType::GameSkill));
}

TEST(RaceBoxTemplates, EverySpriteTheyDrawIsANamedSprite) {
    engine::World world;
    using Build = engine::Node* (*)(engine::World&);
    // The builders are called directly, without the box manager. A root without its box component
    // stops the test, while unknown sprite names are collected so that one run lists them.
    for (Build build : {&game::RaceBoxes::BuildGamePlayerUI, &game::RaceBoxes::BuildGameSkill,
                        &game::RaceBoxes::BuildHintInGame, &game::RaceBoxes::BuildGameResume,
                        &game::RaceBoxes::BuildGamePause, &game::RaceBoxes::BuildGameReborn,
                        &game::RaceBoxes::BuildGameRank, &game::RaceBoxes::BuildGameEndingScore,
                        &game::RaceBoxes::BuildGamePassedGfit}) {
        engine::Node* root = build(world);
        ASSERT_NE(root->GetComponent<game::UIBoxBase>(), nullptr) << root->name();
        for (const engine::UISprite* s : root->GetComponentsInChildren<engine::UISprite>(true))
            EXPECT_TRUE(game::names::Exists(game::names::NameKind::Sprite, s->spriteName))
                << root->name() << ": " << s->node()->name() << " draws \"" << s->spriteName << "\"";
    }
}

TEST(RaceBoxLayout, HudButtonsAndTheirKeyLabelsAreOnScreenAndApartOnEveryScreenShape) {
    const std::pair<int, int> screens[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {2400, 1080}};
    for (const auto& [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HudRace race(1);
        // The size changes after the scene is built, so the layout has to adapt to it; frames are
        // stepped before any corner is read.
        engine::Screen::SetSize(w, h);
        race.Step(2);
        std::vector<std::pair<std::string, engine::UIRect>> rects;
        for (const engine::UIButton* b : race.hud()->node()->GetComponentsInChildren<engine::UIButton>()) {
            const auto* widget = b->node()->GetComponent<engine::UIWidget>();
            ASSERT_NE(widget, nullptr);
            // The rectangle starts inside out, so the first corner replaces both limits.
            engine::UIRect r{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
            auto grow = [&r](const engine::UIWidget* wdg) {
                for (const engine::Vec2& c : wdg->ScreenCorners()) {
                    r.min = glm::min(r.min, c);
                    r.max = glm::max(r.max, c);
                }
            };
            grow(widget);
            // A key label counts as part of its button, since it may stick out beyond it. Buttons
            // without one are measured alone.
            if (engine::Node* hint = b->node()->Find("KeyHint")) grow(hint->GetComponent<engine::UIWidget>());
            EXPECT_GE(r.min.x, 0.f) << b->node()->name();
            EXPECT_GE(r.min.y, 0.f) << b->node()->name();
            EXPECT_LE(r.max.x, static_cast<float>(w)) << b->node()->name();
            EXPECT_LE(r.max.y, static_cast<float>(h)) << b->node()->name();
            rects.emplace_back(b->node()->name(), r);
        }
        // Without this count, missing buttons would let the overlap check pass with little or
        // nothing to compare.
        EXPECT_EQ(rects.size(), 7u);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const engine::UIRect& a = rects[i].second;
                const engine::UIRect& b = rects[j].second;
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Shared edges are allowed.
                const bool apart =
                    a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
                EXPECT_TRUE(apart) << rects[i].first << " overlaps " << rects[j].first;
            }
    }
}
