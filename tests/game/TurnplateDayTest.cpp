#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "game/data/TurnplateData.h"
#include "game/profile/PlayerData.h"

// The real game spinning the lucky wheel through a day as a player would: three spins with the
// waits between them, a press refused once the day's spins are used, and the first spin of the
// next day after midnight. Every prize is credited once.

namespace {

using Item = game::PlayerData::ItemType;

class TurnplateDayTest : public gametest::ProgramTest {
  protected:
    TurnplateDayTest() : ProgramTest("mr-wheelday-") {}
};

// The prize the wheel and its box confirm: wheel (Get), back on the wheel.
constexpr const char* kPrize = R"(+0    wait top TurnplateAward
+0    wait button TurnplateAwardSureBtn
+0.3  tap button TurnplateAwardSureBtn
+0    wait top Turnplate
)";

TEST_F(TurnplateDayTest, ThreeSpinsWithTheirWaitsNoneMoreThatDayAndTheNextDaysFirstAfterMidnight) {
    const std::string script = Write("day.script", std::string(R"(# 23:35 on the clock
0     wait button MainInterfaceStartGameGuideBtn  # a new player's first tutorial step, taken
+0.3  tap button MainInterfaceStartGameGuideBtn
+0    wait top LevelInfo
+0.5  tap key Escape
+0    wait top LevelSelect
+0.5  tap key Escape
+0    wait top MainInterface
+0    wait button TurnplateButton
+0.5  tap button TurnplateButton
+0    wait top Turnplate
+0    wait button TurnplateStartBtn
+0.5  tap button TurnplateStartBtn    # the first spin of the day is ready at once
)") + kPrize + R"(+300  tap button TurnplateStartBtn    # five minutes later, the second
)" + kPrize + R"(+900  tap button TurnplateStartBtn    # a quarter of an hour later, the third
)" + kPrize + R"(+2    tap button TurnplateStartBtn    # no more today: only the hint
+9    tap button TurnplateCloseBtn
+0    wait top MainInterface
+300  tap button TurnplateButton      # past midnight: a new day's spins
+0    wait top Turnplate
+0    wait button TurnplateStartBtn
+0.5  tap button TurnplateStartBtn
)" + kPrize + "+0.5  quit\n");
    const std::string data = (dir / "profile").string();
    gametest::ProgramRun run =
        gametest::RunProgram({"--headless", "--dev", "--seed", "5", "--script", script, "--data-dir", data,
                              "--now", "2027-01-02T23:35:00", "--max-seconds", "2400"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::string log = run.out + run.err;

    // The sectors drawn, one line per spin.
    std::vector<int> sectors;
    const std::string drawn = "AwardId (0 - 7) : ";
    for (size_t at = log.find(drawn); at != std::string::npos; at = log.find(drawn, at + 1))
        sectors.push_back(log[at + drawn.size()] - '0');
    ASSERT_EQ(sectors.size(), 4u) << log;
    EXPECT_NE(log.find("coinCount: No turn today"), std::string::npos);

    // What a fresh profile holds, and what the four prizes add to it.
    std::map<Item, int> start;
    const std::vector<Item> items = {Item::Coin,          Item::Jewel,    Item::SpeedUp,
                                     Item::ProtectShield, Item::Strength, Item::FlyBomb};
    {
        game::PlayerData& fresh = gametest::LoadProfileFrom((dir / "fresh").string());
        for (Item i : items) start[i] = fresh.GetItemNum(i);
        start[Item::Score] = fresh.GetItemNum(Item::Score);
    }
    std::map<Item, int> expected = start;
    const game::TurnplateData& prizes = game::TurnplateData::Instance();
    for (int s : sectors) {
        Item item = Item::Coin;
        ASSERT_TRUE(game::PlayerData::ParseItemType(prizes.GetItemType(s), &item));
        expected[item] += prizes.GetAwardCount(s);
    }
    game::PlayerData& profile = gametest::LoadProfileFrom(data);
    for (Item i : items) EXPECT_EQ(profile.GetItemNum(i), expected[i]) << game::PlayerData::ItemTypeName(i);
    // Each spin takes its price, whatever the balance.
    EXPECT_EQ(profile.GetItemNum(Item::Score), start[Item::Score] - 4 * 20000);
    // The new day has had one spin.
    EXPECT_EQ(profile.GetUseTurnplateTime(), 1);
    EXPECT_EQ(profile.GetLastTurnplateDate().substr(0, 10), "2027-01-03");
}

}  // namespace
