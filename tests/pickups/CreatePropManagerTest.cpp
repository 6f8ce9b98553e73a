#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/props/CoinProp.h"
#include "game/race/NormalCarItem.h"
#include "pickups/PickupFixture.h"

using game::CreatePropManager;
using pickuptest::InstallGroups;
using pickuptest::PickupTest;

namespace {

class CreatePropManagerTest : public PickupTest {};

// The first id is laid once; after the last id the list resumes at its second, so the fourth group
// is 7 and not 3. The frame lays one group and the five direct calls lay the rest, which gives six
// names.
TEST_F(CreatePropManagerTest, TheListRepeatsFromItsSecondIdInBothModes) {
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "level");
        InstallGroups({{3, "CoinSmall^0*0*100^"}, {7, "CoinSmall^0*0*100^"}, {9, "CoinSmall^0*0*100^"}});
        engine::LogCapture log;
        MakeManager({"3", "7", "9"}, endless);
        race.Step();
        // Far behind, so every work step lays one more group.
        for (int i = 1; i < 6; ++i) manager->CreateGroup();
        EXPECT_EQ(GroupNames(), (std::vector<std::string>{"3", "7", "9", "7", "9", "7"}));
        EXPECT_EQ(log.Contains("wujin index 2 id 9"), endless);
        // MakeManager overwrites the `manager` pointer, so the old manager has to be destroyed
        // first or it would stay in the world beside the next pass's one.
        manager->node()->world()->Destroy(manager->node());
        race.Step();
    }
}

TEST_F(CreatePropManagerTest, GroupsAbutAndLayingStopsAThousandUnitsAhead) {
    InstallGroups(
        {{1, "CoinSmall^0*0*100^|CoinSmall^0*0*300^"}, {2, "CoinSmall^2*0*50^|CoinSmall^2*0*300^"}});
    MakeManager({"1", "2"});
    // Both groups are 300 long, the distance of their last item. With the player at 0, a laid
    // length of 900 is still short of 1000, so a fourth group takes it to 1200 and the fifth step
    // adds nothing.
    const std::vector<float> laidAfter = {300.f, 600.f, 900.f, 1200.f, 1200.f};
    for (float expected : laidAfter) {
        WorkStep();
        EXPECT_FLOAT_EQ(manager->propGroupTotalLen, expected);
    }
    // The second group starts where the first one's last item lies.
    ASSERT_GE(manager->itemContentList.size(), 4u);
    EXPECT_FLOAT_EQ(manager->itemContentList[2].pathZ, 350.f);
    // The limit moves with the player: 250 + 1000 = 1250 is past the 1200 laid, so one more group
    // brings it to 1500.
    player->moveLen = 250.f;
    WorkStep();
    EXPECT_FLOAT_EQ(manager->propGroupTotalLen, 1500.f);
}

TEST_F(CreatePropManagerTest, ItemsSpawnNineHundredAheadAndReturnTwoHundredBehind) {
    // The second group's coin ends up at 950 + 2000 = 2950, too far ahead to spawn at any player
    // distance used here, so it cannot disturb the counts.
    InstallGroups({{1, "CoinSmall^0*0*100^|CoinBig^4*0*950^"}, {2, "CoinSmall^0*0*2000^"}});
    MakeManager({"1", "2"});
    // From 40 the spawn range reaches 940, just short of the big coin at 950; from 50 it reaches
    // it exactly, so the boundary is inclusive.
    player->moveLen = 40.f;
    WorkStep();
    ASSERT_EQ(manager->usingItemContentList.size(), 1u);
    EXPECT_EQ(ItemPool().SpawnedCount("CoinBig"), 0);
    player->moveLen = 50.f;
    WorkStep();
    ASSERT_EQ(manager->usingItemContentList.size(), 2u);
    engine::Node* big = manager->usingItemContentList[1].selfTrans;
    EXPECT_EQ(ItemPool().SpawnedCount("CoinBig"), 1);
    // On the road at its distance and offset, facing along it, under its group.
    EXPECT_LT(glm::length(big->position() - race.road->GetPointByLen(950.f, 4.f)), 1e-3f);
    // The road bends, so its direction at the coin is taken from two points one unit apart at the
    // same side offset.
    const engine::Vec3 along = race.road->GetPointByLen(951.f, 4.f) - race.road->GetPointByLen(950.f, 4.f);
    EXPECT_GT(glm::dot(big->forward(), engine::math::Normalized(along)), 0.999f);
    EXPECT_EQ(big->parent(), manager->groupList.front());

    struct Case {
        float player;
        size_t left;
    };
    // The cases straddle the 200-unit limit for each coin: the one at 100 is 199 and then 201
    // behind, and so is the one at 950.
    for (const Case& c : {Case{299.f, 2u}, Case{301.f, 1u}, Case{1149.f, 1u}, Case{1151.f, 0u}}) {
        player->moveLen = c.player;
        WorkStep();
        EXPECT_EQ(manager->usingItemContentList.size(), c.left) << "player at " << c.player;
    }
    EXPECT_EQ(ItemPool().SpawnedCount("CoinSmall") + ItemPool().SpawnedCount("CoinBig"), 0);
}

TEST_F(CreatePropManagerTest, ATrafficCarIsJudgedByItsOwnDistance) {
    InstallGroups({{1, "NormalCar1^0*0*100^|CoinSmall^6*0*100^"}, {2, "CoinSmall^0*0*3000^"}});
    MakeManager({"1", "2"});
    WorkStep();
    ASSERT_EQ(manager->usingItemContentList.size(), 2u);
    // A copy, because the list entry is removed later while the node is still needed for the last
    // check.
    const game::ItemContentStru car = manager->usingItemContentList[0];
    ASSERT_TRUE(car.isCar);
    game::CarMove* traffic = car.selfTrans->GetComponent<game::CarMove>();
    ASSERT_TRUE(traffic->isRunning);
    EXPECT_FLOAT_EQ(traffic->moveLen, 100.f);
    // The player is 400 along; the car has driven on to 250, the coin still lies at 100.
    player->moveLen = 400.f;
    traffic->moveLen = 250.f;
    // Stopped so that the car does not drive on from the distance set here while WorkStep runs its
    // frames.
    traffic->isRunning = false;
    WorkStep();
    ASSERT_EQ(manager->usingItemContentList.size(), 1u);
    EXPECT_TRUE(manager->usingItemContentList[0].isCar);
    // The car is now 201 behind the player, so it goes back to the pool by the same limit as a
    // coin.
    traffic->moveLen = 199.f;
    WorkStep();
    EXPECT_TRUE(manager->usingItemContentList.empty());
    EXPECT_FALSE(ItemPool().IsSpawned(car.selfTrans));
}

TEST_F(CreatePropManagerTest, ASpentGroupIsDroppedOnceMoreThanTwoAreLaid) {
    InstallGroups({{1, "CoinSmall^0*0*100^|CoinSmall^0*0*200^"}, {2, "CoinSmall^0*0*200^"}});
    MakeManager({"1", "2"});
    for (int i = 0; i < 5; ++i) WorkStep();
    ASSERT_EQ(manager->groupList.size(), 5u);
    engine::Node* first = manager->groupList.front();
    EXPECT_EQ(first->childCount(), 2);
    // Both coins of the first group go back this step, and the group with them.
    player->moveLen = 401.f;
    WorkStep();
    ASSERT_EQ(manager->groupList.size(), 5u);
    EXPECT_NE(manager->groupList.front(), first);
    EXPECT_EQ(manager->itemContentListIndex, 0);
    // Every item laid so far had been spawned, so none is left waiting.
    EXPECT_TRUE(manager->itemContentList.empty());
    // The second group's coin at 400 is still out, and still recycled later (the list repeats
    // from its second id, so the next group's coin lies at 600).
    EXPECT_EQ(manager->usingItemContentList.front().pathZ, 400.f);
    player->moveLen = 601.f;
    WorkStep();
    EXPECT_EQ(manager->usingItemContentList.front().pathZ, 600.f);
}

TEST_F(CreatePropManagerTest, BonusGroupGoesInReversedAheadOfTheUnspawnedItems) {
    InstallGroups({{1, "CoinSmall^0*0*100^"},
                   {2, "CoinSmall^0*0*1500^"},
                   {5000, "CoinSmall^-4*0*0^|CoinSmall^0*0*10^|CoinBig^4*0*20^"}});
    MakeManager({"1", "2"});
    WorkStep();
    WorkStep();
    // The bonus group starts 100 ahead of the player, so its items at 0, 10 and 20 land at 400,
    // 410 and 420. They are stored farthest first, at the index where the unspawned items begin.
    player->moveLen = 300.f;
    const int at = manager->itemContentListIndex;
    manager->InsertGruop();
    ASSERT_EQ(manager->groupList.back()->name(), "5000");
    const std::vector<game::ItemContentStru>& list = manager->itemContentList;
    ASSERT_GE(list.size(), static_cast<size_t>(at) + 4u);
    EXPECT_EQ(list[static_cast<size_t>(at)].prefabName, "CoinBig");
    EXPECT_FLOAT_EQ(list[static_cast<size_t>(at)].pathZ, 420.f);
    EXPECT_FLOAT_EQ(list[static_cast<size_t>(at) + 1].pathZ, 410.f);
    EXPECT_FLOAT_EQ(list[static_cast<size_t>(at) + 2].pathZ, 400.f);
    // The regular group after them is still waiting, and the laid length is unchanged.
    EXPECT_EQ(list[static_cast<size_t>(at) + 3].parent, manager->groupList[1]);
    EXPECT_FLOAT_EQ(manager->propGroupTotalLen, 1600.f);
    WorkStep();
    EXPECT_EQ(ItemPool().SpawnedCount("CoinBig"), 1);

    struct Case {
        float gap;
        bool laid;
    };
    // InsertGruop remembers where the player was when it last laid a group. A further 150 units is
    // too soon and leaves that mark alone; 200 is enough and moves the mark to the player.
    for (const Case& c : {Case{150.f, false}, Case{200.f, true}}) {
        const size_t groups = manager->groupList.size();
        const float from = manager->preInsertGroupLen;
        player->moveLen = from + c.gap;
        manager->InsertGruop();
        EXPECT_EQ(manager->groupList.size(), groups + (c.laid ? 1u : 0u)) << "gap " << c.gap;
        EXPECT_FLOAT_EQ(manager->preInsertGroupLen, c.laid ? from + c.gap : from);
        player->moveLen = from;
        if (!c.laid) manager->preInsertGroupLen = from;
    }
}

TEST_F(CreatePropManagerTest, BadListsAreLoggedAndNeverCrash) {
    InstallGroups({{1, "CoinSmall^0*0*100^"}});
    engine::LogCapture log;
    MakeManager({"1"});
    for (int i = 0; i < 3; ++i) WorkStep();
    EXPECT_TRUE(log.Contains("needs at least 2"));
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"1", "1", "1"}));
    // The index goes back to 0 so that the next CreateGroup reads the id that is not a number.
    manager->itemGroupIDList = {"x", "1"};
    manager->idListIndex = 0;
    manager->CreateGroup();
    EXPECT_TRUE(log.Contains("\"x\" is not a number"));
}

TEST_F(CreatePropManagerTest, AnObjectTakenAwayElsewhereIsDroppedFromTheBookkeeping) {
    InstallGroups({{1, "CoinSmall^0*0*100^"}, {2, "CoinSmall^0*0*3000^"}});
    MakeManager({"1", "2"});
    WorkStep();
    ASSERT_EQ(manager->usingItemContentList.size(), 1u);
    // The coin is only 100 ahead, so it is not due for return; its entry can go only because the
    // pool no longer has the object out.
    ItemPool().Despawn(manager->usingItemContentList[0].selfTrans);
    engine::LogCapture log;
    WorkStep();
    EXPECT_TRUE(manager->usingItemContentList.empty());
    EXPECT_TRUE(log.Contains(" some where destroy object"));
}

TEST_F(CreatePropManagerTest, ADisabledManagerStopsLayingAndSpawning) {
    InstallGroups({{1, "CoinSmall^0*0*100^"}, {2, "CoinSmall^0*0*300^"}});
    MakeManager({"1", "2"});
    WorkStep();
    const size_t groups = manager->groupList.size();
    manager->SetEnabled(false);
    // An enabled manager would have work to do here: the road is laid to 100 against a limit of
    // 3000, and the coin at 100 is 1900 behind.
    player->moveLen = 2000.f;
    // A fixed number of frames, because WorkStep watches updateCheckCount, which already reads 1
    // and would end the wait after one frame if the disabled manager leaves it alone.
    race.Step(12);
    EXPECT_EQ(manager->groupList.size(), groups);
    // What was out stays on the road.
    EXPECT_EQ(ItemPool().SpawnedCount("CoinSmall"), 1);
}

}  // namespace
