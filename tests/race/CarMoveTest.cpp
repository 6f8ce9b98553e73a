/*
 * Checks how a single car moves: sideways changes, speed and its cap, laps, collisions and the
 * states that stop it. The lateral tests need no world and step a bare CarMove by calling its
 * update. The others place cars on a test road, advance the world in steps of 0.02 s and deliver
 * contacts by hand to both cars. Negative offsets are to the right, positive ones to the left, and
 * the road ends at 18 on either side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/race/NormalCarItem.h"
#include "race/RaceTestSupport.h"

using game::CarMove;
using Type = CarMove::CarType;

namespace {

class CarMoveTest : public ::testing::Test {
  protected:
    racetest::RaceTables tables_;
    racetest::RaceWorld race_;
};

TEST(CarMoveLateral, ChangeFromZeroToFiveAcceleratesBrakesAndEndsWithoutSnapping) {
    struct Case {
        float speed;
        float cap;
    };
    // The sideways cap depends on forward speed: 10 at a speed of 30, and 25 at 50.
    for (Case c : {Case{30.f, 10.f}, Case{50.f, 25.f}}) {
        SCOPED_TRACE(c.speed);
        CarMove car;
        car.speed = c.speed;
        car.ChangeOffsetTo(5.f, false);
        EXPECT_FLOAT_EQ(car.targetOffset, 5.f);
        // The end point lies 0.04 beyond the target in the direction of travel, so the car passes
        // 5 before the change ends.
        EXPECT_FLOAT_EQ(car.targetOffsetEnd, 5.04f);
        const float dt = engine::Time::fixedDeltaTime;
        bool braked = false;
        int steps = 0;
        // The step limit keeps a change that never ends from hanging the test. The final checks
        // then report it.
        while (car.isChangeXOffset && steps < 1000) {
            // Speed, offset and phase are saved before the update because the checks compare each
            // step with the state it started from.
            const float before = car.changeSpeed;
            const float x = car.xOffset;
            const bool wasUp = car.isChangeSpeedUp;
            car.UpdateOffsetChange();
            ++steps;
            if (!car.isChangeXOffset) {
                // The end step leaves the offset where it was, within one step of 5.04.
                EXPECT_FALSE(wasUp);
                EXPECT_EQ(car.xOffset, x);
                EXPECT_LE(std::fabs(5.04f - x), before * dt);
                break;
            }
            if (car.isChangeSpeedUp) {
                // Each step adds 1 until the cap is reached: with a cap of 10, a speed of 9
                // becomes 10 and then stays there.
                EXPECT_FLOAT_EQ(car.changeSpeed, std::min(before + 1.f, c.cap));
            } else {
                if (!braked) {
                    // Braking starts within one step's travel of 5.
                    EXPECT_TRUE(wasUp);
                    EXPECT_LE(std::fabs(5.f - x), before * dt);
                    braked = true;
                }
                // Braking takes off 1 per step but never goes below 5. Without that floor the car
                // could stop short of its end point.
                EXPECT_FLOAT_EQ(car.changeSpeed, std::max(before - 1.f, 5.f));
            }
            EXPECT_LE(car.changeSpeed, c.cap);
            EXPECT_TRUE(car.isLefting);
        }
        EXPECT_TRUE(braked);
        EXPECT_FALSE(car.isChangeXOffset);
        EXPECT_FALSE(car.isLefting);
        // Ending a change clears the sideways speed, so the next one does not inherit it.
        EXPECT_EQ(car.changeSpeed, 0.f);
        EXPECT_NEAR(car.xOffset, 5.04f, c.cap * dt);
    }
}

TEST(CarMoveLateral, CollisionPushIsLockedAtFullLateralSpeed) {
    CarMove car;
    car.speed = 30.f;
    // The second argument marks a push from a collision, which locks the change until it is
    // complete.
    car.ChangeOffsetTo(-2.f, true);
    EXPECT_TRUE(car.isLockChange);
    // While locked, neither a normal change nor another push may replace the target, so it stays
    // at -2.
    car.ChangeOffsetTo(6.f, false);
    car.ChangeOffsetTo(6.f, true);
    EXPECT_FLOAT_EQ(car.targetOffset, -2.f);
    car.isRunning = true;
    // A held turn key is set as well, to show that steering does not disturb the push.
    car.isTurnLeft = true;
    int steps = 0;
    while (car.isChangeXOffset && steps++ < 100) {
        car.UpdateOffsetChange();
        if (car.isChangeXOffset) {
            // A push skips the speeding-up phase and moves at 35 from its first step, which is 35
            // * 0.02 = 0.7 per step.
            EXPECT_FLOAT_EQ(car.changeSpeed, 35.f);
            EXPECT_TRUE(car.isRighting);
        }
    }
    EXPECT_FALSE(car.isLockChange);
    EXPECT_NEAR(car.xOffset, -2.04f, 35.f * engine::Time::fixedDeltaTime);
    // The lock went with the end of the push, so a normal change is accepted again.
    car.ChangeOffsetTo(6.f, false);
    EXPECT_FLOAT_EQ(car.targetOffset, 6.f);
}

TEST(CarMoveLateral, TargetsAreClampedToTheRoad) {
    CarMove car;
    car.xOffset = 17.f;
    car.ChangeOffsetTo(30.f, false);
    EXPECT_FLOAT_EQ(car.targetOffset, 18.f);
    // The end point is clamped too. At the edge it is 18, not 18.04, so the car cannot be sent off
    // the road.
    EXPECT_FLOAT_EQ(car.targetOffsetEnd, 18.f);
    // Without a lock, a new change simply replaces the one under way.
    car.ChangeOffsetTo(-30.f, false);
    EXPECT_FLOAT_EQ(car.targetOffset, -18.f);
}

TEST_F(CarMoveTest, TurnInputMovesTheTargetAndTilts) {
    struct Case {
        const char* name;
        float x;
        bool left;
        bool right;
        bool changes;
        float target;
        float tilt;
    };
    // Each step of held input sets the target 0.6 from the current offset, so -17 becomes -17.6.
    // At 17.5 on either side the input is ignored and the car does not tilt. Targets in rows
    // without a change are not checked.
    const Case cases[] = {
        {"right at -17", -17.f, false, true, true, -17.6f, 5.f},
        {"right at the limit", -17.5f, false, true, false, 0.f, 0.f},
        {"left at 17", 17.f, true, false, true, 17.6f, -5.f},
        {"left at the limit", 17.5f, true, false, false, 0.f, 0.f},
        {"both held: right wins", 0.f, true, true, true, -0.6f, 5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarMove* car = race_.MakeCar(Type::PlayerCar, 10.f, c.x);
        car->isTurnLeft = c.left;
        car->isTurnRight = c.right;
        // With no speed and no acceleration, the steering input is the only thing acting on the
        // car.
        car->speed = 0.f;
        car->acceleration = 0.f;
        race_.Step();
        EXPECT_EQ(car->isChangeXOffset, c.changes);
        if (c.changes) {
            EXPECT_NEAR(car->targetOffset, c.target, 1e-4f);
        }
        EXPECT_FLOAT_EQ(car->yMaxRotate, c.tilt);
        car->node()->SetActive(false);
    }
}

TEST_F(CarMoveTest, TiltSettlesBackToZeroWithoutRocking) {
    CarMove* car = race_.MakeCar(Type::PlayerCar, 10.f, 0.f);
    car->yMaxRotate = 5.f;
    race_.Step();
    // The tilt falls by 3 per step: 5, then 2, then 0. Subtracting 3 from 2 would give -1, so it
    // has to stop at zero or it would swing from side to side.
    EXPECT_FLOAT_EQ(car->yMaxRotate, 2.f);
    race_.Step(3);
    EXPECT_FLOAT_EQ(car->yMaxRotate, 0.f);
}

TEST_F(CarMoveTest, SpeedFollowsItsCapThreeTimesFasterDownwards) {
    CarMove* car = race_.MakeCar(Type::OpponentCar, 0.f, 0.f);
    car->acceleration = 0.5f;
    car->speed = 40.f;
    car->maxSpeed = 38.f;
    race_.Step();
    // Speeding up adds 0.5 per step and slowing down takes off 1.5. From 40 that gives 38.5, and
    // then 38 instead of 37, because the step may not pass the cap.
    EXPECT_FLOAT_EQ(car->speed, 38.5f);
    race_.Step();
    EXPECT_FLOAT_EQ(car->speed, 38.f);
    race_.Step();
    EXPECT_FLOAT_EQ(car->speed, 38.f);
    // On the way up, 38 becomes 38.5 and 39, and the last step is cut short at 39.2.
    car->maxSpeed = 39.2f;
    race_.Step(2);
    EXPECT_FLOAT_EQ(car->speed, 39.f);
    race_.Step();
    EXPECT_FLOAT_EQ(car->speed, 39.2f);
}

TEST_F(CarMoveTest, SpeedCapFollowsThePowerUps) {
    struct Case {
        bool speedUp, shapeShift, speedAdd, mushroom;
        float cap;
    };
    // On a base of 30, shape shift, speed add or mushroom alone gives 45. The row that also has
    // speed-up gives 75.
    const Case cases[] = {{false, false, false, false, 30.f},
                          {true, true, true, true, 75.f},
                          {false, true, false, false, 45.f},
                          {false, false, true, false, 45.f},
                          {false, false, false, true, 45.f}};
    CarMove* car = race_.MakeCar(Type::PlayerCar, 0.f, 0.f);
    car->origMaxSpeed = 30.f;
    for (const Case& c : cases) {
        // Writing all four flags in each case keeps a power-up of the previous row from leaking
        // into the next.
        car->propCon->isSpeedUp = c.speedUp;
        car->propCon->isShapeShift = c.shapeShift;
        car->propCon->isSpeedAdd = c.speedAdd;
        car->propCon->isMushroom = c.mushroom;
        // The cap is both returned and stored, and callers may rely on either.
        EXPECT_FLOAT_EQ(car->SetMaxSpeed(), c.cap);
        EXPECT_FLOAT_EQ(car->maxSpeed, c.cap);
    }
}

TEST_F(CarMoveTest, LapCountsOnlyPastThePathLength) {
    CarMove* car = race_.MakeCar(Type::OpponentCar, 0.f, 0.f);
    const float pathLen = race_.road->pathLen;
    ASSERT_GT(pathLen, 1000.f);
    // A standing car gains no distance during the call, so `moveLen` is exactly the value the test
    // sets.
    car->speed = 0.f;
    car->acceleration = 0.f;
    car->moveLen = pathLen;
    car->MoveToNextPoint();
    // Being exactly at the path length still belongs to the first lap. Only going beyond it starts
    // the second.
    EXPECT_EQ(car->circleCount, 1);
    car->moveLen = pathLen + 0.01f;
    car->MoveToNextPoint();
    EXPECT_EQ(car->circleCount, 2);
}

TEST_F(CarMoveTest, AdvancesAlongThePathAtItsOffsetAndFacesAlongIt) {
    CarMove* car = race_.MakeCar(Type::OpponentCar, 100.f, 9.f);
    car->speed = 30.f;
    car->maxSpeed = 30.f;
    race_.Step(50);
    // 50 steps at 30 cover 30 units, from 100 to 130.
    EXPECT_NEAR(car->moveLen, 100.f + 30.f * 50 * 0.02f, 1e-2f);
    // The expected point is taken from the road at the distance actually reached, so small
    // rounding in `moveLen` does not spoil the comparison.
    const engine::Vec3 expected = race_.road->GetPointByLen(car->moveLen, 9.f);
    EXPECT_NEAR(engine::math::Distance(car->node()->position(), expected), 0.f, 1e-3f);
    const engine::Vec3 along = race_.road->GetPointByLen(car->moveLen + 5.f, 9.f) - expected;
    // The reference direction points to the road 5 further on. A product above 0.99 allows the car
    // to be turned away from it by about 8 degrees.
    EXPECT_GT(engine::math::Dot(car->node()->forward(), engine::math::Normalized(along)), 0.99f);
}

TEST_F(CarMoveTest, PauseFreezesTheCarAndItsClock) {
    CarMove* car = race_.MakeCar(Type::OpponentCar, 0.f, 0.f);
    race_.gameData->SetIsPause(true);
    race_.Step(10);
    EXPECT_EQ(car->moveLen, 0.f);
    // The car's own clock stands still with it. After the pause, ten steps add just 0.2 s, so the
    // paused time is not made up.
    EXPECT_EQ(car->runningTime, 0.f);
    race_.gameData->SetIsPause(false);
    race_.Step(10);
    EXPECT_GT(car->moveLen, 0.f);
    EXPECT_NEAR(car->runningTime, 0.2f, 1e-4f);
}

// Contact between two cars, delivered the way the physics delivers it: to both of them.
void Touch(CarMove* a, CarMove* b) {
    // The handler of `a` runs first, so anything it changes on either car is what the handler of
    // `b` then sees.
    a->OnTriggerEnter(*b->node()->GetComponent<engine::BoxCollider>());
    b->OnTriggerEnter(*a->node()->GetComponent<engine::BoxCollider>());
}

TEST_F(CarMoveTest, SideContactPushesBothApartUnlessLevel) {
    struct Case {
        float ax, bx;
        bool bInvincible;
        float aTarget, bTarget;
    };
    // Each car is pushed 2 away from the other: -1 goes to -3 and 1 to 3. Against an invincible
    // car the push is 3.3, from -1 to -4.3. With equal offsets there is no side to push to, so
    // neither car moves.
    const Case cases[] = {
        {-1.f, 1.f, false, -3.f, 3.f},
        {-1.f, 1.f, true, -4.3f, 3.f},
        {2.f, 2.f, false, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        CarMove* a = race_.MakeCar(Type::OpponentCar, 50.f, c.ax);
        CarMove* b = race_.MakeCar(Type::OpponentCar, 50.5f, c.bx);
        b->propCon->isShield = c.bInvincible;
        Touch(a, b);
        EXPECT_EQ(a->isChangeXOffset, c.ax != c.bx);
        EXPECT_EQ(b->isChangeXOffset, c.ax != c.bx);
        if (c.ax != c.bx) {
            EXPECT_TRUE(a->isLockChange);
            EXPECT_NEAR(a->targetOffset, c.aTarget, 1e-4f);
            EXPECT_NEAR(b->targetOffset, c.bTarget, 1e-4f);
        }
        a->node()->SetActive(false);
        b->node()->SetActive(false);
    }
}

TEST_F(CarMoveTest, RearEndHitOnTrafficDependsOnFullSpeed) {
    struct Case {
        const char* name;
        float below;
        bool invincible;
        bool blownAway;
        float speedAfter;
        float trafficSpeedAfter;
    };
    // At the full speed of 40 the racer knocks the traffic away and drops to 32. At 39.8 it
    // bounces instead: traffic gains 20 and reaches 35, and the racer keeps 0.6 of that, 21. An
    // invincible racer knocks traffic away at any of these speeds and loses nothing.
    const Case cases[] = {
        {"at full speed", 0.f, false, true, 32.f, 15.f},
        {"0.2 below full speed", 0.2f, false, false, (15.f + 20.f) * 0.6f, 35.f},
        {"invincible below full speed", 5.f, true, true, 35.f, 15.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarMove* racer = race_.MakeCar(Type::OpponentCar, 100.f, 0.f);
        CarMove* traffic = race_.MakeCar(Type::NormalCar, 103.f, 1.f, false);
        traffic->speed = 15.f;
        racer->maxSpeed = 40.f;
        racer->speed = 40.f - c.below;
        racer->propCon->isShield = c.invincible;
        Touch(racer, traffic);
        EXPECT_EQ(!traffic->isRunning, c.blownAway);
        EXPECT_NEAR(racer->speed, c.speedAfter, 1e-3f);
        EXPECT_NEAR(traffic->speed, c.trafficSpeedAfter, 1e-3f);
        // The bounce is a locked push away from the car in front.
        EXPECT_EQ(racer->isLockChange, !c.blownAway);
        if (!c.blownAway) {
            // The traffic stands to the left at offset 1, so the racer at 0 is pushed 2 to the
            // right, to -2.
            EXPECT_NEAR(racer->targetOffset, -2.f, 1e-4f);
        }
        racer->node()->SetActive(false);
        traffic->node()->SetActive(false);
    }
}

TEST_F(CarMoveTest, RearEndHitOnARacingCarBoostsItAndCountsThePlayersCrash) {
    CarMove* player = race_.MakeCar(Type::PlayerCar, 100.f, 2.f);
    CarMove* rival = race_.MakeCar(Type::OpponentCar, 102.f, 1.f);
    player->maxSpeed = player->speed = 40.f;
    rival->speed = 30.f;
    Touch(player, rival);
    // A racing car is not blown away even though the player is at full speed. It gains 20 and
    // reaches 50, and the player is left with 0.6 of that, 30.
    EXPECT_FLOAT_EQ(rival->speed, 50.f);
    EXPECT_FLOAT_EQ(player->speed, 30.f);
    EXPECT_NEAR(player->targetOffset, 4.f, 1e-4f);
    // The contact counts as a crash, but the second counter covers only traffic that was blown
    // away.
    EXPECT_EQ(race_.gameData->crashCount(), 1);
    EXPECT_EQ(race_.gameData->crashCarCount(), 0);
}

TEST_F(CarMoveTest, OnlyThePlayerEarnsCoinsForBlowingTrafficAway) {
    // The opponent goes first because both passes share the game data: its count has to be 0
    // before the player's hit raises it to 1.
    for (bool byPlayer : {false, true}) {
        SCOPED_TRACE(byPlayer);
        CarMove* racer = race_.MakeCar(byPlayer ? Type::PlayerCar : Type::OpponentCar, 100.f, 0.f);
        CarMove* traffic = race_.MakeCar(Type::NormalCar, 103.f, 0.f, false);
        auto* item = traffic->node()->AddComponent<game::NormalCarItem>();
        item->id = 3;
        item->Init();
        ASSERT_EQ(item->addCoin, 12);
        // Running at the cap makes this a full-speed hit, the kind that blows traffic away.
        racer->maxSpeed = racer->speed = 40.f;
        // Coins add up in the shared game data, so only the difference across the contact is
        // compared.
        const int before = race_.gameData->curCoin();
        Touch(racer, traffic);
        EXPECT_FALSE(traffic->isRunning);
        EXPECT_EQ(race_.gameData->curCoin() - before, byPlayer ? 12 : 0);
        EXPECT_EQ(race_.gameData->crashCarCount(), byPlayer ? 1 : 0);
        racer->node()->SetActive(false);
    }
}

TEST_F(CarMoveTest, BlownAwayTrafficLeavesTheRoadWithinTwoSeconds) {
    CarMove* traffic = race_.MakeCar(Type::NormalCar, 100.f, 0.f, false);
    traffic->ExplodeCar();
    EXPECT_FALSE(traffic->isRunning);
    // A body that is no longer kinematic is moved by the physics, which is what throws the car
    // into the air.
    EXPECT_FALSE(traffic->rigidBody->isKinematic);
    race_.Step(5);
    EXPECT_GT(traffic->node()->position().y, race_.road->GetPointByLen(100.f, 0.f).y);
    // Together with the five steps above this is 107 steps, or 2.14 s, just past the two seconds
    // after which the car is switched off.
    race_.Step(2 * 50 + 2);
    EXPECT_FALSE(traffic->node()->activeSelf());
    // Placed again by the road layout, it drives as it was built.
    traffic->node()->SetActive(true);
    traffic->StartRun();
    EXPECT_TRUE(traffic->isRunning);
    // Restarting has to undo the explosion: the body follows the road again and gravity is off,
    // otherwise it would fall while driving.
    EXPECT_TRUE(traffic->rigidBody->isKinematic);
    EXPECT_FALSE(traffic->rigidBody->useGravity);
}

TEST_F(CarMoveTest, DisabledStatesEndAndTheCarDrivesOn) {
    struct Case {
        const char* name;
        void (*hit)(CarMove*);
        float seconds;
        // A pointer to the member lets one loop check different flags. Stun and lightning share
        // the same one.
        bool CarMove::*flag;
    };
    const Case cases[] = {
        {"explosion flip", [](CarMove* c) { c->CarExplode(); }, 0.4f, &CarMove::isCarExplode},
        {"banana spin", [](CarMove* c) { c->CarSlip(); }, 0.2f, &CarMove::isSliping},
        {"stun", [](CarMove* c) { c->CarVertigo(1.f); }, 1.f, &CarMove::isLighting},
        {"lightning", [](CarMove* c) { c->CarLighting(0.5f); }, 0.5f, &CarMove::isLighting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarMove* car = race_.MakeCar(Type::OpponentCar, 200.f, 0.f);
        car->speed = 30.f;
        car->maxSpeed = 30.f;
        race_.Step();
        const engine::Vec3 where = car->node()->position();
        c.hit(car);
        EXPECT_EQ(car->speed, 0.f);
        EXPECT_FALSE(car->isRunning);
        EXPECT_TRUE(car->*c.flag);
        // The checks stand on both sides of the end. For 0.4 s, 20 steps less 2 give 18 with the
        // car still disabled, and 4 more reach 22, when it must be running. Rounding is needed
        // because the division of floats may land just below a whole number.
        const int frames = static_cast<int>(std::lround(c.seconds / 0.02f)) - 2;
        race_.Step(frames);
        EXPECT_FALSE(car->isRunning);
        // Only the single step before the hit counts: 30 * 0.02 = 0.6, so the car is held at 200.6
        // the whole time.
        EXPECT_NEAR(car->moveLen, car->startPosLen + 30.f * 0.02f, 1e-3f);
        race_.Step(4);
        EXPECT_TRUE(car->isRunning);
        EXPECT_FALSE(car->*c.flag);
        // The flip and the spin land the car where it was hit; it drives on from there.
        EXPECT_LT(engine::math::Distance(car->node()->position(), where), 2.f);
        // After a flip or spin the car must be upright again, not left at the angle where the
        // animation ended.
        EXPECT_GT(engine::math::Dot(car->node()->up(), engine::kUp), 0.9f);
        car->node()->SetActive(false);
    }
}

TEST_F(CarMoveTest, WithoutARaceControllerNothingFinishes) {
    CarMove* car = race_.MakeCar(Type::OpponentCar, 0.f, 0.f);
    EXPECT_EQ(car->circleCount, 1);
    // The clock and the movement still run without a controller, and ten steps give 0.2 s.
    race_.Step(10);
    // Without a race controller there is no race distance to finish.
    EXPECT_FALSE(car->isFinish);
    EXPECT_NEAR(car->runningTime, 0.2f, 1e-4f);
}

}  // namespace
