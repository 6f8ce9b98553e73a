/*
 * Boots the menu scene with chosen sector weights and plays the wheel through button clicks: open,
 * spin, prize, confirm, close. A weight string with a single non-zero sector makes the draw
 * certain, so a prize can be checked by its exact amount. Weights and the prize table live in
 * process-wide instances, which a test installs before Boot() and the fixture's destructor drops.
 * After a click the helpers run some frames, so that a box change is finished before the next
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/activities/TurnplateAwardControllor.h"
#include "game/activities/TurnplateBoxes.h"
#include "game/activities/TurnplateControllor.h"
#include "game/data/TurnplateData.h"
#include "game/data/TurnplateJsonData.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/BoxTemplateHooks.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

// The lucky wheel in the menu scene, pressed as a player would.

namespace {

using game::TurnplateControllor;
using Item = game::PlayerData::ItemType;
using T = game::UISceneModuleType;

// Three spins a day, waiting 0, 60 and 120 seconds. %W% is a placeholder that Weights() fills in.
constexpr const char* kConfig = R"({"IntervalTime":"0|60|120","TotalTime":"3","NoMoneyProbability":[%W%]})";

class TurnplateBoxTest : public menutest::MenuScene {
  protected:
    // The wall clock runs on the loop's clock from a known moment, so waits can be skipped.
    TurnplateBoxTest() { engine::WallClock::Set(static_cast<double>(menutest::kMoment)); }
    // Both instances outlive the fixture, so without the reset one test's weights or prizes would
    // leak into the next.
    ~TurnplateBoxTest() override {
        game::TurnplateJsonData::ResetInstance();
        game::TurnplateData::ResetInstance();
    }
    // The wheel's configuration with these weights, before the boot.
    void Weights(const std::string& weights) {
        std::string text = kConfig;
        // The 3 is the length of "%W%"; the weights take its place inside the JSON brackets and so
        // must be a comma-separated list.
        text.replace(text.find("%W%"), 3, weights);
        game::TurnplateJsonData::ResetInstance(std::make_unique<game::TurnplateJsonData>(text, "test"));
    }
    TurnplateControllor* wheel() const { return TurnplateControllor::Instance; }
    // A button counts as locked as soon as either its own flag or its collider is off.
    bool Clickable(engine::Node* button) const {
        auto* b = button->GetComponent<engine::UIButton>();
        return b->isEnabled && button->GetComponent<engine::UIBoxCollider>()->enabled();
    }
    // The badge is the parent of the count label, and its state in the hierarchy is read, so a
    // hidden ancestor hides it too.
    bool BadgeShown() const {
        engine::Node* badge = game::MainInterfaceControllor::Instance->TurnplateCountText->node()->parent();
        return badge->activeInHierarchy();
    }
    // The null check leaves only this helper, not the calling test, which goes on after the
    // failure is recorded.
    void Click(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        n->GetComponent<engine::UIButton>()->Click();
        game.Frames(2);
    }
    void OpenWheel() {
        Click(game::MainInterfaceControllor::Instance->goTurnplate);
        game.Frames(15);
        ASSERT_EQ(boxes()->curBoxType, T::Turnplate);
    }
    // Presses Spin and runs until the prize box is on top; the seconds it took.
    float SpinToPrize() {
        // The frame limit of 900 keeps a spin that never ends from hanging the test; the caller's
        // next check on the prize box then fails instead.
        Click(wheel()->goStartTurnplateBt);
        const int frames = game.FramesWhile([&] { return boxes()->curBoxType != T::TurnplateAward; }, 900);
        return static_cast<float>(frames) * menutest::kFrame;
    }
};

TEST_F(TurnplateBoxTest, ASpinCreditsItsPrizeOnceAndTheButtonsComeBackWhenThePrizeIsConfirmed) {
    Weights("0,0,0,0,0,3,0,0");  // sector 5: 5 strength in the shipped table
    // Starting from zero lets the price be read directly from the balance after the spin.
    profile().SetItemNum(Item::Score, 0);
    Boot();
    // The badge follows the schedule, not the `Score` balance (which nothing in the game credits).
    EXPECT_TRUE(BadgeShown());
    OpenWheel();
    EXPECT_EQ(wheel()->CurCoinText->text, "Starting !");
    const int strength = profile().GetItemNum(Item::Strength);

    Click(wheel()->goStartTurnplateBt);
    EXPECT_TRUE(wheel()->bIsRolling);
    // During the roll the three buttons, the Android back key and Back() itself are all blocked,
    // so the wheel cannot be left before its prize is settled.
    for (engine::Node* b : {wheel()->goCloseBtn, wheel()->goStartTurnplateBt, wheel()->goHuaFeiCheckBt})
        EXPECT_FALSE(Clickable(b)) << b->name();
    EXPECT_FALSE(game::PublicSceneObject::Existing()->IsReceiveAndroidBackKeyEvent());
    wheel()->Back();
    EXPECT_EQ(boxes()->curBoxType, T::Turnplate);
    EXPECT_FALSE(BadgeShown());

    const int frames = game.FramesWhile([&] { return boxes()->curBoxType != T::TurnplateAward; }, 900);
    EXPECT_LT(frames * menutest::kFrame, 8.f);
    EXPECT_EQ(wheel()->AwardId, 5);
    // Sectors are 45 degrees apart, so sector 5 rests at 5 * 45 = 225.
    EXPECT_EQ(wheel()->spin.angle, 225.f);
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength + 5);
    // The price is taken whatever the balance.
    EXPECT_EQ(profile().GetItemNum(Item::Score), -20000);
    // The wheel has stopped, but its buttons stay locked until the prize box on top is confirmed.
    EXPECT_FALSE(Clickable(wheel()->goCloseBtn));

    // Another 60 frames with the prize box open show that the credit is not repeated from frame to
    // frame.
    game.Frames(60);
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength + 5);
    auto* award = game::TurnplateAwardControllor::Instance;
    award->Back();  // ignored: the prize is confirmed with its button
    EXPECT_EQ(boxes()->curBoxType, T::TurnplateAward);
    Click(award->goGetButton);
    game.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::Turnplate);
    EXPECT_TRUE(Clickable(wheel()->goCloseBtn));
    EXPECT_TRUE(game::PublicSceneObject::Existing()->IsReceiveAndroidBackKeyEvent());
    // The minute's wait counts from the press, so the spin's seconds are already gone.
    EXPECT_GT(wheel()->leftSecond, 50);
    EXPECT_LT(wheel()->leftSecond, 60);
    // The bounds above leave 51 to 59 seconds, two digits in any case, so the text can be built
    // here without padding.
    EXPECT_EQ(wheel()->CurCoinText->text, "0:" + std::to_string(wheel()->leftSecond));
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength + 5);
    EXPECT_EQ(profile().GetUseTurnplateTime(), 1);

    // Waiting: a press only shows the hint.
    Click(wheel()->goStartTurnplateBt);
    // The refused press starts no roll and leaves the close button working, as the click after it
    // shows.
    EXPECT_FALSE(wheel()->bIsRolling);
    EXPECT_TRUE(wheel()->CoinLessHint->node()->activeInHierarchy());
    Click(wheel()->goCloseBtn);
    game.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
}

TEST_F(TurnplateBoxTest, TheBadgeLightsWhenTheWaitIsOverWithTheWheelClosed) {
    Weights("1,1,1,1,1,1,1,1");
    Boot();
    OpenWheel();
    SpinToPrize();
    Click(game::TurnplateAwardControllor::Instance->goGetButton);
    Click(wheel()->goCloseBtn);
    game.Frames(30);
    EXPECT_FALSE(BadgeShown());
    // One step carries the clock 61 seconds on, just past the 60-second wait that follows the
    // first spin, instead of running that many seconds of frames.
    game.world->Step(menutest::kFrame, 61.f);
    // The wheel stays closed during these frames, so the main menu has to notice the end of the
    // wait without it.
    game.Frames(40);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(TurnplateBoxTest, AWheelWhoseWeightsAreAllZeroRefusesTheSpin) {
    // Only the first eight weights belong to sectors. The two fours come after them and must not
    // make the wheel usable.
    Weights("0,0,0,0,0,0,0,0,4,4");
    Boot();
    OpenWheel();
    // The capture has to exist before the press to catch the message logged by it.
    engine::LogCapture log;
    const int score = profile().GetItemNum(Item::Score);
    Click(wheel()->goStartTurnplateBt);
    EXPECT_TRUE(log.Contains("the spin is refused"));
    EXPECT_FALSE(wheel()->bIsRolling);
    // A refused spin costs nothing: neither the day's count nor the balance moves.
    EXPECT_EQ(profile().GetUseTurnplateTime(), 0);
    EXPECT_EQ(profile().GetItemNum(Item::Score), score);
    EXPECT_TRUE(Clickable(wheel()->goCloseBtn));
}

TEST_F(TurnplateBoxTest, WithoutAPrizeBoxTheWheelIsFreeAgainAfterTheSpin) {
    Weights("1,0,0,0,0,0,0,0");
    // The hook registers the wheel's templates and then removes the prize box's, so the scene
    // boots with a wheel but no prize box. It has to be added before Boot().
    game::BoxTemplateHooks::Add("Turnplate", [] {
        game::TurnplateBoxes::RegisterTemplates();
        engine::PrefabRegistry::Instance().Unregister("TurnplateAward");
    });
    Boot();
    ASSERT_FALSE(boxes()->HoldsBox(T::TurnplateAward));
    OpenWheel();
    const int coins = profile().GetItemNum(Item::Coin);
    Click(wheel()->goStartTurnplateBt);
    // With no prize box to wait for, the end of the roll is the signal.
    game.FramesWhile([&] { return wheel()->bIsRolling; }, 900);
    game.Frames(5);
    // Sector 0 pays 500 coins, and the credit arrives even though no box shows it.
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins + 500);
    EXPECT_TRUE(Clickable(wheel()->goCloseBtn));
    EXPECT_TRUE(game::PublicSceneObject::Existing()->IsReceiveAndroidBackKeyEvent());
    engine::PrefabRegistry::Instance().Unregister("TurnplateAward");
}

TEST_F(TurnplateBoxTest, APhoneCreditPrizeAsksForTheNumberAndReportsIt) {
    // Sectors count from 0 and table rows from 1: the only weight is on sector 3, which is the row
    // with Id 4, the phone credit.
    Weights("0,0,0,1,0,0,0,0");
    game::TurnplateData::ResetInstance(std::make_unique<game::TurnplateData>(game::TableText{menutest::Rows(
        {"Id,AwardName,ItemType,AwardCount,SpriteName,Probability", "1,500 coins,Coin,500,coin_icon,1",
         "2,5 jewels,Jewel,5,jewel_icon,1", "3,2 speed-ups,SpeedUp,2,speedup_icon,1",
         "4,5 usd phone credit,HuaFei,5,score_icon,1", "5,2 shields,ProtectShield,2,shield_icon,1",
         "6,5 strength,Strength,5,strength_icon,1", "7,2 air strikes,FlyBomb,2,flybomb_icon,1",
         "8,20 jewels,Jewel,20,jewel_icon,1"})}));
    Boot();
    OpenWheel();
    SpinToPrize();
    // A phone credit prize hides the count label, and its amount is in the profile before any
    // number has been asked for.
    EXPECT_FALSE(game::TurnplateAwardControllor::Instance->textCount->node()->activeInHierarchy());
    EXPECT_EQ(profile().GetHuaFeiAmount(), 5.f);
    Click(game::TurnplateAwardControllor::Instance->goGetButton);
    game.Frames(15);
    // Confirming this prize leads to the number box first; the wheel comes back only after a
    // number is accepted.
    ASSERT_EQ(boxes()->curBoxType, T::PhoneNumberInput);
    auto* phone = game::PhoneNumberInputControllor::Instance;
    // Ten digits, one too few: the hint appears and the box stays open for another try.
    phone->PhoneNumInput->SetValue("1380013800");
    Click(phone->goCommitBtn);
    EXPECT_TRUE(phone->goNumDisableText->activeInHierarchy());
    EXPECT_EQ(boxes()->curBoxType, T::PhoneNumberInput);
    phone->PhoneNumInput->SetValue("13800138000");
    Click(phone->goCommitBtn);
    game.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::Turnplate);
    EXPECT_EQ(profile().GetPhoneNumber(), "13800138000");
    // The request carries the table's Id, 4, not the sector index 3.
    EXPECT_NE(wheel()->userInfoJson.find("\"AwardID\":4"), std::string::npos) << wheel()->userInfoJson;
    EXPECT_NE(wheel()->userInfoJson.find("\"PhoneNum\":\"13800138000\""), std::string::npos);
    // The callback is static, so it has to be cleared after use or it would outlive this prize.
    EXPECT_EQ(game::PhoneNumberInputControllor::CommitPhoneNumCallBack, nullptr);
    // Reporting the number neither adds the credit a second time nor takes it away.
    EXPECT_EQ(profile().GetHuaFeiAmount(), 5.f);
}

TEST_F(TurnplateBoxTest, TheThirtyLightsRingTheWheelAndChaseFasterWhileItTurns) {
    Weights("1,1,1,1,1,1,1,1");
    Boot();
    OpenWheel();
    ASSERT_EQ(wheel()->flashPoints.size(), 30u);
    // The lights lie on a circle of radius 182 around (0, 5), hence the 5 taken from y.
    for (engine::Node* light : wheel()->flashPoints) {
        const engine::Vec3 p = light->localPosition();
        EXPECT_NEAR(std::hypot(p.x, p.y - 5.f), 182.f, 0.01f) << light->name();
    }
    EXPECT_EQ(wheel()->flashPoints[0]->name(), "FlashPoint0");
    // One step of the chase: each light moves on to the next one's place, the last to the first's.
    const engine::Vec3 first = wheel()->flashPoints[0]->localPosition();
    const engine::Vec3 second = wheel()->flashPoints[1]->localPosition();
    // Both places are stored before the wait, because the step being waited for overwrites them.
    game.FramesWhile([&] { return wheel()->flashPoints[0]->localPosition() == first; }, 30);
    EXPECT_EQ(wheel()->flashPoints[0]->localPosition(), second);
    EXPECT_EQ(wheel()->flashPoints[29]->localPosition(), first);
    EXPECT_FLOAT_EQ(wheel()->ShowFlashPointTime, 0.6f);

    Click(wheel()->goStartTurnplateBt);
    // Starts above the resting step time of 0.6, so the first sample replaces it.
    float fastest = 1.f;
    game.FramesWhile(
        [&] {
            // The wait condition runs once per frame and doubles as the sampler; looking only
            // after the spin could miss the shortest step time.
            fastest = std::min(fastest, wheel()->ShowFlashPointTime);
            return boxes()->curBoxType != T::TurnplateAward;
        },
        900);
    // At least five steps faster than at rest (how many depends on where the chase stood at the press).
    EXPECT_LT(fastest, 0.3f);
    Click(game::TurnplateAwardControllor::Instance->goGetButton);
    game.Frames(60);
    // The chase slows back to its resting step time once the prize is confirmed.
    EXPECT_FLOAT_EQ(wheel()->ShowFlashPointTime, 0.6f);
}

TEST_F(TurnplateBoxTest, TheCheckButtonsOpenThePhoneCreditBoxesAndReviewBuildsHideThem) {
    Boot();
    profile().SetHistoricHuaFeiAmount(12.5f);
    OpenWheel();
    Click(wheel()->goHistoricCheckBt);
    game.Frames(15);
    ASSERT_EQ(boxes()->curBoxType, T::HistoricHuaFeiDisplay);
    auto* historic = boxes()->GetBox(T::HistoricHuaFeiDisplay)->node()->FindDeep("HuaFeiAmountText");
    EXPECT_EQ(historic->GetComponent<engine::UILabel>()->text, "12.5usd");
    // Unlike the prize box, the two phone credit boxes close on the back key and return to the
    // wheel.
    boxes()->AndroidBackOnClick();
    game.Frames(15);
    Click(wheel()->goHuaFeiCheckBt);
    game.Frames(15);
    ASSERT_EQ(boxes()->curBoxType, T::HuaFeiDisplay);
    // This profile has a historic amount but no current one, so the box shows its hint.
    EXPECT_TRUE(boxes()->GetBox(T::HuaFeiDisplay)->node()->FindDeep("NoHuaFeiHint")->activeInHierarchy());
    boxes()->AndroidBackOnClick();
    game.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::Turnplate);
    EXPECT_TRUE(wheel()->BottomPart->activeInHierarchy());
    Click(wheel()->goCloseBtn);
    game.Frames(15);

    // Switched while the wheel is closed and without a new boot: the next opening has to pick up
    // the other layout.
    game::PlatformSetting::Instance()->payVersionType = game::PayVersionItemType::ShenHe;
    OpenWheel();
    EXPECT_FALSE(wheel()->BottomPart->activeInHierarchy());
    EXPECT_FALSE(wheel()->DescText->activeInHierarchy());
    EXPECT_TRUE(wheel()->ShenHeDescText->activeInHierarchy());
    EXPECT_EQ(wheel()->TurnplateCircleSprite->spriteName, "turnplate_cycle_shenhe");
}

}  // namespace
