// Hero prices: the affordable-upgrade counter of the red dots, the shared unlock-or-upgrade
// operation (every currency checked, never past the top level), the summon box's price, and
// stored hero levels that only rise.

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/menu/KestranZhaohuanControllor.h"
#include "game/menu/ToolController.h"
#include "game/profile/IDTool.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::PlayerData;
using game::ToolController;
using menutest::HeroRows;
using Result = ToolController::UpgradeResult;

constexpr auto kCoin = PlayerData::ItemType::Coin;
constexpr auto kJewel = PlayerData::ItemType::Jewel;
constexpr auto kStrength = PlayerData::ItemType::Strength;

// Fixture with three heroes whose prices differ by currency and by top level. The bases are
// constructed before table_ and destroyed after it, so the table comes into a world that already
// exists and goes before that world does.
class HeroPriceTest : public ::testing::Test, public menutest::MenuState {
  protected:
    // Price k, counted from zero, is what it costs to leave level k: index 0 unlocks the hero at
    // level 1, index 1 pays for level 2. Orvane's 101 therefore costs 300 coins to raise and 104
    // costs 900. Tovik has five prices but a top level of 3, so his last two must stay out of
    // reach.
    HeroPriceTest()
        : table_({HeroRows(1, "Orvane", {"Coin:0", "Coin:300", "Coin:400", "Coin:500", "Coin:900"}),
                  HeroRows(2, "Belmar", {"Jewel:20", "Coin:100", "Jewel:5", "Coin:100", "Coin:100"}),
                  HeroRows(3, "Tovik", {"Strength:2", "Strength:1", "Coin:10", "Coin:10", "Coin:10"}, 3)}) {}
    // Writes all three currencies on each call, so nothing left from an earlier case or step can
    // pay for the next. Leaving out strength sets it to zero.
    void Balances(int coins, int jewels, int strength = 0) {
        Profile().SetItemNum(kCoin, coins);
        Profile().SetItemNum(kJewel, jewels);
        Profile().SetItemNum(kStrength, strength);
    }
    std::vector<int> Owned() { return Profile().GetModelState(); }

  private:
    // No test reads this by name. Being a member ties its lifetime to the fixture, so it lasts
    // through the whole test body.
    menutest::HeroTable table_;
};

// An id packs hero and level as type * 100 + level, so 305 is hero 3 at level 5. Level 0, as in
// 200, stands for a hero not unlocked yet.
TEST_F(HeroPriceTest, IdsAreTypeTimesAHundredPlusLevel) {
    EXPECT_EQ(game::IDTool::GetModelType(305), 3);
    EXPECT_EQ(game::IDTool::GetModelLevel(305), 5);
    EXPECT_EQ(game::IDTool::GetModelLevel(200), 0);
    EXPECT_EQ(game::IDTool::MakeModelId(4, 2), 402);
}

// The count walks up level by level, taking each price from what the earlier ones left. For 201
// with 250 coins and 5 jewels it pays 100 coins, 5 jewels and 100 coins, then stops at 3 because
// the 50 coins left do not cover the last 100.
TEST_F(HeroPriceTest, TheRedDotCountsTheNextUpgradesTheBalancesPayFor) {
    struct Case {
        int id, coins, jewels, strength, expect;
    } cases[] = {
        {101, 1000, 0, 0, 2},   // 300 + 400 paid, 500 not
        {101, 1200, 0, 0, 3},   // 300 + 400 + 500
        {101, 299, 0, 0, 0},    //
        {104, 5000, 0, 0, 1},   // only 105 is left
        {105, 99999, 0, 0, 0},  // at the top level
        {200, 0, 19, 0, 0},     // unlock for 20 jewels
        {200, 0, 20, 0, 1},     //
        {201, 250, 4, 0, 1},    // 100 coins, then 5 jewels stops it
        {201, 250, 5, 0, 3},    // each level in its own currency: 100 c, 5 j, 100 c
        {300, 0, 0, 2, 1},      // an unlock priced in strength
        {301, 0, 0, 0, 0},      // a level priced in strength the player lacks stops the count
        {301, 100, 0, 1, 2},    // top level 3: 1 strength, then 10 coins
    };
    for (const Case& c : cases) {
        Balances(c.coins, c.jewels, c.strength);
        EXPECT_EQ(ToolController::GetTipCounnt(c.id), c.expect) << c.id << " " << c.coins << " " << c.jewels;
    }
}

// The new id replaces the old one in the owned list instead of being added beside it, and it also
// comes back through the optional second argument. Coins go 1000, 700, 300 as the 300 and 400
// prices are paid.
TEST_F(HeroPriceTest, UpgradingPaysTheNextLevelsPriceAndStoresIt) {
    Balances(1000, 0);
    Profile().SetModelState({101});
    int stored = 0;
    EXPECT_EQ(ToolController::UpgradeModelEvent(101, &stored), Result::Upgraded);
    EXPECT_EQ(stored, 102);
    EXPECT_EQ(Item(kCoin), 700);
    EXPECT_EQ(Owned(), std::vector<int>({102}));
    EXPECT_EQ(ToolController::UpgradeModelEvent(102, &stored), Result::Upgraded);
    EXPECT_EQ(Item(kCoin), 300);
    EXPECT_EQ(Owned(), std::vector<int>({103}));
}

TEST_F(HeroPriceTest, TheSelectedHeroRacesAtItsNewLevel) {
    Balances(100000, 100000);
    Profile().SetModelState({101, 201});
    Profile().SetSelectedModel(101);
    ToolController::UpgradeModelEvent(101);
    EXPECT_EQ(Profile().GetSelectedModel(), 102);
    // Another hero's upgrade, or a loaned level, leaves the choice alone.
    ToolController::UpgradeModelEvent(201);
    EXPECT_EQ(Profile().GetSelectedModel(), 102);
    // 105 is the same hero as the one upgraded next, but at a level the player does not own. The
    // selection follows an upgrade when the whole id matches; comparing the hero type alone would
    // pull the choice down from 105 to 103.
    Profile().SetSelectedModel(105);
    ToolController::UpgradeModelEvent(102);
    EXPECT_EQ(Profile().GetSelectedModel(), 105);
}

TEST_F(HeroPriceTest, AnUnaffordablePriceInAnyCurrencyChangesNothing) {
    // A jewel price with coins to spare, and a strength price with coins and jewels to spare.
    Balances(100000, 0, 0);
    // Each hero stands right before a price in a different currency: 202 needs 5 jewels and 301
    // needs 1 strength. A check that looked at coins alone would let both through.
    Profile().SetModelState({101, 202, 301});
    EXPECT_EQ(ToolController::UpgradeModelEvent(202), Result::CannotAfford);
    Balances(100000, 100000, 0);
    EXPECT_EQ(ToolController::UpgradeModelEvent(301), Result::CannotAfford);
    EXPECT_EQ(Item(kCoin), 100000);
    EXPECT_EQ(Item(kJewel), 100000);
    EXPECT_EQ(Owned(), std::vector<int>({101, 202, 301}));
    // With the strength the level costs, it is paid in strength.
    Balances(0, 0, 1);
    EXPECT_EQ(ToolController::UpgradeModelEvent(301), Result::Upgraded);
    EXPECT_EQ(Item(kStrength), 0);
    EXPECT_EQ(Owned(), std::vector<int>({101, 202, 302}));
}

// Balances are ample, so the refusal can come from the level alone. 303 is the sharper case: the
// table still has a 10 coin price after it, yet the hero's own top level of 3 ends the climb.
TEST_F(HeroPriceTest, NothingGoesPastTheTopLevel) {
    Balances(100000, 100000, 100);
    Profile().SetModelState({105, 303});
    EXPECT_EQ(ToolController::UpgradeModelEvent(105), Result::AtMaxLevel);
    EXPECT_EQ(ToolController::UpgradeModelEvent(303), Result::AtMaxLevel);
    EXPECT_EQ(Item(kCoin), 100000);
    EXPECT_EQ(Owned(), std::vector<int>({105, 303}));
}

// 901 asks for hero 9, which has no row, and 1 decodes to hero 0 at level 1. Both are refused
// before any coins are taken.
TEST_F(HeroPriceTest, AHeroTheTableDoesNotOfferIsRefused) {
    Balances(100000, 100000);
    EXPECT_EQ(ToolController::UpgradeModelEvent(901), Result::NoHero);
    EXPECT_EQ(ToolController::UpgradeModelEvent(1), Result::NoHero);
    EXPECT_EQ(Item(kCoin), 100000);
}

TEST_F(HeroPriceTest, StoredLevelsOnlyRise) {
    Profile().SetModelState({103, 201});
    int events = 0;
    Profile().UpdateModelChangeEvent.Add([&](int) { ++events; });
    // These three must be dropped without an event: 102 is below the stored 103, 200 is below the
    // stored 201, and 7 decodes to hero 0.
    Profile().UpdateModelState(102);
    Profile().UpdateModelState(200);
    Profile().UpdateModelState(7);
    EXPECT_EQ(Owned(), std::vector<int>({103, 201}));
    EXPECT_EQ(events, 0);
    // 104 raises a stored hero in place, while 301 belongs to a hero not stored yet and is
    // appended. Each change fires the event once, hence two.
    Profile().UpdateModelState(104);
    Profile().UpdateModelState(301);
    EXPECT_EQ(Owned(), std::vector<int>({104, 201, 301}));
    EXPECT_EQ(events, 2);
}

// Fixture for the summon box, which needs the booted menu scene as well as the price table. Tovik
// gets no explicit top level here, since these tests go no further than his unlock.
class SummonTest : public ::testing::Test, public menutest::SceneWorld {
  protected:
    SummonTest()
        : table_({HeroRows(1, "Orvane", {"Coin:0", "Coin:300", "Coin:400", "Coin:500", "Coin:900"}),
                  HeroRows(2, "Belmar", {"Jewel:20", "Coin:100", "Jewel:5", "Coin:100", "Coin:100"}),
                  HeroRows(3, "Tovik", {"Strength:2", "Strength:1", "Coin:10", "Coin:10", "Coin:10"})}) {}
    // Reads the static instance afresh on each call, so tests boot the menu first and assert that
    // it is not null before using it.
    game::KestranZhaohuanControllor* Box() { return game::KestranZhaohuanControllor::Instance; }

  private:
    menutest::HeroTable table_;
};

TEST_F(SummonTest, TheBoxNamesTheHeroAndItsPrice) {
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    // The box is given the level 0 id, so it shows the unlock price, Jewel:20. The currency
    // appears as the icon and the label holds the bare number.
    Box()->InitData(200);
    EXPECT_EQ(Box()->textInfo->text, "Call Belmar");
    EXPECT_EQ(Box()->textCostPrice->text, "20");
    EXPECT_EQ(Box()->imageCostType->spriteName, "jewel_icon");
    EXPECT_EQ(Box()->modelId, 200);
}

TEST_F(SummonTest, APriceInAnotherCurrencyIsPaidInItAndNeverFree) {
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    Profile().SetModelState({101});
    Profile().SetItemNum(PlayerData::ItemType::Coin, 5000);
    Profile().SetItemNum(PlayerData::ItemType::Jewel, 5000);
    // One strength is one short of the price of 2, while coins and jewels are plentiful. A box
    // that fell back on another currency, or took an unhandled one as free, would unlock the hero
    // here.
    Profile().SetItemNum(PlayerData::ItemType::Strength, 1);
    game::UIManager::Instance->ShowModule(game::UISceneModuleType::KestranZhaohuan);
    Frames(15);
    Box()->InitData(300);
    EXPECT_EQ(Box()->ZhaohuanButtonOnClick(), game::KestranZhaohuanControllor::SummonResult::CannotAfford);
    EXPECT_EQ(Profile().GetModelState(), std::vector<int>({101}));
    EXPECT_EQ(Item(PlayerData::ItemType::Coin), 5000);
    Profile().SetItemNum(PlayerData::ItemType::Strength, 2);
    EXPECT_EQ(Box()->ZhaohuanButtonOnClick(), game::KestranZhaohuanControllor::SummonResult::Unlocked);
    // Summoning 300 stores 301, because unlocking moves the hero from level 0 to level 1.
    EXPECT_EQ(Profile().GetModelState(), std::vector<int>({101, 301}));
    EXPECT_EQ(Item(PlayerData::ItemType::Strength), 0);
    EXPECT_EQ(Item(PlayerData::ItemType::Coin), 5000);
    // A second press (the hero is owned now) takes nothing.
    EXPECT_EQ(Box()->ZhaohuanButtonOnClick(), game::KestranZhaohuanControllor::SummonResult::AlreadyOwned);
    EXPECT_EQ(Profile().GetModelState(), std::vector<int>({101, 301}));
}

}  // namespace
