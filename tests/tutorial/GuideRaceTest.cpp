/*
 * Plays the tutorial's race steps on a HUD race and checks what each one pauses, shows and
 * unlocks. A trigger is fired by handing a GuideItem to the player's PropControl; the guide then
 * pauses the race and lays a copy of the real button on screen, and tapping that copy performs the
 * action, resumes the race and brings the real button in. The fixtures differ in the level and
 * challenge they pass to HudRace, which decides whether steps play at all. The templates must be
 * registered before the race is built. The last tests cover the looping finger on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "game/data/GuideTextData.h"
#include "game/flow/GameRebornControllor.h"
#include "game/props/GuideItem.h"
#include "game/props/PropControl.h"
#include "game/props/TutorialGuide.h"
#include "game/services/PlatformSetting.h"
#include "game/tutorial/GuideCopy.h"
#include "game/tutorial/TutorialBoxes.h"
#include "game/tutorial/UIGuideControllor.h"
#include "game/ui/FingerGuideEffect.h"
#include "game/ui/GlobalConst.h"
#include "hud/HudRace.h"

// The tutorial's race steps on a race scene with its real boxes: the road triggers, the HUD's
// buttons coming in one by one, the prop hint, the second chance.

namespace {

using game::GameGuideStep;
using game::UIGuideType;
using Box = game::UISceneModuleType;
using Item = game::PlayerData::ItemType;

// The race boxes with the tutorial's box among them (as a run that plays the tutorial has it).
struct TutorialTemplates {
    TutorialTemplates() { game::TutorialBoxes::RegisterTemplates(); }
    ~TutorialTemplates() { game::TutorialBoxes::UnregisterTemplates(); }
};

// Base of the level fixtures. A derived class picks the race through the two constructor numbers:
// (1, 1) and (4, 2) play tutorial steps, while (0, 1) is the endless race, where triggers do
// nothing.
class GuideRace : public ::testing::Test {
  protected:
    GuideRace(int level, int challenge) : race(level, challenge) {}

    game::UIGuideControllor* guide() { return game::UIGuideControllor::Instance; }
    // Takes the first entry of the race's prop controls as the player's. The cast gives null if
    // that entry is of another type, and the list must not be empty.
    game::PropControl* props() {
        return dynamic_cast<game::PropControl*>(race.manager().propConList.front());
    }
    // A road trigger of `step` that the player's car drives through.
    game::GuideItem* Trigger(GameGuideStep step) {
        // Calls GetItem directly instead of driving the car into the item. curStep has to be set
        // first because GetItem acts on it, and the item is returned so a test can see whether it
        // was taken off the road.
        auto* item = race.world().CreateNode("GuideItem")->AddComponent<game::GuideItem>();
        item->curStep = step;
        item->GetItem(props());
        return item;
    }
    bool Shown(const char* button) { return race.Find(button) != nullptr; }
    // The copy of a step lies exactly over its real button.
    void ExpectCopyOver(UIGuideType step, const engine::Node* real) {
        // A failed ASSERT here leaves only this helper; the calling test goes on with its next
        // line.
        game::GuideCopy* copy = guide()->CopyOf(step);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(real, nullptr);
        const engine::Vec2 a = copy->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
        const engine::Vec2 b = real->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
        EXPECT_NEAR(a.x, b.x, 0.5f);
        EXPECT_NEAR(a.y, b.y, 0.5f);
        // Width is compared after scaling, collider size times lossyScale, because the copy and
        // the real button hang under different parents and their local sizes need not agree.
        EXPECT_NEAR(
            copy->GetComponent<engine::UIBoxCollider>()->EffectiveSize().x * copy->node()->lossyScale().x,
            real->GetComponent<engine::UIBoxCollider>()->EffectiveSize().x * real->lossyScale().x, 0.01f);
    }

    // Declared before race on purpose: members are built in this order and destroyed in reverse,
    // so the templates are there when the race creates its boxes and outlive it.
    TutorialTemplates templates;
    hudtest::HudRace race;
};

class FirstLevel : public GuideRace {
  protected:
    FirstLevel() : GuideRace(1, 1) {}
};

TEST_F(FirstLevel, TheRoadStepsBringTheHudsButtonsInOneByOne) {
    ASSERT_NE(guide(), nullptr);
    race.Go();
    race.Step();
    for (const char* hidden :
         {"LeftBtn", "RightBtn", "PropBtn", "PauseBtn", "SpeedUpBtn", "FlyBombBtn", "ShieldBtn"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // Nor do their keys act before their steps.
    engine::Input::PushKey(engine::KeyCode::LeftArrow, true);
    // The key is down for two steps, yet steering must not begin, because the left button has not
    // been introduced.
    race.Step(2);
    EXPECT_FALSE(race.hud()->isLeft);
    engine::Input::PushKey(engine::KeyCode::LeftArrow, false);
    race.Step();

    // Steer left: the race waits on the step, the copy lies over the (hidden) left button.
    Trigger(GameGuideStep::Left);
    race.Step();
    EXPECT_TRUE(race.data().IsPause());
    EXPECT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::GamePlayerUILeftGuide);
    EXPECT_EQ(race.boxes->curBoxType, Box::UIGuide);
    // Both forms of "no bubble yet" are accepted: not created, or created and still hidden.
    EXPECT_TRUE(guide()->BubbleTran == nullptr ||
                !guide()->BubbleTran->activeSelf());  // the copy flies in first
    // Lets the copy finish its flight. This time passes although the race is paused, so the
    // guide's animation does not depend on the race running.
    race.Seconds(1.6f);
    EXPECT_TRUE(guide()->BubbleTran->activeSelf());
    ExpectCopyOver(UIGuideType::GamePlayerUILeftGuide, race.hud()->leftBtnGO);
    // Back does nothing while a step shows.
    race.Press(engine::KeyCode::Escape);
    EXPECT_TRUE(guide()->IsShowing());
    EXPECT_FALSE(race.Showing(Box::GamePause));
    ASSERT_TRUE(race.Tap("GamePlayerUILeftGuideBtn"));
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_FALSE(guide()->IsShowing());
    EXPECT_TRUE(Shown("LeftBtn"));
    EXPECT_FALSE(Shown("RightBtn"));
    // The tap steers as well as closing the step, and the steering lets go by itself within the
    // 0.6 seconds that follow.
    EXPECT_TRUE(race.hud()->isLeft);
    race.Seconds(0.6f);
    EXPECT_FALSE(race.hud()->isLeft);

    Trigger(GameGuideStep::Right);
    race.Seconds(1.6f);
    ASSERT_TRUE(race.Tap("GamePlayerUIRightGuideBtn"));
    EXPECT_TRUE(Shown("RightBtn"));
    EXPECT_FALSE(Shown("PropBtn"));

    // The prop must be in hand before the trigger, since the step is about using the held one.
    props()->GetProp(static_cast<int>(game::PropType::Missile));
    Trigger(GameGuideStep::UseCurProp);
    // A single step is enough here, where the steering copies were given 1.6 seconds to fly in.
    race.Step();
    ExpectCopyOver(UIGuideType::GamePlayerUIUseCurPropGuide, race.hud()->pickPropBtnGO);
    ASSERT_TRUE(race.Tap("UseCurPropBtn"));
    // Zero means that no prop is held, so the tap really used the missile.
    EXPECT_EQ(props()->curHavePropId, 0);
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_TRUE(Shown("PropBtn"));
    EXPECT_TRUE(Shown("PauseBtn"));
    // Back works again after the step: it pauses the race.
    race.Press(engine::KeyCode::Escape);
    EXPECT_TRUE(race.Showing(Box::GamePause));
}

TEST_F(FirstLevel, ASecondTriggerOfTheSameKindShowsItsStepAgain) {
    race.Go();
    for (int pass = 0; pass < 2; ++pass) {
        game::GuideItem* item = Trigger(GameGuideStep::Right);
        // The trigger switches its node off inside GetItem, before the race takes another step.
        EXPECT_FALSE(item->node()->activeSelf());
        race.Step();
        EXPECT_TRUE(race.data().IsPause()) << pass;
        race.Seconds(1.6f);
        // Needs the step to show a second time although it was completed in the first pass;
        // otherwise there is no copy to tap.
        ASSERT_TRUE(race.Tap("GamePlayerUIRightGuideBtn")) << pass;
        EXPECT_FALSE(race.data().IsPause());
    }
}

class SecondLevel : public GuideRace {
  protected:
    SecondLevel() : GuideRace(4, 2) {}
};

TEST_F(SecondLevel, WithoutFlyBombsTheTriggerIsOnlyRemoved) {
    // Takes away the full count, leaving zero fly bombs whatever the profile started with.
    race.profile().ReduceItemNum(Item::FlyBomb, race.profile().GetItemNum(Item::FlyBomb));
    race.Go();
    game::GuideItem* item = Trigger(GameGuideStep::UseFlyBmob);
    race.Step();
    EXPECT_FALSE(item->node()->activeSelf());
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_FALSE(guide()->IsShowing());
    // With speed-ups the next step shows, and closing it brings the speed-up and shield buttons.
    EXPECT_FALSE(Shown("SpeedUpBtn"));
    Trigger(GameGuideStep::UseSpeedup);
    race.Step();
    EXPECT_TRUE(race.data().IsPause());
    // Read before the tap, so the check below is on the one speed-up spent and not on a fixed
    // starting number.
    const int speedUps = race.profile().GetItemNum(Item::SpeedUp);
    ASSERT_TRUE(race.Tap("UseSpeedupBtn"));
    EXPECT_EQ(race.profile().GetItemNum(Item::SpeedUp), speedUps - 1);
    EXPECT_TRUE(props()->isSpeedUp);
    EXPECT_TRUE(Shown("SpeedUpBtn"));
    EXPECT_TRUE(Shown("ShieldBtn"));
    // The fly bomb step was skipped for lack of bombs, so its button stays hidden while the other
    // two arrive.
    EXPECT_FALSE(Shown("FlyBombBtn"));
}

TEST_F(SecondLevel, AHeldPropLeftUnusedForTenSecondsRaisesTheHint) {
    race.Go();
    props()->GetProp(static_cast<int>(game::PropType::Missile));
    race.Seconds(9.f);
    EXPECT_FALSE(guide()->IsShowing());
    // Brackets the ten-second limit: nothing after 9 seconds, the hint by 10.5.
    race.Seconds(1.5f);
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::GamePlayerUIUseCurPropGuide);
    EXPECT_TRUE(race.data().IsPause());
    ASSERT_NE(guide()->TipText, nullptr);
    // Compared with the text table's entry rather than a literal, so rewording the tip does not
    // break the test.
    EXPECT_EQ(guide()->TipText->text, game::GuideTextData::Instance().GetText(15));
    ASSERT_TRUE(race.Tap("UseCurPropBtn"));
    EXPECT_EQ(props()->curHavePropId, 0);
    EXPECT_FALSE(race.data().IsPause());
}

TEST_F(SecondLevel, TheFirstKnockOutOffersAFreeSecondChanceThroughTheGuide) {
    race.profile().SetSelectedLevel(4);
    race.Go();
    // Puts the player's time one second past the race's total before the knock-out is called.
    race.manager().playerUseTime = race.manager().totalUseTime + 1.f;
    if (game::RaceFlow::Current) game::RaceFlow::Current->Dead();
    race.Seconds(1.f);
    ASSERT_TRUE(race.Showing(Box::GameReborn));
    ASSERT_TRUE(guide()->IsShowing());
    EXPECT_EQ(guide()->ShownStep(), UIGuideType::GameRebornGuide);
    EXPECT_EQ(game::GameRebornControllor::Instance->CurrentCost(),
              game::GameRebornControllor::RebornCost::FreeByGuide);
    // The box has grown in: the copy lies over its button at its size.
    race.Seconds(0.5f);
    ExpectCopyOver(UIGuideType::GameRebornGuide, race.Box(Box::GameReborn)->FindDeep("RebornBtn"));
    // The second chance's copy carries the looping finger.
    EXPECT_NE(guide()->CopyOf(UIGuideType::GameRebornGuide)->node()->FindDeep("Finger"), nullptr);
    // Counted before the tap to prove that the revival offered as FreeByGuide costs no jewels.
    const int jewels = race.profile().GetItemNum(Item::Jewel);
    ASSERT_TRUE(race.Tap("GameRebornGuideBtn"));
    EXPECT_FALSE(race.profile().GetUIGuideState(UIGuideType::GameRebornGuide));
    EXPECT_EQ(race.profile().GetItemNum(Item::Jewel), jewels);
    EXPECT_FALSE(race.data().IsPause());
    // With the step cleared from the profile, a later knock-out no longer counts as the
    // tutorial's.
    EXPECT_FALSE(game::GameRebornControllor::TutorialKnockOut());
}

class EndlessAtLevelOne : public GuideRace {
  protected:
    EndlessAtLevelOne() : GuideRace(0, 1) {}
};

TEST_F(EndlessAtLevelOne, KeepsEveryButtonAndItsTriggersDoNothing) {
    race.Go();
    race.Step();
    for (const char* shown :
         {"LeftBtn", "RightBtn", "PropBtn", "PauseBtn", "SpeedUpBtn", "FlyBombBtn", "ShieldBtn"})
        EXPECT_TRUE(Shown(shown)) << shown;
    game::GuideItem* item = Trigger(GameGuideStep::Left);
    race.Step();
    // The trigger stays on the road, unlike at the second level, where a trigger that cannot show
    // its step is still removed.
    EXPECT_TRUE(item->node()->activeSelf());
    EXPECT_FALSE(race.data().IsPause());
    EXPECT_FALSE(guide()->IsShowing());
}

TEST(GuideBubble, AMirroredBubbleKeepsItsTextReadable) {
    TutorialTemplates templates;
    hudtest::HudRace race(1, 1);
    game::UIGuideControllor* guide = game::UIGuideControllor::Instance;
    ASSERT_NE(guide, nullptr);
    // The last argument is the bubble's horizontal scale; -1 turns it to the other side.
    guide->ShowBubbleTip("Hold here", engine::Vec3(100.f, 50.f, 0.f), -1.f);
    EXPECT_EQ(guide->BubbleTran->localScale(), engine::Vec3(-1.f, 1.f, 1.f));
    EXPECT_EQ(guide->TipText->text, "Hold here");
    // Mirrored twice: the text reads the right way round.
    EXPECT_GT(guide->TipText->node()->lossyScale().x, 0.f);
    EXPECT_LT(guide->BubbleTran->lossyScale().x, 0.f);
    // Showing it unmirrored afterwards must undo both flips; a leftover -1 on the text would make
    // it read backwards.
    guide->ShowBubbleTip("Hold here", engine::Vec3(100.f, 50.f, 0.f), 1.f);
    EXPECT_GT(guide->BubbleTran->lossyScale().x, 0.f);
    EXPECT_GT(guide->TipText->node()->lossyScale().x, 0.f);
}

// Differs from the FirstLevel fixture only in not registering the tutorial templates, so no guide
// exists and TutorialGuide::Current stays null.
TEST(GuideWithoutTutorial, ARaceWithoutTheGuideShowsEveryButtonAndNoStep) {
    hudtest::HudRace race(1, 1);
    EXPECT_EQ(game::TutorialGuide::Current, nullptr);
    race.Go();
    race.Step();
    for (const char* name :
         {"LeftBtn", "RightBtn", "PropBtn", "PauseBtn", "SpeedUpBtn", "FlyBombBtn", "ShieldBtn"})
        EXPECT_NE(race.Find(name), nullptr) << name;
    auto* item = race.world().CreateNode("GuideItem")->AddComponent<game::GuideItem>();
    item->GetItem(dynamic_cast<game::PropControl*>(race.manager().propConList.front()));
    race.Step();
    EXPECT_TRUE(item->node()->activeSelf());
    EXPECT_FALSE(race.data().IsPause());
}

}  // namespace

namespace {

TEST(FingerGuide, PlaysOnlyWhereTheBuildLetsFingerGuidesPlayUnlessToldToIgnoreIt) {
    hudtest::HudRace race(1, 1);
    game::PlatformSetting* platform = game::PlatformSetting::Instance();
    ASSERT_NE(platform, nullptr);
    ASSERT_FALSE(game::GlobalConst::FirstIn);
    engine::Node* button = race.world().CreateNode("Button");
    // Switched off before the component is added, so the effect first comes up at SetActive(true),
    // after playFingerGuide has been set.
    button->SetActive(false);
    auto* finger = button->AddComponent<game::FingerGuideEffect>();
    platform->playFingerGuide = false;
    button->SetActive(true);
    race.Step();
    EXPECT_FALSE(finger->Playing());
    button->SetActive(false);
    // Changed while the button is inactive; switching it on again makes the effect decide anew,
    // this time without regard to the platform's flag.
    finger->IgnoreVisibleConfig = true;
    button->SetActive(true);
    race.Step();
    EXPECT_TRUE(finger->Playing());
    ASSERT_NE(button->Find(game::FingerGuideEffect::kFingerNode), nullptr);
    // The finger swings between its two places.
    const engine::Vec3 first = finger->Finger->localPosition();
    race.Seconds(0.3f);
    EXPECT_NE(finger->Finger->localPosition(), first);
    button->SetActive(false);
    EXPECT_FALSE(finger->Playing());
    platform->playFingerGuide = true;
}

TEST(FingerGuide, ADisabledFingerLeavesNothingOnItsButtonAndStartsFromItsOwnPlace) {
    hudtest::HudRace race(1, 1);
    // Added to an active button, as a box builder does: it comes up at once with its defaults.
    engine::Node* button = race.world().CreateNode("Button");
    auto* finger = button->AddComponent<game::FingerGuideEffect>();
    finger->IgnoreVisibleConfig = true;
    // The effect has already come up with its default settings by now, so disabling it must also
    // hide whatever hand it made.
    finger->SetEnabled(false);
    race.Step();
    engine::Node* hand = button->Find(game::FingerGuideEffect::kFingerNode);
    EXPECT_TRUE(hand == nullptr || !hand->activeInHierarchy());
    // Turned on later, it plays from the place it was given meanwhile.
    finger->StartPos = engine::Vec3(110.f, -20.f, 0.f);
    finger->SetEnabled(true);
    ASSERT_NE(finger->Finger, nullptr);
    EXPECT_TRUE(finger->Finger->activeInHierarchy());
    // Compared before any further step, so the hand must be placed at the new StartPos by the
    // enabling itself.
    EXPECT_EQ(finger->Finger->localPosition(), finger->StartPos);
}

}  // namespace
