/*
 * Puts opponent steering and traffic spawning into a stepped race world and reads back lane
 * offsets, speeds and positions. Cars are placed by distance along the road and sideways offset,
 * where a positive offset is the left side. The steering tests call the control directly or
 * advance the world in steps of 0.02 s, while the spawning tests go through the item pool, an item
 * group table or a traffic block. Cases that share one world are kept apart by distance or by
 * switching the old car off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "game/data/ItemGroupData.h"
#include "game/models/CarSlotModels.h"
#include "game/race/CreateOpponetCarManager.h"
#include "game/race/GroupCar.h"
#include "game/race/NormalCarItem.h"
#include "game/race/OpponenetCarControl.h"
#include "race/RaceTestSupport.h"

using game::CarMove;
using game::OpponenetCarControl;

namespace {

class CarControlTest : public ::testing::Test {
  protected:
    // An opponent standing still at `len` / `x`.
    OpponenetCarControl* MakeOpponent(float len, float x) {
        engine::Node* slot = game::CarSlotModels::Build(race_.world, false);
        auto* car = slot->GetComponent<CarMove>();
        car->startPosLen = len;
        car->xOffset = x;
        // Speed and its cap are both zero, so the car stays at `len` and only its sideways
        // movement can change the outcome.
        car->speed = 0.f;
        car->maxSpeed = 0.f;
        auto* control = slot->GetComponent<OpponenetCarControl>();
        control->Init();
        return control;
    }

    // A traffic item from the item pool, placed the way the road layout places it.
    CarMove* PlaceItem(const std::string& name, float len, float x) {
        engine::Node* n = race_.world.pools().Get("ItemPool").Spawn(name);
        EXPECT_NE(n, nullptr);
        auto* item = n->GetComponent<game::NormalCarItem>();
        item->Init();
        item->InitNormalCarPos(len, x);
        return item->carMove;
    }

    // Members are built in declaration order and destroyed in reverse, so the tables exist before
    // the world and outlive it.
    racetest::RaceTables tables_;
    racetest::RaceWorld race_;
};

TEST_F(CarControlTest, RandomLaneChangeGoesToTheFreeSide) {
    struct Case {
        const char* name;
        bool leftBlocked;
        bool rightBlocked;
        int sign;  // 0: no change, 2: either way
    };
    const Case cases[] = {
        {"both free", false, false, 2},
        {"left blocked", true, false, -1},
        {"right blocked", false, true, 1},
        {"boxed in", true, true, 0},
    };
    float len = 100.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpponenetCarControl* control = MakeOpponent(len, 0.f);
        // Offset 4 lies to the left of the car at 0, so this crate leaves only negative targets,
        // hence the expected sign of -1.
        if (c.leftBlocked) PlaceItem("CargoCrates", len, 4.f);
        if (c.rightBlocked) PlaceItem("CargoCrates", len, -4.f);
        control->ChangeOffsetRand();
        CarMove* car = control->carMove;
        if (c.sign == 0) {
            EXPECT_FALSE(car->isChangeXOffset);
        } else {
            ASSERT_TRUE(car->isChangeXOffset);
            // The car starts at offset 0, so its target is also the distance it moves: a whole
            // number of 2, 3 or 4 to either side.
            const float delta = car->targetOffset;
            EXPECT_GE(std::fabs(delta), 2.f);
            EXPECT_LE(std::fabs(delta), 4.f);
            EXPECT_EQ(std::round(delta), delta);
            if (c.sign != 2) {
                EXPECT_EQ(delta > 0.f ? 1 : -1, c.sign);
            }
        }
        // Crates and opponents of earlier cases stay on the road. Spacing the cases at 100, 250,
        // 400 and 550 keeps them from blocking a later one.
        len += 150.f;
    }
}

TEST_F(CarControlTest, LooksAheadEveryFourthStepOnlyWhenNotChangingLane) {
    for (bool changing : {false, true}) {
        SCOPED_TRACE(changing);
        // The second pass runs 200 further on, out of reach of the barrier left behind by the
        // first.
        const float len = changing ? 300.f : 100.f;
        OpponenetCarControl* control = MakeOpponent(len, 0.f);
        CarMove* car = control->carMove;
        car->acceleration = 0.f;
        CarMove* barrier = PlaceItem("RoadBarrier", len + 6.f, 0.f);
        ASSERT_FLOAT_EQ(barrier->speed, 0.f);
        if (changing) {
            car->ChangeOffsetTo(1.f, false);
            // With no sideways gain and a minimum of zero, the change to offset 1 is still under
            // way at the fourth step. If it had ended, the car would be free to pick a new target
            // and the check below would prove nothing.
            car->changeSpeedAcc = 0.f;
            car->minChangeSpeed = 0.f;
        }
        // Three steps pass without a look ahead, so the flag still has its starting value. The
        // next single step is the fourth, where the barrier 6 ahead is noticed.
        race_.Step(3);
        EXPECT_EQ(car->isChangeXOffset, changing);
        race_.Step();
        if (changing) {
            EXPECT_FLOAT_EQ(car->targetOffset, 1.f);
        } else {
            EXPECT_TRUE(car->isChangeXOffset);
            EXPECT_GE(std::fabs(car->targetOffset), 2.f);
        }
        car->node()->SetActive(false);
    }
}

TEST_F(CarControlTest, FirstRandomLaneChangeComesAfterSixSecondsAndAWait) {
    OpponenetCarControl* control = MakeOpponent(100.f, 0.f);
    CarMove* car = control->carMove;
    car->acceleration = 0.f;
    race_.Step(8 * 50);
    // Both values are needed: a change under way sets the flag, while a finished one clears it but
    // leaves the offset away from 0. 400 steps are 8 s.
    EXPECT_FALSE(car->isChangeXOffset || car->xOffset != 0.f);
    // 210 more steps bring the total to 12.2 s, just past the longest delay.
    race_.Step(4 * 50 + 10);
    // Within 6 + 6 s the car has moved off its lane.
    EXPECT_NE(car->xOffset, 0.f);
}

TEST_F(CarControlTest, TrafficItemDrivesAtItsBuiltSpeedAndPaysItsRow) {
    CarMove* traffic = PlaceItem("NormalCar2", 250.f, 9.f);
    auto* item = traffic->GetComponent<game::NormalCarItem>();
    EXPECT_EQ(item->id, 3);
    EXPECT_EQ(item->addCoin, 12);
    EXPECT_TRUE(traffic->isRunning);
    EXPECT_EQ(traffic->carType, CarMove::CarType::NormalCar);
    EXPECT_FLOAT_EQ(traffic->moveLen, 250.f);
    // 50 steps make one second, so a speed of 20 takes the car from 250 to 270.
    race_.Step(50);
    EXPECT_NEAR(traffic->moveLen, 250.f + 20.f, 1e-2f);
    // Bumped, sent back to the pool and placed again, it drives as built.
    traffic->speed = 40.f;
    race_.world.pools().Get("ItemPool").Despawn(traffic->node());
    CarMove* again = PlaceItem("NormalCar2", 600.f, -9.f);
    // The pool hands back the same object, so the leftover speed of 40 would show here if placing
    // it again did not restore 20.
    EXPECT_EQ(again, traffic);
    EXPECT_FLOAT_EQ(again->speed, 20.f);
    EXPECT_FLOAT_EQ(again->xOffset, -9.f);
}

TEST_F(CarControlTest, ExtraOpponentsComeFromAnItemGroup) {
    // In each entry the first number becomes the sideways offset and the third the distance:
    // `-9*0*80` puts the car at offset -9, distance 80.
    const std::string groups = racetest::Rows(
        {"Id,Content,Note", "1,NormalCar1^9*0*50^|CoinSmall^0*0*60^,", "2,OpponentCar^-9*0*80^,"});
    game::ItemGroupData::ResetInstance(std::make_unique<game::ItemGroupData>(game::TableText{groups}));
    for (int group : {1, 2}) {
        SCOPED_TRACE(group);
        engine::LogCapture log;
        engine::Node* n = race_.world.CreateNode("Opponents");
        auto* manager = n->AddComponent<game::CreateOpponetCarManager>();
        manager->carGroupID = group;
        const int started = manager->CreateCars();
        // Group 1 holds a traffic car and a coin. Neither can be driven as an opponent, so nothing
        // starts and the refusal is logged.
        if (group == 1) {
            EXPECT_EQ(started, 0);
            EXPECT_TRUE(log.Contains("is not an opponent-controlled car"));
        } else {
            ASSERT_EQ(started, 1);
            auto* car = n->GetComponentInChildren<CarMove>();
            EXPECT_FLOAT_EQ(car->moveLen, 80.f);
            EXPECT_FLOAT_EQ(car->xOffset, -9.f);
            EXPECT_TRUE(car->isRunning);
        }
    }
    // The table instance is shared by the whole process, so the substitute rows must not stay
    // behind for later tests.
    game::ItemGroupData::ResetInstance();
}

TEST_F(CarControlTest, TrafficBlockKeepsALaneOpenInEveryRow) {
    engine::Node* n = race_.world.CreateNode("Block");
    auto* block = n->AddComponent<game::GroupCar>();
    block->carCount = 15;
    block->colCount = 3;
    {
        engine::LogCapture log;
        block->CreateRandItem();
        EXPECT_TRUE(log.Contains("no PrefabsCollection here"));
    }
    race_.world.pools().Get("ItemPool").root();
    for (int seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make the 20 random layouts repeatable, so a failing one can be run again.
        engine::Random::InitState(static_cast<uint32_t>(seed));
        block->CreateRandItem();
        int rows[3] = {0, 0, 0};
        for (engine::Node* car : block->itemList) {
            const engine::Vec3 at = car->localPosition();
            ASSERT_EQ(std::fmod(std::fabs(at.x), 7.f), 0.f);
            // Rows are 10 apart, so z values of 0, 10 and 20 count towards rows 0, 1 and 2.
            ++rows[static_cast<int>(at.z / 10.f)];
        }
        // Three rows of at most 3 hold no more than 9 cars, although `carCount` is 15.
        for (int r : rows) EXPECT_LE(r, 3);
        race_.Step();
    }
}

}  // namespace
