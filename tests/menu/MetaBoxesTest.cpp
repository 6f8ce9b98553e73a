// The achievement box, the daily-mission box and the fruit exchange of the menu scene, over the
// shipped tables, driven through their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/data/AchievementData.h"
#include "game/data/ConvertCenterData.h"
#include "game/data/DailyMissionData.h"
#include "game/menu/AchievementControllor.h"
#include "game/menu/AchievementItem.h"
#include "game/menu/ConvertCenterControllor.h"
#include "game/menu/ConvertItem.h"
#include "game/menu/DailyMissionControllor.h"
#include "game/menu/DailyMissionItem.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/DateTimeText.h"
#include "game/services/QualitySetting.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

using game::AchievementControllor;
using game::AchievementItem;
using game::ConvertItem;
using game::DailyMissionControllor;
using game::DailyMissionItem;
using menutest::Item;
using T = game::UISceneModuleType;

namespace {

// The tables of these tests (the shipped ones are tuned freely). Achievements: chain k counts
// type k + 1; chain 0 the coins gained (2000, 10000, 50000; rewards 300 coins + 5 jewels, 800 + 10,
// 2000 + 25), chain 3 the heroes owned (2, 3, 5; 500, 1000, 2500 coins), chain 4 the best hero
// level (2, 4, 5; not cumulative); the others need 1000, 2000, 3000.
std::string AchievementTable() {
    // One chain of three levels. The arrays are indexed by level - 1, so targets[0] goes with
    // coins[0] and jewels[0] for level 1.
    struct Chain {
        bool cumulative;
        int targets[3];
        int coins[3];
        int jewels[3];
    };
    const Chain chains[12] = {
        {true, {2000, 10000, 50000}, {300, 800, 2000}, {5, 10, 25}},
        {true, {50, 200, 800}, {500, 1200, 3000}, {0, 0, 0}},
        {true, {20, 100, 400}, {300, 800, 2000}, {5, 10, 20}},
        {false, {2, 3, 5}, {500, 1000, 2500}, {5, 10, 30}},
        {false, {2, 4, 5}, {400, 1000, 2000}, {5, 10, 25}},
        {false, {15, 45, 90}, {500, 1200, 3000}, {5, 15, 30}},
        {false, {5, 15, 30}, {300, 1000, 2500}, {5, 10, 25}},
        {true, {10, 30, 80}, {400, 1000, 2500}, {5, 10, 25}},
        {true, {3, 8, 15}, {300, 800, 1500}, {3, 8, 15}},
        {true, {5, 15, 30}, {300, 800, 1500}, {3, 8, 15}},
        {true, {3, 8, 15}, {300, 800, 1500}, {3, 8, 15}},
        {true, {3, 6, 10}, {300, 800, 1500}, {3, 8, 15}},
    };
    std::string text =
        "Id,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount\r\n";
    // Ids run on through the chains as 3 * k + level: chain 0 has 1 to 3, chain 3 has 10 to 12 and
    // chain 4 has 13 to 15. The tests compare against these ids, so a reordered or inserted chain
    // would shift their expected numbers.
    for (int k = 0; k < 12; ++k) {
        for (int level = 1; level <= 3; ++level) {
            const Chain& c = chains[k];
            const auto i = static_cast<size_t>(level - 1);
            // The reward columns are parallel lists split by a bar: "1|2" with "300|5" pays 300 of
            // item 1 (coins) and 5 of item 2 (jewels). A chain without jewels still writes its
            // zero, as in "500|0", so both lists keep two entries.
            text += std::to_string(3 * k + level) + ",Chain " + std::to_string(k + 1) + " " +
                    std::to_string(level) + ",ach_coin,Do it," + std::to_string(k + 1) + "," +
                    (c.cumulative ? "True" : "False") + "," + std::to_string(level) + "," +
                    std::to_string(c.targets[i]) + ",1|2," + std::to_string(c.coins[i]) + "|" +
                    std::to_string(c.jewels[i]) + "\r\n";
        }
    }
    return text;
}

// Daily missions: 1 and 2 use props (10, 30), 3 and 4 endless runs (1, 3), 5 and 6 won level
// races (1, 3); odd ones pay coins (300, 300, 400), even ones jewels (5, 5, 8).
constexpr const char* kDailyMissionTable =
    "Id,missionName,missionDes,missionType,missonTarget,missionReward,missionIcon\r\n"
    "1,Prop Warm-up,Use 10 props in races,UseProp,10,1*300,daily_prop\r\n"
    "2,Prop Frenzy,Use 30 props in races,UseProp,30,2*5,daily_prop\r\n"
    "3,Endless Drive,Finish 1 endless run,ClassModel,1,1*300,daily_endless\r\n"
    "4,Endless Marathon,Finish 3 endless runs,ClassModel,3,2*5,daily_endless\r\n"
    "5,Race Day,Win 1 level race,LevelModel,1,1*400,daily_level\r\n"
    "6,Winning Streak,Win 3 level races,LevelModel,3,2*8,daily_level\r\n";

// The fruit exchange: row 1 turns 10 apples into a speed-up, row 4 8 grapes into a strength.
constexpr const char* kConvertTable =
    "Id,TargetItemType,ItemType,TargetName,TargetIcon,MaterialName,MaterialIcon,MaterialCount\r\n"
    "1,SpeedUp,Apple,Speed-up,speedup_icon,Apple,apple_icon,10\r\n"
    "2,ProtectShield,Pear,Shield,shield_icon,Pear,pear_icon,10\r\n"
    "3,FlyBomb,Banana,Air strike,flybomb_icon,Banana,banana_icon,10\r\n"
    "4,Strength,Grape,Strength,strength_icon,Grapes,grape_icon,8\r\n"
    "5,Jewel,Ginseng,Jewel,jewel_icon,Ginseng,ginseng_icon,6\r\n"
    "6,Jewel,Ganoderma,Jewel,jewel_icon,Lingzhi,ganoderma_icon,4\r\n";

// Installs the three tables for the lifetime of the object.
class MetaTables {
  public:
    // achievements_ is already filled here, because member initialisers run before the constructor
    // body. The instances are process-wide, so a menu booted after this point reads these rows.
    MetaTables() {
        game::AchievementData::ResetInstance(
            std::make_unique<game::AchievementData>(game::TableText{achievements_}));
        game::DailyMissionData::ResetInstance(
            std::make_unique<game::DailyMissionData>(game::TableText{kDailyMissionTable}));
        game::ConvertCenterData::ResetInstance(
            std::make_unique<game::ConvertCenterData>(game::TableText{kConvertTable}));
    }
    // The body runs while achievements_ still exists, so the achievement instance is reset before
    // its text goes. It also clears an exchange table that a test has installed in the meantime,
    // which keeps it from reaching the next test.
    ~MetaTables() {
        game::AchievementData::ResetInstance();
        game::DailyMissionData::ResetInstance();
        game::ConvertCenterData::ResetInstance();
    }
    // The object stands for process-wide state. A copy would reset the tables at its own end while
    // the first object still counted on them.
    MetaTables(const MetaTables&) = delete;
    MetaTables& operator=(const MetaTables&) = delete;

  private:
    std::string achievements_ = AchievementTable();
};

// Shared base of the three box fixtures. Construction does not boot the menu: a test first writes
// the profile it wants and then calls Boot(), so that the boxes load from that state. The tables
// are built after the MenuScene part and destroyed before it.
class MetaBoxes : public menutest::MenuScene {
  protected:
    // The clock is set before a test body can boot the menu, so the stored dates the tests derive
    // from kMoment have a known distance from now. Game frames played afterwards move the time on
    // by a little.
    MetaBoxes() { engine::WallClock::Set(static_cast<double>(menutest::kMoment)); }

    MetaTables tables;

    // Instance is read anew at each call instead of being kept, since it is set only once a menu
    // has booted and changes when a test builds a second world.
    game::MainInterfaceControllor* menu() const { return game::MainInterfaceControllor::Instance; }
    int Coins() { return profile().GetItemNum(Item::Coin); }
    int Jewels() { return profile().GetItemNum(Item::Jewel); }
    // A red dot of the main menu: its text, or "" while it is hidden.
    static std::string Badge(const engine::UILabel* count) {
        // The dot is hidden through the label's parent, and the label may keep an old text
        // meanwhile, so the parent's active flag decides. A missing label also gives "", which
        // means an expected "" does not prove that the label exists.
        return count && count->node()->parent()->activeSelf() ? count->text : "";
    }
    // Opens a box and lets 30 frames pass so that it has come in before a button is pressed. A
    // failed ASSERT leaves this helper and not the calling test, which then runs on with the
    // failure recorded.
    void Open(T box) {
        boxes()->ShowModule(box);
        game.Frames(30);
        ASSERT_EQ(boxes()->curBoxType, box);
    }
    // Presses a button as a touch or the focus would.
    // The name of the button the keyboard focus is on ("" for none).
    static std::string Focused() {
        // Both steps can be missing: no input object may exist yet, and an existing one may have
        // no focused item. Either case gives "" instead of a null access.
        const game::PublicSceneObject* input = game::PublicSceneObject::Existing();
        return input && input->focusPoint.curFocusItem ? input->focusPoint.curFocusItem->node()->name() : "";
    }
    // Goes through the UIButton on the node, so the test exercises the wiring from button to
    // handler as well as the handler. The node must carry that component; a null node fails the
    // assertion and ends the helper.
    static void Click(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::UIButton>()->Click();
    }
};

// Fixture for the achievement chains. Chains are counted from 0 here while the button names count
// from 1, so AchievementGetBtn5 belongs to Chain(4).
class AchievementBox : public MetaBoxes {
  protected:
    // Fresh progress before the menu loads, as a new player has it.
    void FreshProgress() { game::AchievementCheckManager::Instance().Init(); }
    AchievementControllor* box() const { return AchievementControllor::Instance; }
    // The index names the chain and stays valid when the rows are sorted: the place on screen is
    // in the row's order field. Chain(0) is still the coin chain after it has moved to the last
    // place.
    AchievementItem* Chain(int k) const { return box()->itemList[static_cast<size_t>(k)]; }
    // This overload hides the inherited one of the same name, hence the qualified call.
    std::string Badge() const { return MetaBoxes::Badge(menu()->AchievementCountText); }
};

TEST_F(AchievementBox, ACompleteChainIsCappedSortsFirstAndLightsTheBadgeThenItsClaimPaysAndMovesOn) {
    FreshProgress();
    // 100 coins short of the first target of 2000, so a single gain of 500 crosses it and would
    // overshoot to 2400 without the cap.
    profile().SetAchievementCurrentNum(0, 1900.f);
    Boot();
    ASSERT_NE(box(), nullptr);
    ASSERT_EQ(box()->itemList.size(), 12u);
    EXPECT_EQ(Chain(0)->state, AchievementItem::GetState::BeforeGet);
    EXPECT_EQ(Badge(), "");

    profile().AddItemNum(Item::Coin, 500);
    EXPECT_EQ(profile().GetAchievementCurrentNum(0), 2000.f) << "capped at the target, not 2400";
    // The chain is complete but unclaimed. A further gain raises the coin balance and must leave
    // the count at 2000.
    profile().AddItemNum(Item::Coin, 500);
    EXPECT_EQ(profile().GetAchievementCurrentNum(0), 2000.f) << "frozen until claimed";
    EXPECT_EQ(Chain(0)->state, AchievementItem::GetState::NowGet);
    EXPECT_EQ(Chain(0)->order, 0);
    EXPECT_EQ(Chain(0)->ProgressText->text, "2000/2000");
    EXPECT_EQ(Badge(), "1");

    Open(T::Achievement);
    EXPECT_EQ(Focused(), "AchievementGetBtn1") << "the keyboard starts on the row to claim";
    // The balances are read after the two gains of 500, so the differences below hold nothing but
    // the reward of level 1.
    const int coins = Coins(), jewels = Jewels();
    Click(box()->node()->FindDeep("AchievementGetBtn1"));
    EXPECT_EQ(Coins() - coins, 300);
    EXPECT_EQ(Jewels() - jewels, 5);
    // The stored id moves from 1 to 2, the second level of the same chain, whose target is 10000.
    EXPECT_EQ(profile().GetAchievementIds(0), 2);
    // The chain keeps what it counted and goes on from there, the 300 coins of the claim included.
    EXPECT_EQ(profile().GetAchievementCurrentNum(0), 2300.f);
    EXPECT_EQ(Chain(0)->state, AchievementItem::GetState::BeforeGet);
    EXPECT_EQ(Chain(0)->ProgressText->text, "2300/10000");
    EXPECT_EQ(Badge(), "");
}

TEST_F(AchievementBox, ANonCumulativeChainRestartsAfterItsClaimAndIsJudgedAgainAtOnce) {
    FreshProgress();
    // Model numbers carry the hero in the hundreds and its level in the last digit, so 103 is hero
    // 1 at level 3. No menu exists yet, which shows that the count is kept without the achievement
    // box.
    profile().UpdateModelState(103);  // the first hero at level 3
    EXPECT_EQ(profile().GetAchievementCurrentNum(4), 2.f) << "level 3 reported, capped at the target 2";
    Boot();
    ASSERT_EQ(Chain(4)->state, AchievementItem::GetState::NowGet);
    Open(T::Achievement);
    Click(box()->node()->FindDeep("AchievementGetBtn5"));
    // Chain 4 starts at id 13, so its second level is 14.
    EXPECT_EQ(profile().GetAchievementIds(4), 14);
    // Progress restarts from 0 and the cars owned are judged again: the best is at level 3 of 4.
    EXPECT_EQ(profile().GetAchievementCurrentNum(4), 3.f);
    EXPECT_EQ(Chain(4)->state, AchievementItem::GetState::BeforeGet);
    EXPECT_EQ(Chain(4)->ProgressText->text, "3/4");
}

TEST_F(AchievementBox, ClaimingTheThirdLevelFinishesTheChainWhichSortsLast) {
    FreshProgress();
    // Puts the coin chain straight on its last level: id 3 has the target 50000, and a stored
    // count equal to it makes the row claimable at boot.
    profile().SetAchievementIds(0, 3);
    profile().SetAchievementCurrentNum(0, 50000.f);
    Boot();
    ASSERT_EQ(Chain(0)->order, 0);
    Open(T::Achievement);
    const int coins = Coins();
    Click(box()->node()->FindDeep("AchievementGetBtn1"));
    EXPECT_EQ(Coins() - coins, 2000);
    // There is no fourth level for the id to move to, so it stays at 3. The claimed value has now
    // reached 3 too, and the row counts as finished instead of claimable again.
    EXPECT_EQ(profile().GetAchievementAreadyIsGet(0), 3);
    EXPECT_EQ(profile().GetAchievementIds(0), 3);
    EXPECT_EQ(Chain(0)->state, AchievementItem::GetState::AfterGet);
    // Twelve rows have the places 0 to 11, so 11 is the last. The other eleven each move up by
    // one: chain 1 goes to place 0 and chain 11 to place 10.
    EXPECT_EQ(Chain(0)->order, 11);
    EXPECT_TRUE(Chain(0)->goDoneImage->activeSelf());
    EXPECT_FALSE(Chain(0)->goGetButton->activeSelf());
    // A finished chain counts nothing more.
    profile().AddItemNum(Item::Coin, 10);
    // The 10 coins just added, like the 2000 of the claim, leave the finished chain at its last
    // target.
    EXPECT_EQ(profile().GetAchievementCurrentNum(0), 50000.f);
    // The others keep their order: by state, then level, then id.
    for (int k = 1; k < 12; ++k) EXPECT_EQ(Chain(k)->order, k - 1) << k;
}

// The dangerous case for a double press is a chain whose next level is complete as soon as the
// first is claimed: the same button is then valid again at once, and a second press could pay a
// reward the player has not seen.
TEST_F(AchievementBox, AClaimIsCreditedOnceHoweverOftenTheButtonIsPressed) {
    game::QualitySetting::SetOverride(game::DeviceQualityLevel::High);
    FreshProgress();
    // Three heroes: level 1 (two heroes) is done, and level 2 (three) will be as soon as it counts.
    profile().SetModelState({101, 201, 301});
    Boot();
    Open(T::Achievement);
    // The row keeps its button node from one level to the next, so this one pointer serves for the
    // claims of both level 1 and level 2.
    engine::Node* button = box()->node()->FindDeep("AchievementGetBtn4");
    const int coins = Coins();
    Click(button);
    Click(button);  // the same frame
    // A second payment would show up as 1500, the 500 of level 1 plus the 1000 of level 2. The id
    // would then be 12 instead of 11.
    EXPECT_EQ(Coins() - coins, 500);
    EXPECT_EQ(profile().GetAchievementIds(3), 11);
    ASSERT_EQ(Chain(3)->state, AchievementItem::GetState::NowGet) << "the next level is complete already";
    game.Frames(2);  // the row still slides to its place
    // The state already says NowGet, yet the press is ignored while the row moves. The state alone
    // is therefore not enough to accept a claim.
    Click(button);
    EXPECT_EQ(Coins() - coins, 500);
    EXPECT_EQ(profile().GetAchievementIds(3), 11);
    // Once it has arrived, the next level is the player's to claim.
    game.Frames(15);
    Click(button);
    // 500 for two heroes plus 1000 for three. The id goes on to 12, the level that asks for five
    // heroes.
    EXPECT_EQ(Coins() - coins, 500 + 1000);
    EXPECT_EQ(profile().GetAchievementIds(3), 12);
}

// Fixture for the daily missions. Two numberings meet here: the three slots hold mission ids from
// 1 to 6, while progress and claims are stored by mission at index id - 1, whichever slot shows
// it.
class DailyMissionBox : public MetaBoxes {
  protected:
    DailyMissionControllor* box() const { return DailyMissionControllor::Instance; }
    DailyMissionItem* Slot(int i) const { return box()->itemList[static_cast<size_t>(i)]; }
    std::string Badge() const { return MetaBoxes::Badge(menu()->TaskCountText); }
    // The missions as stored today: the slots, progress by mission, claims by mission.
    void StoreToday(const std::vector<int>& slots, const std::vector<int>& nums,
                    const std::vector<int>& states = std::vector<int>(6, 0)) {
        // The three lists and the date belong together. The stamp lies one hour before kMoment,
        // which counts as today only as long as kMoment is at least an hour past local midnight.
        // With an older date the boot would draw a new set and discard these values.
        profile().SetDailyMissionCurMissionId(slots);
        profile().SetDailyMissionCurNum(nums);
        profile().SetDailyMissionState(states);
        profile().SetDailyMissionDateTime(game::DateTimeText::Format(menutest::kMoment - 3600));
    }
    std::vector<int> Slots() { return profile().GetDailMissionCurMissionId(); }
};

// CompareDay takes the current time as an argument, so no menu has to boot. The cases pin down
// calendar days: 400 days back crosses a year boundary, where month and day alone would mislead,
// and month 13, day 40 and hour 99 have the right shape but impossible values.
TEST_F(DailyMissionBox, TheStoredDayAgainstToday) {
    using Day = DailyMissionControllor::Day;
    const std::time_t now = menutest::kMoment;
    struct Case {
        std::string stored;
        Day day;
    };
    for (const Case& c :
         {Case{"", Day::NewDay}, Case{game::DateTimeText::Format(now - 60), Day::Today},
          Case{game::DateTimeText::Format(now - 86400), Day::NewDay},
          Case{game::DateTimeText::Format(now - 400 * 86400), Day::NewDay},
          Case{game::DateTimeText::Format(now + 86400), Day::Future},
          Case{"15/01/2026 10:00", Day::Unreadable}, Case{"2026-13-40 99:00:00", Day::Unreadable}}) {
        EXPECT_EQ(DailyMissionControllor::CompareDay(c.stored, now), c.day) << "\"" << c.stored << "\"";
    }
}

// A plain TEST instead of the fixture, because the decision falls while the menu loads and each
// case needs a world of its own.
TEST(DailyMissionDay, ANewDayDrawsMissionsOneThreeAndFiveWithNothingDoneAndNoOtherDayDoes) {
    struct Case {
        const char* name;
        std::string stored;
        bool newSet;
        const char* logged;
    };
    const std::time_t now = menutest::kMoment;
    for (const Case& c : {Case{"yesterday", game::DateTimeText::Format(now - 86400), true, nullptr},
                          Case{"earlier today", game::DateTimeText::Format(now - 3600), false, nullptr},
                          Case{"not a date", "yesterday-ish", true, "cannot be read"},
                          Case{"tomorrow (the clock was put back)", game::DateTimeText::Format(now + 86400),
                               false, "after today"}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case, with the tables declared after it and so destroyed first. The
        // clock and the profile are prepared before Boot(), since the stored day is judged during
        // loading.
        gametest::GameWorld game;
        MetaTables tables;
        engine::WallClock::Set(static_cast<double>(now));
        game::PlayerData& p = game::PlayerData::Instance();
        // Slots, progress and claims all differ from a fresh draw, so keeping the old set and
        // drawing a new one cannot be confused. Missions 2 and 4 are complete and unclaimed, and
        // mission 6 is claimed.
        p.SetDailyMissionCurMissionId({2, 4, 6});
        p.SetDailyMissionCurNum({30, 30, 3, 3, 3, 3});
        p.SetDailyMissionState({1, 0, 0, 0, 0, 1});
        p.SetDailyMissionDateTime(c.stored);
        // Capturing starts before Boot(), as the messages about a bad date appear during loading.
        engine::LogCapture log;
        game.Boot();
        game.Frames(150);
        DailyMissionControllor* box = DailyMissionControllor::Instance;
        ASSERT_NE(box, nullptr);
        if (c.newSet) {
            EXPECT_EQ(p.GetDailMissionCurMissionId(), (std::vector<int>{1, 3, 5}));
            EXPECT_EQ(p.GetDailyMissionCurNum(), std::vector<int>(6, 0));
            EXPECT_EQ(p.GetDailyMissionState(), std::vector<int>(6, 0));
            // The first ten characters are the date. The time of day is left out because the clock
            // has moved on during the boot.
            EXPECT_EQ(p.GetDailyMissionDateTime().substr(0, 10),
                      game::DateTimeText::Format(now).substr(0, 10));
            // The targets differ from row to row (10, 1 and 1), so just the counted part before
            // the slash is compared.
            for (DailyMissionItem* row : box->itemList) EXPECT_EQ(row->ProgressText->text.substr(0, 2), "0/");
        } else {
            EXPECT_EQ(p.GetDailMissionCurMissionId(), (std::vector<int>{2, 4, 6}));
            EXPECT_EQ(p.GetDailyMissionCurNum()[1], 30);
            // A stamp of tomorrow stays as it was stored. The missions and their claims are kept
            // with it, so putting the clock back gives no new set.
            EXPECT_EQ(p.GetDailyMissionDateTime(), c.stored);
            // Slot 0 shows mission 2 at 30 of 30 and slot 1 mission 4 at 3 of 3. Slot 2 shows
            // mission 6, equally complete but with its claim stored.
            EXPECT_EQ(box->itemList[0]->state, DailyMissionItem::State::CanGet);
            EXPECT_EQ(box->itemList[1]->state, DailyMissionItem::State::CanGet);
            EXPECT_EQ(box->itemList[2]->state, DailyMissionItem::State::HasGot);
        }
        // A null text means that the case makes no demand on the log, not that the log must be
        // empty.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(DailyMissionBox, AClaimPaysAndMovesTheSlotToTheNextMissionOfTheSameKind) {
    // Missions 1, 2 and 5 stand at 10 of 10, 30 of 30 and 1 of 1, which makes the badge 3. Mission
    // 6 already has 1 of its 3 wins although no slot shows it.
    StoreToday({1, 2, 5}, {10, 30, 0, 0, 1, 1});
    Boot();
    EXPECT_EQ(Badge(), "3");
    Open(T::DailyMission);
    EXPECT_EQ(Focused(), "DailyMissionGetBtn1") << "the keyboard starts on the first row to claim";
    const int coins = Coins(), jewels = Jewels();
    Click(Slot(0)->goGetButton);
    EXPECT_EQ(Coins() - coins, 300);
    // Mission 2 counts props too: the slot shows it with the ten props already used.
    EXPECT_EQ(Slots(), (std::vector<int>{2, 2, 5}));
    EXPECT_EQ(Slot(0)->missionId, 2);
    EXPECT_EQ(Slot(0)->DesText->text, "Use 30 props in races");
    // Index 0 is mission 1. Its claim stays recorded by mission even though the slot has moved on
    // to mission 2.
    EXPECT_EQ(profile().GetDailyMissionState()[0], 1);

    // Mission 2's follower counts endless runs: the slot keeps mission 2, claimed.
    game.Frames(15);
    Click(Slot(1)->goGetButton);
    EXPECT_EQ(Jewels() - jewels, 5);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 2, 5}));
    EXPECT_EQ(Slot(1)->state, DailyMissionItem::State::HasGot);
    EXPECT_TRUE(Slot(1)->goDoneImage->activeSelf());
    // Claims are stored by mission and not by slot, so one claim settles both rows and the 5
    // jewels are paid a single time.
    EXPECT_EQ(Slot(0)->state, DailyMissionItem::State::HasGot) << "both slots show the claimed mission 2";

    Click(Slot(2)->goGetButton);
    EXPECT_EQ(Coins() - coins, 300 + 400);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 2, 6}));
    // Mission 6 also counts won level races, so the slot moves on and shows the win that was
    // counted before it appeared.
    EXPECT_EQ(Slot(2)->ProgressText->text, "1/3");
    EXPECT_EQ(Badge(), "");
}

TEST_F(DailyMissionBox, AClaimIsCreditedOnceHoweverOftenTheButtonIsPressed) {
    game::QualitySetting::SetOverride(game::DeviceQualityLevel::High);
    // Missions 1 and 2 are both done: a claim of 1 brings 2, ready to claim, into the slot.
    StoreToday({1, 3, 5}, {30, 30, 0, 0, 0, 0});
    Boot();
    Open(T::DailyMission);
    engine::Node* button = Slot(0)->goGetButton;
    const int coins = Coins(), jewels = Jewels();
    Click(button);
    // Mission 2 is complete and now in the slot, so an accepted second press would pay its 5
    // jewels. The unchanged jewel count rules that out.
    Click(button);  // the same frame
    EXPECT_EQ(Coins() - coins, 300);
    EXPECT_EQ(Jewels(), jewels);
    ASSERT_EQ(Slot(0)->missionId, 2);
    ASSERT_EQ(Slot(0)->state, DailyMissionItem::State::CanGet);
    game.Frames(2);  // the row still turns over
    Click(button);
    EXPECT_EQ(Jewels(), jewels);
    game.Frames(15);
    Click(button);
    EXPECT_EQ(Jewels() - jewels, 5);
    EXPECT_EQ(Coins() - coins, 300);
}

TEST_F(DailyMissionBox, ThePropsUsedRaiseEveryPropMissionAndTheBadgeFollows) {
    StoreToday({1, 3, 5}, std::vector<int>(6, 0));
    Boot();
    EXPECT_EQ(Badge(), "");
    game::DailyMissionCheckManager::Instance().Check(game::DailyMissionType::UseProp, 10);
    // Mission 2 is in no slot and still rises to 10. This is why a later claim of mission 1 brings
    // its follower in with progress. The badge stays at 1, as mission 2 needs 30.
    EXPECT_EQ(profile().GetDailyMissionCurNum(), (std::vector<int>{10, 10, 0, 0, 0, 0}));
    EXPECT_EQ(Badge(), "1");
    EXPECT_EQ(Slot(0)->state, DailyMissionItem::State::CanGet);
}

TEST_F(DailyMissionBox, TheBoxStopsListeningToTheProfileWhenItsSceneIsGone) {
    game::PlayerData& p = profile();
    // Other objects may listen to the same event, so the test compares with the count before the
    // boot instead of expecting 0 and 1.
    const size_t before = p.DailyMissionStateChangeEvent.Count();
    Boot();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(p.DailyMissionStateChangeEvent.Count(), before + 1);
    // Destroys the menu scene while the profile lives on. The box has to remove its handler at
    // this point, or the event would keep a call into a destroyed object.
    game.world.reset();
    EXPECT_EQ(p.DailyMissionStateChangeEvent.Count(), before);
    // The race reports progress after the menu scene is gone (under the sanitizers a call into the
    // destroyed box would be caught here).
    p.SetDailyMissionState(std::vector<int>(6, 0));
    game::DailyMissionCheckManager::Instance().Check(game::DailyMissionType::LevelModel, 1);
    EXPECT_EQ(p.GetDailyMissionCurNum()[4], 1);
}

class ConvertCenter : public MetaBoxes {
  protected:
    // Finds a row by its table id, which starts at 1 and is part of the node name. The menu must
    // have booted; an id without a row gives null.
    ConvertItem* Row(int id) const {
        engine::Node* n =
            game::ConvertCenterControllor::Instance->ItemContainer->Find("ConvertItem" + std::to_string(id));
        return n ? n->GetComponent<ConvertItem>() : nullptr;
    }
    std::string Badge() const { return MetaBoxes::Badge(menu()->ConvertCountText); }
};

TEST_F(ConvertCenter, NineOfTenApplesShowTheBarAtNineTenthsTheHintAndNoButton) {
    // Set before Boot(), so the row has to work out its bar, hint and button while loading and not
    // after a change of the profile.
    profile().SetItemNum(Item::Apple, 9);
    Boot();
    ConvertItem* row = Row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FruitCountText->text, "9/10");
    EXPECT_FLOAT_EQ(row->progress->fillAmount, 0.9f);
    EXPECT_FALSE(row->convertFlag);
    EXPECT_FALSE(row->goConvertButton->activeSelf());
    EXPECT_TRUE(row->TipText->node()->activeSelf());
    EXPECT_EQ(row->TipText->text, "Collect 1 more");
    EXPECT_EQ(Badge(), "");
}

TEST_F(ConvertCenter, TwentyFiveApplesConvertOnceToLeaveFifteenAndTheRowStillCounts) {
    profile().SetItemNum(Item::Apple, 25);
    profile().SetItemNum(Item::Grape, 8);
    Boot();
    // The badge counts rows that can be converted, not possible conversions: 25 apples would do
    // for two, yet row 1 counts once, and row 4 with 8 of 8 grapes makes it 2.
    EXPECT_EQ(Badge(), "2");
    Open(T::ConvertCenter);
    // The starting stock is not assumed to be zero, so the result is checked against this reading.
    const int speedUps = profile().GetItemNum(Item::SpeedUp);
    Click(game::ConvertCenterControllor::Instance->node()->FindDeep("ConvertBtn1"));
    EXPECT_EQ(profile().GetItemNum(Item::Apple), 15);
    EXPECT_EQ(profile().GetItemNum(Item::SpeedUp), speedUps + 1);
    EXPECT_EQ(Row(1)->CountText->text, "x" + std::to_string(speedUps + 1));
    // One press takes the 10 apples of a single conversion. The 15 left still cover another, so
    // the row keeps its button and its place in the badge.
    EXPECT_EQ(Row(1)->FruitCountText->text, "15/10");
    EXPECT_TRUE(Row(1)->convertFlag);
    EXPECT_EQ(Badge(), "2");
    const int strength = profile().GetItemNum(Item::Strength);
    Click(game::ConvertCenterControllor::Instance->node()->FindDeep("ConvertBtn4"));
    EXPECT_EQ(profile().GetItemNum(Item::Grape), 0);
    EXPECT_EQ(profile().GetItemNum(Item::Strength), strength + 1);
    EXPECT_FALSE(Row(4)->goConvertButton->activeSelf());
    EXPECT_EQ(Badge(), "1");
}

TEST_F(ConvertCenter, ARowAskingForNoFruitIsNeverConvertibleAndSaysSo) {
    // Row 1 asks for 0 apples. A bare comparison of stock with need would call that satisfied, and
    // a fraction of stock over need would divide by zero.
    const std::string table =
        "Id,TargetItemType,ItemType,TargetName,TargetIcon,MaterialName,MaterialIcon,MaterialCount\r\n"
        "1,Jewel,Apple,Jewel,jewel_icon,Apple,apple_icon,0\r\n"
        "2,SpeedUp,Pear,Speed-up,speedup_icon,Pear,pear_icon,10\r\n";
    // Replaces the fixture's exchange table and has to come before Boot(), because the rows are
    // built from the table while the menu loads.
    game::ConvertCenterData::ResetInstance(std::make_unique<game::ConvertCenterData>(game::TableText{table}));
    profile().SetItemNum(Item::Apple, 50);
    engine::LogCapture log;
    Boot();
    ConvertItem* row = Row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(log.Contains("ConvertCenter: row 1 asks for no fruit; it cannot be converted"));
    EXPECT_FALSE(row->convertFlag);
    EXPECT_FALSE(row->goConvertButton->activeSelf());
    EXPECT_EQ(row->TipText->text, "Not on offer");
    EXPECT_EQ(Badge(), "");
    const int jewels = Jewels();
    // The button is hidden, so the handler is called directly. It must refuse on its own and leave
    // both apples and jewels as they were.
    row->ConvertOnClick();
    EXPECT_EQ(profile().GetItemNum(Item::Apple), 50);
    EXPECT_EQ(Jewels(), jewels);
}

}  // namespace

namespace {

TEST_F(ConvertCenter, SixRowsScrollSidewaysAndFourOrFewerStayPut) {
    Boot();
    Open(T::ConvertCenter);
    const engine::UIScrollView* scroll = game::ConvertCenterControllor::Instance->scroll;
    ASSERT_NE(scroll, nullptr);
    // The two ends of the offset range differ when the content is wider than the view, so there is
    // a distance to scroll.
    EXPECT_LT(scroll->OffsetLimits().min.x, scroll->OffsetLimits().max.x) << "six rows, four in view";
    // The same box over a table of four rows.
    const std::string four =
        "Id,TargetItemType,ItemType,TargetName,TargetIcon,MaterialName,MaterialIcon,MaterialCount\r\n"
        "1,SpeedUp,Apple,Speed-up,speedup_icon,Apple,apple_icon,10\r\n"
        "2,ProtectShield,Pear,Shield,shield_icon,Pear,pear_icon,10\r\n"
        "3,FlyBomb,Banana,Air strike,flybomb_icon,Banana,banana_icon,10\r\n"
        "4,Strength,Grape,Strength,strength_icon,Grapes,grape_icon,8\r\n";
    game::ConvertCenterData::ResetInstance(std::make_unique<game::ConvertCenterData>(game::TableText{four}));
    // The old world goes before the new one is made, so two menu scenes do not exist side by side.
    // A new world knows no scenes, hence the registration before Boot().
    game.world.reset();
    game.world = std::make_unique<engine::World>();
    game::UISceneBuilder::RegisterScenes(*game.world);
    game.Boot();
    game.Frames(150);
    ASSERT_NE(game::ConvertCenterControllor::Instance, nullptr);
    // Confirms that the second menu was built from the four-row table; otherwise the check of the
    // limits below would say nothing about it.
    EXPECT_EQ(game::ConvertCenterControllor::Instance->itemCount, 4);
    Open(T::ConvertCenter);
    const engine::UIScrollView* small = game::ConvertCenterControllor::Instance->scroll;
    // With both ends equal the row of items has nowhere to move.
    EXPECT_EQ(small->OffsetLimits().min.x, small->OffsetLimits().max.x);
}

}  // namespace
