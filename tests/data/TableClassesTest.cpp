// The table classes' computed getters over small tables given as text.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "game/data/ConvertCenterData.h"
#include "game/data/GameLevelData.h"
#include "game/data/GuideTextData.h"
#include "game/data/ItemGroupData.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/RewardData.h"
#include "game/data/RoadData.h"
#include "game/data/TurnplateData.h"
#include "game/data/WuJingConfigData.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"

namespace game {
namespace {

// 25 model rows (types 1 … 5, levels 1 … 5): RunSpeed = id, IsUse only on 101, 201 and 401.
std::string ModelTable() {
    std::string text = "Id,RunSpeed,Acceleration,ShapeTime,MaxLevel,IsUse,UpgradeCostType,UpgradeCost\r\n";
    for (int type = 1; type <= 5; ++type) {
        for (int level = 1; level <= 5; ++level) {
            // The id is the type times 100 plus the level, so type 3 at level 2 gives 302.
            int id = game::IDTool::MakeModelId(type, level);
            bool use = level == 1 && (type == 1 || type == 2 || type == 4);
            // Speed and acceleration are derived from the id, so a getter's result shows which row
            // it read. Row 302 becomes 302,302,302.5,2,5,False,Coin,200; only level 5 costs Jewel.
            text += std::to_string(id) + "," + std::to_string(id) + "," + std::to_string(id) + ".5," +
                    std::to_string(level) + ",5," + (use ? "True" : "False") + "," +
                    (level == 5 ? "Jewel" : "Coin") + "," + std::to_string(level * 100) + "\r\n";
        }
    }
    return text;
}

// An id ending in 00 has no row of its own and is read as level 1: 300 gives the speed of row 301,
// and 200 the cost of row 201, which is 100.
TEST(ModelData, LevelZeroIdsReadLevelOne) {
    ModelData m(TableText{ModelTable()});
    EXPECT_FLOAT_EQ(m.GetRunSpeed(300), 301.f);
    EXPECT_EQ(m.GetUpgradeCost(200), 100);
    EXPECT_EQ(m.GetZhaohuanCost(400), 100);
    EXPECT_EQ(m.GetZhaohuanCostType(500), PlayerData::ItemType::Coin);
    EXPECT_EQ(m.GetUpgradeCostType(505), PlayerData::ItemType::Jewel);
}

// The speeds expected from the next level's row and from the top level's row for one id.
struct NextCase {
    int id;
    float next;
    float max;
};

class ModelNext : public ::testing::TestWithParam<NextCase> {};

TEST_P(ModelNext, NextAndMaxRows) {
    ModelData m(TableText{ModelTable()});
    const NextCase& c = GetParam();
    EXPECT_FLOAT_EQ(m.GetNextRunSpeed(c.id), c.next) << c.id;
    // Acceleration is the speed plus 0.5 in this table, so one expected number serves both
    // getters.
    EXPECT_FLOAT_EQ(m.GetNextAcceleration(c.id), c.next + 0.5f) << c.id;
    EXPECT_FLOAT_EQ(m.GetMaxRunSpeed(c.id), c.max) << c.id;
}

// 302 goes on to 303. 305 is already at the top and stays there. 300 counts as level 1, so its
// next row is 302 and not 301.
INSTANTIATE_TEST_SUITE_P(Ids, ModelNext,
                         ::testing::Values(NextCase{302, 303.f, 305.f}, NextCase{305, 305.f, 305.f},
                                           NextCase{300, 302.f, 305.f}, NextCase{101, 102.f, 105.f}));

TEST(ModelData, CountsTypesInUse) {
    ModelData m(TableText{ModelTable()});
    // Types 1, 2 and 4 are marked on their level 1 rows, which gives 3.
    EXPECT_EQ(m.GetUseModelDataCount(), 3);
    // The count does not follow from the True marks alone: both rows of this short table carry
    // one, and the result is still 0.
    ModelData few(TableText{"Id,IsUse\r\n101,True\r\n102,True\r\n"});
    EXPECT_EQ(few.GetUseModelDataCount(), 0);
}

TEST(ModelData, BadCurrencyFallsBackToCoinWithALine) {
    ModelData m(TableText{"Id,UpgradeCostType\r\n101,Gold\r\n"});
    // The capture starts before the getter is called, because the cell is judged when it is read
    // and the line is logged then.
    engine::LogCapture log;
    EXPECT_EQ(m.GetUpgradeCostType(101), PlayerData::ItemType::Coin);
    EXPECT_TRUE(log.Contains("Data/ModelData: column UpgradeCostType, row 101 holds 'Gold'"));
}

struct JewelCase {
    float distance;
    int jewels;
};

class EndlessJewels : public ::testing::TestWithParam<JewelCase> {};

// The single row pairs the distances 500, 1000 and 2000 with the counts 5, 10 and 20 by position.
TEST_P(EndlessJewels, LastThresholdBelowTheDistance) {
    WuJingConfigData c(TableText{"Id,IDList,RewardDis,RewardJewelCount\r\n1,1|2,500|1000|2000,5|10|20\r\n"});
    EXPECT_EQ(c.GetJewelCountByDistance(GetParam().distance), GetParam().jewels) << GetParam().distance;
}

// 1500 has passed 500 and 1000 but not 2000, so it earns 10. A distance below the first threshold,
// such as 300, still earns the first count of 5.
INSTANTIATE_TEST_SUITE_P(Distances, EndlessJewels,
                         ::testing::Values(JewelCase{300.f, 5}, JewelCase{500.f, 5}, JewelCase{800.f, 5},
                                           JewelCase{1500.f, 10}, JewelCase{2500.f, 20}));

TEST(WuJingConfigData, NoCountsGiveNoJewels) {
    // The distances are there but the cell of counts is empty, so there is nothing to pair them
    // with and the answer is 0.
    WuJingConfigData c(TableText{"Id,IDList,RewardDis,RewardJewelCount\r\n1,1|2,500|1000,\r\n"});
    EXPECT_EQ(c.GetJewelCountByDistance(900.f), 0);
}

TEST(LevelData, StarAwardJoinsRewardNameItemIconAndCount) {
    // ItemType may be a member's name or its number: the 2 in row 7 comes out as Jewel.
    RewardData rewards(
        TableText{"Id,Name,ItemType,IconName\r\n3,Gold,Coin,coin_icon\r\n7,Gem,2,jewel_icon\r\n"});
    LevelData levels(TableText{"Id,LevelAward1Star,LevelAward2Star,AheadDis\r\n1,3=50,3=100|7=1,90\r\n"});
    EXPECT_EQ(levels.GetLevelAwardStarStr(1, 1, rewards), "Gold=Coin=coin_icon=50");
    // The cell 3=100|7=1 lists reward ids with their counts. Each id is replaced by the reward's
    // name, item and icon, and the order and the | between entries are kept.
    EXPECT_EQ(levels.GetLevelAwardStarStr(2, 1, rewards), "Gold=Coin=coin_icon=100|Gem=Jewel=jewel_icon=1");
    EXPECT_FLOAT_EQ(levels.GetAheadDis(1), 90.f);
    engine::LogCapture log;
    // The table has no column for this value, so the getter answers with its default of 150.
    EXPECT_FLOAT_EQ(levels.GetLastDis(1), 150.f);
    // There is no column for three stars either; the result is an empty text.
    EXPECT_EQ(levels.GetLevelAwardStarStr(3, 1, rewards), "");
}

TEST(GameLevelData, RuleAndListsParse) {
    // Row 2 writes its rule as the number 2, which is Weedout, and has a road id that is not a
    // number. Row 3 names a rule that does not exist.
    GameLevelData g(
        TableText{"Id,Content,GameLevelModel,OpponentList,RoadPointID\r\n"
                  "1,3|7|9,Weedout,201|301,4\r\n2,1|2,2,201,x\r\n3,1|2,Sprint,201,1\r\n"});
    EXPECT_EQ(g.GetGroupIDList(1), (std::vector<std::string>{"3", "7", "9"}));
    EXPECT_EQ(g.GetGameLevelModel(1), GameLevelModel::Weedout);
    EXPECT_EQ(g.GetGameLevelModel(2), GameLevelModel::Weedout);
    EXPECT_EQ(g.GetOpponentList(1), (std::vector<int>{201, 301}));
    EXPECT_EQ(g.GetRoadPointIDValue(1), 4);
    GameLevelModel rule = GameLevelModel::LimitTime;
    engine::LogCapture log;
    // The two getters treat a bad rule differently: this one returns false, while the plain one
    // below falls back to Rank. A caller that has to notice the error needs this one.
    EXPECT_FALSE(g.TryGetGameLevelModel(3, rule));
    EXPECT_EQ(g.GetGameLevelModel(3), GameLevelModel::Rank);
    EXPECT_TRUE(log.Contains("holds 'Sprint', not a race rule"));
    // The 'x' in row 2 is no number and reads as 0.
    EXPECT_EQ(g.GetRoadPointIDValue(2), 0);
}

TEST(GuideTextData, PositionSkipsTheLabelPiece) {
    GuideTextData g(
        TableText{"Id,IsShow,Text,Position,XScale\r\n1,true,Hi,p*1.5*-2*0,-1\r\n2,True,Hi,p*1,1\r\n"});
    // The text p*1.5*-2*0 has four pieces. The leading p is dropped and the other three become x,
    // y and z.
    EXPECT_EQ(g.GetPosition(1), engine::Vec3(1.5f, -2.f, 0.f));
    EXPECT_TRUE(g.GetIsShow(1));
    EXPECT_FLOAT_EQ(g.GetXScale(1), -1.f);
    engine::LogCapture log;
    // With p*1 only one number follows the label, so the whole position becomes zero instead of
    // being filled in partly.
    EXPECT_EQ(g.GetPosition(2), engine::Vec3(0.f));
    EXPECT_TRUE(log.Contains("not label*x*y*z"));
}

TEST(ItemGroupData, ParsesItemsAndTheGroupLength) {
    // Items are separated by | and their parts by ^, in the order name, position, rotation, scale,
    // other info. The first item has spaces after its separators, and GuideItem leaves rotation
    // and scale empty; both must still be read.
    ItemGroupData d(
        TableText{"Id,Content,Note\r\n"
                  "1,CoinSmall^-9* 0* 40^0.0* 0.0* 0.0* 1.0^1.0* 1.0* 1.0|"
                  "GuideItem^0*0*120^^^0&2|RandomPropBox^9*0*200^0*0.7071068*0*0.7071068^2*2*2^0&18,boxes\r\n"
                  "2,,empty\r\n3,CoinSmall^1*2|CoinBig^0*0*80,bad first item\r\n"});
    std::vector<ItemContentStru> items = d.GetContentList(1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].prefabName, "CoinSmall");
    EXPECT_EQ(items[0].pos, engine::Vec3(-9.f, 0.f, 40.f));
    EXPECT_EQ(items[0].scale, engine::Vec3(1.f));
    EXPECT_EQ(items[1].otherInfo, "0&2");
    // The rotation is written as x*y*z*w. 0.7071068 in y and w is a quarter turn about the y axis,
    // so mixing up the order would show here.
    EXPECT_NEAR(items[2].rotate.y, 0.7071068f, 1e-6f);
    EXPECT_NEAR(items[2].rotate.w, 0.7071068f, 1e-6f);
    EXPECT_EQ(items[2].scale, engine::Vec3(2.f));
    EXPECT_EQ(items[2].otherInfo, "0&18");
    // The items stand at z 40, 120 and 200, and the group is as long as the furthest of them.
    EXPECT_FLOAT_EQ(d.GetGroupLen(1), 200.f);
    EXPECT_EQ(d.GetNode(1), "boxes");
    engine::LogCapture log;
    EXPECT_TRUE(d.GetContentList(2).empty());
    EXPECT_TRUE(log.Contains("no content"));
    EXPECT_FLOAT_EQ(d.GetGroupLen(2), 0.f);
    // The first item has only two coordinates and is dropped with a log line; the one after it is
    // kept.
    std::vector<ItemContentStru> kept = d.GetContentList(3);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].prefabName, "CoinBig");
    EXPECT_TRUE(log.Contains("needs a template name and a position"));
}

// Unlike an item group, a road is all or nothing: leaving out one bad point would change the shape
// of the path, so the whole list comes back empty.
TEST(RoadData, PointsInCellOrderAndMalformedCellsGiveNone) {
    RoadData r(
        TableText{"Id,Note,Type,Content\r\n1,a,Level,12.5*0*-40^20*0.3*-38*9\r\n2,b,Level,1*2*3^4*5\r\n"
                  "3,c,Level,\r\n4,d,Level,1*2*3^\r\n"});
    std::vector<engine::Vec3> points = r.GetPointList(1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], engine::Vec3(12.5f, 0.f, -40.f));
    EXPECT_EQ(points[1], engine::Vec3(20.f, 0.3f, -38.f));
    engine::LogCapture log;
    // Row 2 has a point with two coordinates, row 3 no content, and row 4 a closing ^ that leaves
    // an empty last point. Each gives one log line.
    for (int id : {2, 3, 4}) EXPECT_TRUE(r.GetPointList(id).empty()) << id;
    EXPECT_EQ(log.Count("cannot be read"), 3);
}

TEST(ConvertCenterData, ZeroMaterialCountReadsAsNothingToConvert) {
    ConvertCenterData c(
        TableText{"Id,TargetItemType,ItemType,MaterialCount\r\n1,SpeedUp,Apple,0\r\n2,7,10,12\r\n"});
    engine::LogCapture log;
    // 0 is not a usable count; it is passed on as 0 with a log line, so a caller must not divide
    // by it unchecked.
    EXPECT_EQ(c.GetMaterialCount(1), 0);
    EXPECT_TRUE(log.Contains("not a positive count"));
    EXPECT_EQ(c.GetMaterialCount(2), 12);
    // Row 2 gives its item types as numbers and row 1 as names; 7 and SpeedUp are the same member.
    EXPECT_EQ(c.GetItemType(2), PlayerData::ItemType::SpeedUp);
    EXPECT_EQ(c.GetFruitItemType(1), PlayerData::ItemType::Apple);
}

TEST(TurnplateData, SectorsReadTheNextRowAndAwardsCredit) {
    TurnplateData w(
        TableText{"Id,AwardName,ItemType,AwardCount,SpriteName,Probability\r\n"
                  "1,Boost,SpeedUp,2,speedup_icon,5\r\n2,Credit,HuaFei,3,coin_icon,1\r\n"
                  "3,Broken,Gold,1,coin_icon,1\r\n"});
    EXPECT_EQ(w.GetItemCount(), 3);
    // Sectors count from 0 and rows from 1, so sector 0 reads row 1 and sector 1 reads row 2.
    EXPECT_EQ(w.GetAwardName(0), "Boost");
    EXPECT_EQ(w.GetAwardCount(1), 3);
    // Holds just the values this test reads or changes: one SpeedUp, the selected level 4 and a
    // HuaFei amount of 0.5.
    JsonValue live = JsonValue::MakeObject();
    JsonValue items = JsonValue::MakeObject();
    items.Set("SpeedUp", 1);
    live.Set("Item", items);
    live.Set("SelectedLevel", 4);
    live.Set("HuaFeiAmount", 0.5f);
    PlayerData profile(live, live);
    // An item award adds to the stock, 1 + 2 = 3, and returns label and value texts that also
    // carry the selected level.
    EXPECT_EQ(w.AddAward(0, profile), (std::vector<std::string>{"类型_SpeedUp", "数量_2", "Level", "4"}));
    EXPECT_EQ(profile.GetItemNum(PlayerData::ItemType::SpeedUp), 3);
    // HuaFei is not an item but an amount of its own: 0.5 + 3 = 3.5. The returned list is empty
    // although the award was credited, so an empty list does not mean failure.
    EXPECT_TRUE(w.AddAward(1, profile).empty());
    EXPECT_FLOAT_EQ(profile.GetHuaFeiAmount(), 3.5f);
    engine::LogCapture log;
    // Gold is neither an item name nor HuaFei; this is told from the credited case only by the log
    // line.
    EXPECT_TRUE(w.AddAward(2, profile).empty());
    EXPECT_TRUE(log.Contains("not an item name or HuaFei"));
}

TEST(LazyInstance, ReplacedTableIsServedUntilReset) {
    // The instance is shared by the whole process, so a test that replaces it must reset it at the
    // end, or later tests would read this one-row table.
    RewardData::ResetInstance(std::make_unique<RewardData>(TableText{"Id,Name\r\n1,Test coins\r\n"}));
    EXPECT_EQ(RewardData::Instance().GetName(1), "Test coins");
    RewardData::ResetInstance();
    EXPECT_NE(RewardData::Instance().GetName(1), "Test coins");
}

}  // namespace
}  // namespace game
