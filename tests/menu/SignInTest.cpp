// The sign-in box: the seven-day cycle on a rolling 24 hours, the reward box and what it credits,
// and the faults a stored date can carry (a text that is no date, a date in the future).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/UILabel.h"
#include "game/data/SignInData.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/SignInControllor.h"
#include "game/menu/SignInItem.h"
#include "game/menu/SignInRewardControllor.h"
#include "game/profile/DateTimeText.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::SignInControllor;
using game::SignInRewardControllor;
using menutest::Item;
using menutest::kMoment;
using T = game::UISceneModuleType;

constexpr int64_t kHour = 3600;

// Writes a moment in the text form the profile stores, so that tests can place a claim a given
// number of hours before or after kMoment.
std::string DateAt(int64_t moment) {
    return game::DateTimeText::Format(static_cast<std::time_t>(moment));
}

// Day d pays d × 100 coins; day 2 adds 3 shields; day 7 is the car 501 or, owned, 40 jewels.
class SignInTable {
  public:
    // Ids and counts pair up across the bars: "1|6" with "200|3" is 200 coins and 3 shields. In
    // "501^2|1" with "40|700" the caret joins the car to its fallback, so 40 is the number of
    // jewels paid instead of the car, and the 700 coins come either way.
    SignInTable() {
        text_ = menutest::Rows({"Id,RewardId,RewardCount,Title", "1,1,100,Day 1", "2,1|6,200|3,Day 2",
                                "3,1,300,Day 3", "4,1,400,Day 4", "5,1,500,Day 5", "6,1,600,Day 6",
                                "7,501^2|1,40|700,Day 7"});
        game::SignInData::ResetInstance(std::make_unique<game::SignInData>(game::TableText{text_}));
    }
    // The table is process-wide, so it is reset here and does not reach tests that follow.
    ~SignInTable() { game::SignInData::ResetInstance(); }

  private:
    std::string text_;
};

TEST(SignInState, TheCycleFollowsTheHoursSinceTheLastClaim) {
    struct Case {
        const char* what;
        int64_t hoursAgo;  // -1: never
        int times;
        bool claimed;
        int nextDay;
    };
    // The cases stake out the limits: below 24 hours the claim still holds, at exactly 24 the next
    // day opens, at 47 the streak goes on, and at 50 it has lapsed to day 1. After day 7 the cycle
    // starts again even when the claim is in time.
    const Case cases[] = {
        {"first start", -1, 0, false, 1},          {"13 hours after day 1", 13, 1, true, 2},
        {"30 hours after day 3", 30, 3, false, 4}, {"exactly 24 hours after day 2", 24, 2, false, 3},
        {"50 hours after day 5", 50, 5, false, 1}, {"30 hours after day 7", 30, 7, false, 1},
        {"47 hours after day 6", 47, 6, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string date = c.hoursAgo < 0 ? "" : DateAt(kMoment - c.hoursAgo * kHour);
        SignInControllor::State s = SignInControllor::Evaluate(date, c.times, kMoment);
        EXPECT_EQ(s.isSignIn, c.claimed);
        // The next day is asked for only when a claim is open; for a claimed case the nextDay in
        // the table is not compared.
        if (!c.claimed) {
            EXPECT_EQ(SignInControllor::NextClaimDay(s), c.nextDay);
        }
    }
}

TEST(SignInState, BadStoredValuesAreLoggedAndNeverGiveANewDayOrANegativeStreak) {
    {
        engine::LogCapture log;
        // Four earlier claims are stored, but without a readable date their age is unknown. The
        // streak falls to 0 and the player starts at day 1.
        SignInControllor::State s = SignInControllor::Evaluate("yesterday at noon", 4, kMoment);
        EXPECT_FALSE(s.isSignIn);
        EXPECT_EQ(s.count, 0);
        EXPECT_EQ(SignInControllor::NextClaimDay(s), 1);
        EXPECT_TRUE(log.Contains("is not a date"));
    }
    {
        // The clock was moved back three days: that claim counts as today's.
        engine::LogCapture log;
        SignInControllor::State s = SignInControllor::Evaluate(DateAt(kMoment + 72 * kHour), 3, kMoment);
        EXPECT_TRUE(s.isSignIn);
        EXPECT_EQ(s.count, 3);
        EXPECT_TRUE(log.Contains("lies in the future"));
    }
    {
        engine::LogCapture log;
        // Thirty hours would let a streak go on, and simple counting from -2 would give day -1.
        // The count is rejected first, so day 1 is offered.
        SignInControllor::State s = SignInControllor::Evaluate(DateAt(kMoment - 30 * kHour), -2, kMoment);
        EXPECT_FALSE(s.isSignIn);
        EXPECT_EQ(SignInControllor::NextClaimDay(s), 1);
        EXPECT_TRUE(log.Contains("not a day of the cycle"));
    }
}

// Booting is left to the test so that it can write the profile beforehand. The table is declared
// before the scene, so it is installed first and outlives it.
class SignInBox : public ::testing::Test {
  protected:
    void Boot() {
        ASSERT_NE(scene.BootMenu(), nullptr);
        ASSERT_NE(SignInControllor::Instance, nullptr);
        ASSERT_NE(SignInRewardControllor::Instance, nullptr);
    }
    SignInControllor* box() { return SignInControllor::Instance; }
    SignInRewardControllor* reward() { return SignInRewardControllor::Instance; }
    game::UIManager* boxes() { return game::UIManager::Instance; }
    std::string ButtonText() { return box()->SignInBtnText ? box()->SignInBtnText->text : ""; }
    void Open() {
        boxes()->ShowModule(T::SignIn);
        scene.Frames(15);
    }
    // The player claims and closes the reward box.
    void Claim() {
        // The order matters: the press on the sign-in box credits the reward and brings in the
        // reward box, whose own button then closes both. The frames between let each box finish
        // its move.
        Open();
        box()->SignInOnClick();
        scene.Frames(15);
        reward()->GetOnClick();
        scene.Frames(15);
    }

    SignInTable table;
    menutest::SceneWorld scene;
};

TEST_F(SignInBox, AFirstClaimGrantsDayOneOnceHoweverOftenItIsPressed) {
    Boot();
    const int coins = scene.Item(Item::Coin);
    Open();
    EXPECT_EQ(ButtonText(), "Receive");
    EXPECT_FALSE(box()->goCloseButton->activeSelf());
    EXPECT_EQ(box()->toDaySignInItem->day, 1);
    EXPECT_EQ(box()->nextDaySignInItem->day, 2);
    // Three presses in one frame, then one more while the reward box comes in.
    box()->SignInOnClick();
    box()->SignInOnClick();
    box()->SignInOnClick();
    scene.Frames(3);
    box()->SignInOnClick();
    EXPECT_EQ(boxes()->curBoxType, T::SignInReward);
    // The coins arrive with the first press, before the reward box is confirmed, and the three
    // further presses add nothing.
    EXPECT_EQ(scene.Item(Item::Coin), coins + 100);
    EXPECT_EQ(scene.Profile().GetSignInTimes(), 1);
    // Stamped with the moment the box read the clock (a few seconds of booting after kMoment).
    EXPECT_EQ(scene.Profile().GetLastSignInDate(), DateAt(box()->nowTime));
    EXPECT_GE(box()->nowTime, kMoment);
    EXPECT_LE(box()->nowTime, kMoment + 10);
    EXPECT_TRUE(game::GlobalConst::IsSignIn);
    // The literal is split because a hex escape takes in as many hex digits as follow it: the C of
    // Coins would otherwise become part of the escape before it.
    EXPECT_EQ(reward()->textRewardHint->text,
              "Congratulations\xEF\xBC\x9A"
              "Coins x100");
    // The reward box closes the sign-in box with it, once.
    reward()->GetOnClick();
    // A second press on the closing box must neither pay again nor close anything further, which
    // the checks below confirm.
    reward()->GetOnClick();
    scene.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_FALSE(box()->node()->activeSelf());
    EXPECT_EQ(ButtonText(), "Received");
    EXPECT_TRUE(box()->toDaySignInItem->GetedImage->activeSelf());
    EXPECT_EQ(scene.Item(Item::Coin), coins + 100);
}

TEST_F(SignInBox, ThirteenHoursLaterItIsStillClaimedAndThirtyHoursLaterTheCycleGoesOn) {
    Boot();
    Claim();
    const int coins = scene.Item(Item::Coin);
    // Times are counted from kMoment, and the first claim was stamped a few seconds after it, so
    // slightly less than 13 hours have passed.
    engine::WallClock::Set(static_cast<double>(kMoment + 13 * kHour));
    Open();
    EXPECT_EQ(ButtonText(), "Received");
    EXPECT_TRUE(box()->goCloseButton->activeSelf());
    EXPECT_EQ(box()->toDaySignInItem->day, 1);
    box()->SignInOnClick();  // only closes
    scene.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_EQ(scene.Item(Item::Coin), coins);
    EXPECT_EQ(scene.Profile().GetSignInTimes(), 1);

    engine::WallClock::Set(static_cast<double>(kMoment + 30 * kHour));
    // Read before the second claim, so the 3 shields of day 2 can be told from any the profile
    // already holds.
    const int shields = scene.Item(Item::ProtectShield);
    Open();
    EXPECT_EQ(ButtonText(), "Receive");
    EXPECT_EQ(box()->toDaySignInItem->day, 2);
    box()->SignInOnClick();
    scene.Frames(15);
    EXPECT_EQ(scene.Item(Item::Coin), coins + 200);
    EXPECT_EQ(scene.Item(Item::ProtectShield), shields + 3);
    EXPECT_EQ(reward()->textRewardHint->text,
              "Congratulations\xEF\xBC\x9A"
              "Coins x200\xE3\x80\x81Shield x3");
    reward()->GetOnClick();
    scene.Frames(15);
    EXPECT_EQ(scene.Profile().GetSignInTimes(), 2);
}

TEST_F(SignInBox, DaySevenGivesTheCarOrItsFallbackAndWrapsToDayOne) {
    // Six days claimed, the last one 30 hours ago; no car of type 5.
    game::PlayerData& profile = scene.Profile();
    // Six claims with the last one 30 hours old fall inside the window from 24 to 48 hours, so the
    // next claim is day 7.
    profile.SetSignInTimes(6);
    profile.SetLastSignInDate(DateAt(kMoment - 30 * kHour));
    profile.SetModelState({101});
    Boot();
    const int coins = scene.Item(Item::Coin);
    const int jewels = scene.Item(Item::Jewel);
    Claim();
    EXPECT_EQ(profile.GetSignInTimes(), 7);
    EXPECT_EQ(profile.GetModelState(), (std::vector<int>{101, 501}));
    EXPECT_EQ(scene.Item(Item::Jewel), jewels);
    // The car replaces just the fallback: the jewels stay unchanged while the 700 coins are paid
    // beside it.
    EXPECT_EQ(scene.Item(Item::Coin), coins + 700);
    EXPECT_TRUE(reward()->hasModel);

    // 30 hours on: the cycle starts again at day 1.
    engine::WallClock::Set(static_cast<double>(kMoment + 30 * kHour));
    Claim();
    // The count goes from 7 to 1 and not to 8. Day 1 adds 100 coins to the 700 of day 7, which
    // makes 800.
    EXPECT_EQ(profile.GetSignInTimes(), 1);
    EXPECT_EQ(scene.Item(Item::Coin), coins + 800);
}

TEST(SignInReward, ACarOfATypeAlreadyOwnedPaysTheFallbackReward) {
    SignInTable table;
    menutest::MenuState state;
    game::PlayerData& profile = state.Profile();
    // 503 is the car of type 5 at another level than the 501 on offer, so ownership has to be
    // judged by type and not by the exact number.
    profile.SetModelState({101, 503});
    const int jewels = state.Item(Item::Jewel);
    const int coins = state.Item(Item::Coin);
    SignInRewardControllor::Granted g = SignInRewardControllor::GrantDay(7);
    ASSERT_EQ(g.grants.size(), 2u);
    // A model id of 0 marks a grant that is no car: here the 40 jewels that take its place.
    EXPECT_EQ(g.grants[0].modelId, 0);
    EXPECT_EQ(state.Item(Item::Jewel), jewels + 40);
    EXPECT_EQ(state.Item(Item::Coin), coins + 700);
    // The owned car keeps its level.
    EXPECT_EQ(profile.GetModelState(), (std::vector<int>{101, 503}));
    EXPECT_EQ(g.hint,
              "Congratulations\xEF\xBC\x9A"
              "Jewels x40\xE3\x80\x81"
              "Coins x700");
}

TEST_F(SignInBox, TheMenuLandingOffersTheClaimAtLevelTwoAndTheGuideHooksWaitForIt) {
    // Stored before Boot(), because the menu decides on landing whether to open the sign-in box by
    // itself.
    scene.Profile().SetCurrentChallengeLevel(2);
    Boot();
    EXPECT_EQ(boxes()->curBoxType, T::SignIn);
    EXPECT_TRUE(SignInControllor::ClaimPending());
    box()->SignInOnClick();
    scene.Frames(5);
    // The reward is credited by now, but the claim counts as pending until the reward box is
    // closed, so whatever waits for it does not start over an open box.
    EXPECT_TRUE(SignInControllor::ClaimPending());
    reward()->GetOnClick();
    scene.Frames(15);
    EXPECT_FALSE(SignInControllor::ClaimPending());
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    // Back on a claimed box closes it; before the claim it does nothing.
    Open();
    box()->Back();
    scene.Frames(15);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
}

}  // namespace
