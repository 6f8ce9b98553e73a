#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityItem.h"
#include "game/activities/AwardItemBoxControllor.h"
#include "game/activities/ClearanceRedPaper.h"
#include "game/activities/ClearanceRedPaperItem.h"
#include "game/activities/ExchangeActivityControllor.h"
#include "game/activities/ExchangeActivityItem.h"
#include "game/activities/GamePlayingActivity.h"
#include "game/activities/LuckyNumbersController.h"
#include "game/activities/LuckyNumbersItem.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/activities/PhoneNumberRequest.h"
#include "game/data/GamePlayingActivityData.h"
#include "game/data/LuckyNumbersData.h"
#include "game/data/RewardData.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/services/ExchangeActivityData.h"
#include "game/services/PlatformSetting.h"
#include "menu/MenuTestSupport.h"

// The activity centre as the menu scene builds it: the list, the four activity boxes and the
// award box, over a throw-away profile.

namespace {

using game::ActivityControllor;
using game::PlayerData;
using Item = PlayerData::ItemType;
using T = game::UISceneModuleType;

class ActivityCentreTest : public menutest::MenuScene {
  protected:
    ~ActivityCentreTest() override {
        game::GamePlayingActivityData::ResetInstance();
        game::LuckyNumbersData::ResetInstance();
        game::RewardData::ResetInstance();
        game::ExchangeActivityData::ResetInstance();
    }

    // The build configuration before the boxes are built, to switch activities.
    game::PlatformSetting& Platform() {
        game.world->MakeCurrent();
        return *game::PlatformSetting::Instance();
    }
    ActivityControllor* list() const { return ActivityControllor::Instance; }
    game::ActivityItem* Entry(int position) const { return list()->ItemAt(position); }
    bool Tip(int position) const { return Entry(position)->TipsGameobj->activeSelf(); }

    game::LuckyNumbersItem* LuckyRow(int id) const {
        engine::Node* n = game::LuckyNumbersController::Instance->contentTran->Find("LuckyNumbersItem" +
                                                                                    std::to_string(id));
        return n ? n->GetComponent<game::LuckyNumbersItem>() : nullptr;
    }
    game::ClearanceRedPaperItem* ClearanceRow(int i) const {
        engine::Node* n = game::ClearanceRedPaper::Instance->ItemContainer->Find("ClearanceRePaperItem" +
                                                                                 std::to_string(i));
        return n ? n->GetComponent<game::ClearanceRedPaperItem>() : nullptr;
    }
    // The four stages with the scores 100 … 400; their rewards are coins, jewels, strength, coins.
    void FourStages() {
        stageTable_ = menutest::Rows(
            {"Id,AwardType,AwardCount,Score", "1,1,50,100", "2,2,5,200", "3,3,2,300", "4,1,500,400"});
        game::GamePlayingActivityData::ResetInstance(
            std::make_unique<game::GamePlayingActivityData>(game::TableText{stageTable_}));
    }
    void Open(T box) {
        boxes()->ShowModule(box);
        game.Frames(20);
    }

  private:
    std::string stageTable_;
};

TEST_F(ActivityCentreTest, TheListOffersGoOnlyForSwitchedOnActivities) {
    Platform().isOpenLuckyNumbersActivity = false;
    Platform().isOpenClearanceRedPaper = true;
    profile().SetLuckyNumbersEightState(true);
    Boot();
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->ActivityItemList.size(), 4u);
    // Rows 1 … 4 of the table, each naming its box.
    EXPECT_EQ(Entry(1)->goSceneModuleType, T::LuckyNumbers);
    EXPECT_EQ(Entry(2)->goSceneModuleType, T::ExchangeActivity);
    EXPECT_EQ(Entry(3)->goSceneModuleType, T::GamePlayingActivity);
    EXPECT_EQ(Entry(4)->goSceneModuleType, T::ClearanceRedPaper);
    Open(T::Activity);
    EXPECT_FALSE(Entry(1)->goGetButton->activeSelf());
    EXPECT_TRUE(Entry(1)->grayGetButton->activeSelf());
    EXPECT_TRUE(Entry(4)->goGetButton->activeInHierarchy());
    // Switched off, the lucky numbers have no rows and count nothing, whatever the flags say.
    EXPECT_EQ(game::LuckyNumbersController::Instance->contentTran->childCount(), 0);
    EXPECT_EQ(game::LuckyNumbersController::Instance->TipCount(), 0);
    EXPECT_FALSE(Tip(1));

    Entry(4)->goGetButton->GetComponent<engine::UIButton>()->Click();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::ClearanceRedPaper);
    boxes()->AndroidBackOnClick();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::Activity);
}

TEST_F(ActivityCentreTest, ALuckyNumberRewardIsClaimedOnceFromTheClaimableState) {
    profile().SetLuckyNumbersSixState(true);
    Boot();
    // Row 2 pays reward 7 (speed-ups, by the reward table) × 2 for a distance ending in 6.
    game::LuckyNumbersItem* six = LuckyRow(2);
    game::LuckyNumbersItem* one = LuckyRow(1);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(six->curBtnState, game::LuckyNumbersItem::BtnState::ReciveState);
    EXPECT_TRUE(six->yellowBtnImage->activeSelf());
    EXPECT_EQ(game::LuckyNumbersController::Instance->TipCount(), 1);
    EXPECT_EQ(list()->TipCount(), 1);
    EXPECT_TRUE(Tip(1));
    EXPECT_TRUE(game::MainInterfaceControllor::Instance->ActivityTips->activeSelf());

    const int speedUps = profile().GetItemNum(Item::SpeedUp);
    const int coins = profile().GetItemNum(Item::Coin);
    for (int press = 0; press < 3; ++press) six->OnClick();
    one->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::SpeedUp), speedUps + 2);
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins);
    EXPECT_FALSE(profile().GetLuckyNumbersSixState());
    EXPECT_EQ(six->curBtnState, game::LuckyNumbersItem::BtnState::UnFinishState);
    EXPECT_EQ(game::LuckyNumbersController::Instance->TipCount(), 0);
    EXPECT_EQ(list()->TipCount(), 0);
    EXPECT_FALSE(Tip(1));
    EXPECT_FALSE(game::MainInterfaceControllor::Instance->ActivityTips->activeSelf());
}

TEST_F(ActivityCentreTest, ARewardIdIsLookedUpInTheRewardTable) {
    // Reward 1 grants jewels here: the id is no item number.
    const std::string rewards = menutest::Rows({"Id,Name,ItemType,IconName", "1,Jewels,Jewel,jewel_icon"});
    game::RewardData::ResetInstance(std::make_unique<game::RewardData>(game::TableText{rewards}));
    const std::string lucky = menutest::Rows(
        {"Id,AwardType,AwardCount,Desc,LuckyNumbersType", "1,1,7,Ends in 1,One", "2,9,1,Ends in 6,Six"});
    game::LuckyNumbersData::ResetInstance(std::make_unique<game::LuckyNumbersData>(game::TableText{lucky}));
    profile().SetLuckyNumbersOneState(true);
    profile().SetLuckyNumbersSixState(true);
    Boot();
    const int coins = profile().GetItemNum(Item::Coin);
    const int jewels = profile().GetItemNum(Item::Jewel);
    const int addTime = profile().GetItemNum(Item::AddTime);
    EXPECT_EQ(LuckyRow(1)->iconImage->spriteName, "jewel_icon");
    LuckyRow(1)->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::Jewel), jewels + 7);
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins);
    // Reward 9 is not in this table: nothing is credited (not item 9), and it says so.
    engine::LogCapture log;
    LuckyRow(2)->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::AddTime), addTime);
    EXPECT_TRUE(log.Contains("names no item for reward 9"));
}

TEST_F(ActivityCentreTest, AStageIsClaimableOnlyAboveItsScoreAndStagesGoInTurn) {
    FourStages();
    struct Case {
        int score;
        bool claimable;
    };
    for (const Case& c : {Case{100, false}, Case{101, true}}) {
        SCOPED_TRACE(c.score);
        profile().SetGamePlayingActivityStage(1);
        profile().SetGamePlayingActivityAchievie(false);
        profile().SetGamePlayingActivityScore(c.score);
        game::GamePlayingActivity* box = game::GamePlayingActivity::Instance;
        if (!box) {
            Boot();
            box = game::GamePlayingActivity::Instance;
        } else {
            box->Init();
        }
        EXPECT_EQ(box->isCanClickGet, c.claimable);
        EXPECT_EQ(box->lightBtn->activeSelf(), c.claimable);
        EXPECT_EQ(box->grayBtn->activeSelf(), !c.claimable);
        EXPECT_EQ(Tip(3), c.claimable);
    }
    // The claim pays stage 1 and moves on to stage 2, whose 200 is not beaten yet.
    game::GamePlayingActivity* box = game::GamePlayingActivity::Instance;
    const int coins = profile().GetItemNum(Item::Coin);
    box->GetBtn();
    box->GetBtn();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins + 50);
    EXPECT_EQ(profile().GetGamePlayingActivityStage(), 2);
    EXPECT_FALSE(profile().GetGamePlayingActivityAchievie());
    EXPECT_FALSE(box->isCanClickGet);
    EXPECT_FALSE(Tip(3));
}

TEST_F(ActivityCentreTest, TheFourthStageEndsTheActivityAndAStoredStageOutsideOneToFourIsClamped) {
    FourStages();
    // A stage past the list reads as the last one; its claim ends the activity.
    profile().SetGamePlayingActivityStage(7);
    profile().SetGamePlayingActivityScore(401);
    engine::LogCapture log;
    Boot();
    game::GamePlayingActivity* box = game::GamePlayingActivity::Instance;
    EXPECT_TRUE(log.Contains("outside 1 … 4"));
    ASSERT_TRUE(box->isCanClickGet);
    const int coins = profile().GetItemNum(Item::Coin);
    box->GetBtn();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins + 500);
    EXPECT_TRUE(profile().GetGamePlayingActivityAllAchievie());
    EXPECT_FALSE(box->isCanClickGet);
    EXPECT_TRUE(box->grayBtn->activeSelf());
    box->GetBtn();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins + 500);
    // A stage below 1 reads as the first.
    profile().SetGamePlayingActivityStage(-3);
    EXPECT_EQ(game::GamePlayingActivity::CurrentStage(), 1);
}

TEST_F(ActivityCentreTest, AClearanceRowOpensOncePastItsLevelAndPaysOnce) {
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        profile().SetCurrentChallengeLevel(level);
        if (!game::ClearanceRedPaper::Instance) Boot();
        // Row 0 is level 5's (the shipped table): coins and jewels.
        game::ClearanceRedPaperItem* row = ClearanceRow(0);
        ASSERT_NE(row, nullptr);
        row->SetBtnState();
        EXPECT_EQ(row->targetLevelId, 5);
        EXPECT_EQ(row->Claimable(), level == 6);
        EXPECT_EQ(row->getBtnTran->activeSelf(), level == 6);
    }
    EXPECT_EQ(profile().GetClearanceRedIds(), (std::vector<int>{5, 10, 15, 20, 30}));
    game::ClearanceRedPaperItem* row = ClearanceRow(0);
    const int coins = profile().GetItemNum(Item::Coin);
    const int jewels = profile().GetItemNum(Item::Jewel);
    row->OnClick();
    row->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins + 500);
    EXPECT_EQ(profile().GetItemNum(Item::Jewel), jewels + 5);
    EXPECT_EQ(profile().GetClearanceRedAlreadyIsGet(0), 1);
    EXPECT_EQ(profile().GetClearanceRedState(0), 0);
    EXPECT_EQ(row->beforeGetSpite->spriteName, "after_get");
    EXPECT_FALSE(row->Claimable());
}

TEST_F(ActivityCentreTest, AClearanceRowWhoseLevelIsNotAmongTheStoredTargetsIsNotClaimable) {
    // Targets fixed by an older table: level 5 is not among them, and slot 0 is claimable.
    profile().SetClearanceRedIds({4, 10, 15, 20, 30});
    profile().SetClearanceRedState(std::vector<int>{1, 0, 0, 0, 0});
    profile().SetClearanceRedAlreadyIsGet(std::vector<int>{0, 0, 0, 0, 0});
    profile().SetClearanceRedInit(true);
    profile().SetCurrentChallengeLevel(12);
    engine::LogCapture log;
    Boot();
    game::ClearanceRedPaperItem* five = ClearanceRow(0);
    EXPECT_EQ(five->index, -1);
    EXPECT_FALSE(five->Claimable());
    EXPECT_FALSE(five->getBtnTran->activeSelf());
    EXPECT_EQ(five->beforeGetSpite->spriteName, "un_finish_gray");
    EXPECT_TRUE(log.Contains("target level 5 is not among the stored targets"));
    const int coins = profile().GetItemNum(Item::Coin);
    five->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), coins);
    EXPECT_EQ(profile().GetClearanceRedState(0), 1);
    // Level 10's row is passed and claimable: one row counts.
    EXPECT_TRUE(ClearanceRow(1)->Claimable());
    EXPECT_EQ(game::ClearanceRedPaper::Instance->TipCount(), 1);
}

TEST_F(ActivityCentreTest, AnExactlyPricedPrizeCanBeBoughtButDoesNotLightTheBadge) {
    // Prize 1 costs 10 eggs for 500 coins.
    profile().SetItemNum(Item::ColorEgg, 10);
    Boot();
    game::ExchangeActivityControllor* box = game::ExchangeActivityControllor::Instance;
    Open(T::ExchangeActivity);
    game::ExchangeActivityItem* coins = box->itemArray[0];
    EXPECT_EQ(coins->data.price, 10);
    EXPECT_TRUE(coins->GetBtn->activeSelf());
    EXPECT_FALSE(coins->GrayBtn->activeSelf());
    EXPECT_EQ(game::ExchangeActivityControllor::CountTips(), 0);
    const engine::UILabel* badge = game::MainInterfaceControllor::Instance->exchangeActivityCountText;
    EXPECT_FALSE(badge->node()->parent()->activeSelf());
    profile().SetItemNum(Item::ColorEgg, 11);
    EXPECT_EQ(game::ExchangeActivityControllor::CountTips(), 1);
    EXPECT_TRUE(badge->node()->parent()->activeSelf());
    EXPECT_EQ(box->eggCountText->text, "11");

    profile().SetItemNum(Item::ColorEgg, 10);
    const int had = profile().GetItemNum(Item::Coin);
    coins->GetBtn->GetComponent<engine::UIButton>()->Click();
    game.Frames(20);
    EXPECT_EQ(profile().GetItemNum(Item::Coin), had + 500);
    EXPECT_EQ(profile().GetItemNum(Item::ColorEgg), 0);
    EXPECT_EQ(boxes()->curBoxType, T::AwardItemBox);
    game::AwardItemBoxControllor* award = game::AwardItemBoxControllor::Instance;
    EXPECT_EQ(award->imageIcon->spriteName, "coin_icon");
    EXPECT_EQ(award->textCount->text, "X500");
    EXPECT_EQ(game::ExchangeActivityData::Instance().GetItemList()[0].rest, 98);
    // Without eggs the prize is gray and a press buys nothing.
    EXPECT_TRUE(box->itemArray[0]->GrayBtn->activeSelf());
    box->itemArray[0]->OnClick();
    EXPECT_EQ(profile().GetItemNum(Item::Coin), had + 500);
    award->GetButtonOnClick();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::ExchangeActivity);
}

TEST_F(ActivityCentreTest, ARealWorldPrizeStaysGrayWhileThePrizeStoreIsNotEnabled) {
    profile().SetItemNum(Item::ColorEgg, 1000);
    Boot();
    Open(T::ExchangeActivity);
    game::ExchangeActivityItem* credit = game::ExchangeActivityControllor::Instance->itemArray[3];
    ASSERT_TRUE(credit->data.isTrueGift);
    EXPECT_FALSE(credit->GetBtn->activeSelf());
    EXPECT_TRUE(credit->GrayBtn->activeSelf());
    EXPECT_EQ(credit->grayBtnText->text, "未能领取");
    EXPECT_EQ(credit->data.rest, 0);
    EXPECT_NE(game::ExchangeActivityControllor::Instance->statusText->text.find("offline"),
              std::string::npos);
    // The badge counts the three in-game prizes only.
    EXPECT_EQ(game::ExchangeActivityControllor::CountTips(), 3);
    credit->OnClick();
    game.Frames(5);
    EXPECT_EQ(profile().GetItemNum(Item::ColorEgg), 1000);
    EXPECT_EQ(boxes()->curBoxType, T::ExchangeActivity);
}

TEST_F(ActivityCentreTest, AnEnabledRealWorldPrizeAsksForThePhoneNumberAndIsThePlayersOnceConfirmed) {
    profile().SetItemNum(Item::ColorEgg, 250);
    Boot();
    // The prize server has enabled the activity and this player.
    game::ExchangeActivityData& store = game::ExchangeActivityData::Instance();
    store.bActivityEnabled = true;
    store.iUserState = -1;
    store.iArrServerProbability = {1, 1, 1, 1};
    Open(T::ExchangeActivity);
    game::ExchangeActivityItem* credit = game::ExchangeActivityControllor::Instance->itemArray[3];
    ASSERT_TRUE(credit->GetBtn->activeSelf());
    EXPECT_EQ(game::ExchangeActivityControllor::CountTips(), 4);

    // The press asks for the phone number and takes nothing yet.
    credit->OnClick();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::PhoneNumberInput);
    EXPECT_TRUE(game::PhoneNumberRequest::Pending());
    EXPECT_EQ(profile().GetItemNum(Item::ColorEgg), 250);
    game::PhoneNumberInputControllor* phone = game::PhoneNumberInputControllor::Instance;
    ASSERT_NE(phone, nullptr);
    // A number too short is refused; the prize still waits.
    phone->PhoneNumInput->SetValue("1380013");
    phone->ConfirmPhoneNumber();
    EXPECT_EQ(profile().GetItemNum(Item::ColorEgg), 250);

    // The number confirmed: the eggs are paid once, the prize is marked as had and kept.
    phone->PhoneNumInput->SetValue("13800138000");
    phone->ConfirmPhoneNumber();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::ExchangeActivity);
    EXPECT_FALSE(game::PhoneNumberRequest::Pending());
    EXPECT_EQ(profile().GetItemNum(Item::ColorEgg), 50);
    EXPECT_EQ(profile().GetPhoneNumber(), "13800138000");
    credit = game::ExchangeActivityControllor::Instance->itemArray[3];
    EXPECT_TRUE(credit->data.isGet);
    EXPECT_TRUE(credit->GrayBtn->activeSelf());
    EXPECT_EQ(credit->grayBtnText->text, "已领取");
    game::ExchangeActivityData::ResetInstance();
    const auto prizes = game::ExchangeActivityData::Instance().GetItemList();
    EXPECT_TRUE(prizes.at(3).isGet);
    EXPECT_EQ(prizes.at(3).rest, 9);
}

}  // namespace
