// The weapons: where they fly, whom they strike and spare, and their return to "ItemPool".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/Names.h"
#include "game/data/RoadData.h"
#include "game/props/BananaBehaviour.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/FlyBmobBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/LightingBehaviour.h"
#include "game/props/MineBehaviour.h"
#include "game/props/MissileBehaviour.h"
#include "game/props/MushroomBehaviour.h"
#include "game/props/TurtleShellBehaviour.h"
#include "game/race/NormalCarItem.h"
#include "props/PropRace.h"

using game::CarMove;
using game::PropControl;
using game::PropType;
using proptest::PropRace;
namespace names = game::names;

namespace {

// A traffic car of the road layout standing at `len` / `x`.
CarMove* Traffic(PropRace& race, float len, float x) {
    // Traffic comes out of the same "ItemPool" as the weapons, so a test that uses it must count
    // weapons by prefab name; SpawnedCount() without a name would include this car.
    engine::Node* n = race.ItemPool().Spawn("NormalCar1");
    auto* item = n->GetComponent<game::NormalCarItem>();
    item->Init();
    item->InitNormalCarPos(len, x);
    // Zeroed after both init calls, so that no speed they may set carries the car away from `len`.
    item->carMove->speed = 0.f;
    item->carMove->acceleration = 0.f;
    return item->carMove;
}

// Parks every car but the player far away round the ring.
void ClearTheRoad(PropRace& race) {
    // Cars 1 to 4 land at 940, 980, 1020 and 1060. Car 0 is left alone, which is at length 0
    // unless the test has parked it elsewhere. A test that puts the player near 1000 has to move
    // the others again.
    for (size_t i = 1; i < race.cars().size(); ++i) race.Park(i, 900.f + 40.f * static_cast<float>(i), 0.f);
}

// The three lanes are 6 units apart, and the whole fan shifts sideways when it would pass 15. From
// x = 15 a centred fan would be 9, 15 and 21; moved in by 6 it becomes 3, 9 and 15, so the spacing
// survives at the edge.
TEST(WeaponTest, RedShellFanStaysOnTheRoad) {
    struct Case {
        float x;
        float lanes[3];
    };
    for (const Case& c :
         {Case{0.f, {-6.f, 0.f, 6.f}}, Case{15.f, {3.f, 9.f, 15.f}}, Case{-15.f, {-15.f, -9.f, -3.f}}}) {
        SCOPED_TRACE(c.x);
        // A fresh race for each case, so shells of the previous case cannot be counted in the
        // three expected below.
        PropRace race;
        ClearTheRoad(race);
        race.Park(0, 100.f, c.x);
        race.Drive(0, 30.f);
        race.PlayerProps()->UsePropByType(PropType::RedTurtleShell);
        auto shells = race.Spawned<game::TurtleShellBehaviour>(names::kRedShell);
        ASSERT_EQ(shells.size(), 3u);
        std::vector<float> lanes;
        for (auto* s : shells) {
            lanes.push_back(s->xOffset);
            EXPECT_EQ(s->shellType, game::TurtleShellBehaviour::ShellType::Red);
            // Drive sets the owner's top speed to 30, which makes the shell's cap 30 × 2.6 = 78.
            EXPECT_FLOAT_EQ(s->maxSpeed, 30.f * 2.6f);
            // The shell starts 5 units ahead of its owner, who is parked at 100.
            EXPECT_FLOAT_EQ(s->moveLen, 105.f);
        }
        // Sorted because the order in which the pool lists the shells is not part of the
        // expectation.
        std::sort(lanes.begin(), lanes.end());
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(lanes[k], c.lanes[k]);
        // They keep their lanes down the road.
        race.Run(1.f);
        // The comparison is exact on purpose: a shell must not drift sideways at all, not even by
        // a rounding error.
        for (auto* s : shells)
            EXPECT_TRUE(s->xOffset == c.lanes[0] || s->xOffset == c.lanes[1] || s->xOffset == c.lanes[2]);
    }
}

// The traffic car stands nearer, at 150, but 9 units to the side of the shell's lane, so the shell
// has to pass it and strike car 1 at 200.
TEST(WeaponTest, GreenShellSpeedsUpInItsLaneAndBlowsUpTheFirstCarItMeets) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 0.f, 0.f);
    race.Drive(0, 30.f);
    race.Park(1, 200.f, 0.f);
    CarMove* traffic = Traffic(race, 150.f, 9.f);
    race.PlayerProps()->UsePropByType(PropType::GreenTurtleShell);
    auto shells = race.Spawned<game::TurtleShellBehaviour>(names::kGreenShell);
    ASSERT_EQ(shells.size(), 1u);
    game::TurtleShellBehaviour* shell = shells.front();
    race.Run(0.02f);
    // After 0.02 s the shell is 2 units per second faster than the 30 its owner drives at.
    EXPECT_FLOAT_EQ(shell->speed, 32.f);
    // The shell pointer is still read after its despawn. That works because the pool keeps the
    // node for reuse instead of destroying it.
    race.RunUntil([&] { return !race.ItemPool().IsSpawned(shell->node()); }, 10.f);
    EXPECT_TRUE(race.Car(1)->isCarExplode);
    // A struck traffic car stops running, so this flag shows that the shell passed it by.
    EXPECT_TRUE(traffic->isRunning);
    EXPECT_EQ(race.tips->hits, std::vector<PropType>{PropType::GreenTurtleShell});
}

TEST(WeaponTest, ShellVanishes400UnitsDownAnEmptyRoad) {
    PropRace race;
    ClearTheRoad(race);
    race.Drive(0, 30.f);
    race.PlayerProps()->UsePropByType(PropType::GreenTurtleShell);
    auto* shell = race.Spawned<game::TurtleShellBehaviour>(names::kGreenShell).front();
    float lastLen = 0.f;
    // The condition is evaluated before each step and records the position before it looks at the
    // pool, so lastLen ends up as the place where the shell vanished.
    race.RunUntil(
        [&] {
            lastLen = shell->moveLen;
            return !race.ItemPool().IsSpawned(shell->node());
        },
        10.f);
    EXPECT_FALSE(race.ItemPool().IsSpawned(shell->node()));
    EXPECT_GT(lastLen - shell->startLen, 400.f);
    // The range can be overshot by one step at most: at the top speed of 78 that is 78 × 0.02 =
    // 1.56 units, plus a little for rounding.
    EXPECT_LT(lastLen - shell->startLen, 400.f + 78.f * 0.02f + 0.01f);
}

// A shell ends its run by distance, so one with a top speed of 0 would never leave the pool's
// spawned list. The floor kMinTopSpeed prevents that.
TEST(WeaponTest, ShellFiredAtAZeroSpeedCapStillEndsItsRunAndGoesBackToThePool) {
    PropRace race;
    ClearTheRoad(race);
    // The rubber band holds the owner at a cap of 0: the shell's top speed would be 0 × 2.6.
    race.Park(1, 100.f, 0.f);
    race.Car(1)->maxSpeed = 0.f;
    race.Props(1)->UsePropByType(PropType::GreenTurtleShell);
    auto shells = race.Spawned<game::TurtleShellBehaviour>(names::kGreenShell);
    ASSERT_EQ(shells.size(), 1u);
    game::TurtleShellBehaviour* shell = shells.front();
    EXPECT_FLOAT_EQ(shell->maxSpeed, game::TurtleShellBehaviour::kMinTopSpeed);
    // To cover 400 units within this limit the shell has to average more than 13.3 units per
    // second, so lowering kMinTopSpeed can make this test time out.
    race.RunUntil([&] { return !race.ItemPool().IsSpawned(shell->node()); }, 30.f);
    EXPECT_FALSE(race.ItemPool().IsSpawned(shell->node()));
    EXPECT_GT(shell->moveLen - shell->startLen, 400.f);
}

// The pool may hand the same bomb out again during the strike, so launches are told apart by the
// pair of bomb and start time. Counting pointers alone could give fewer than 20.
TEST(WeaponTest, AirStrikeDrops20BombsIn10WavesAheadOfTheCar) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 50.f, 0.f);
    race.PlayerProps()->UsePropByType(PropType::FlyBmob);
    std::set<std::pair<game::FlyBmobBehaviour*, float>> bombs;
    std::set<float> waves;
    // 300 frames of 0.02 s make 6 s, enough for the 4.5 s of launches and the fall of the last
    // bombs.
    for (int frame = 0; frame < 300; ++frame) {
        for (auto* b : race.Spawned<game::FlyBmobBehaviour>(names::kFlyBomb)) {
            // A bomb is measured once per launch: insert reports false for a pair seen in an
            // earlier frame.
            if (!b->isFlying || !bombs.insert({b, b->startTime}).second) continue;
            waves.insert(b->startTime);
            float best = 1e9f;
            // The car stands at 50, so the two drop centres lie at 180 and 210. Each bomb must aim
            // within 10 units of one of them.
            for (float ahead : {130.f, 160.f}) {
                const engine::Vec3 centre = game::RoadPathManager::Instance->GetPointByLen(50.f + ahead, 0.f);
                best = std::min(best, engine::math::Distance(b->endPos, centre));
            }
            EXPECT_LE(best, 10.01f);
        }
        race.Run(0.02f);
    }
    EXPECT_EQ(bombs.size(), 20u);
    // The two bombs of a wave must share exactly the same start time, as the set compares floats
    // for equality.
    ASSERT_EQ(waves.size(), 10u);
    // Ten waves have nine gaps of 0.5 s, hence 4.5 s; the tolerance allows one frame.
    EXPECT_NEAR(*waves.rbegin() - *waves.begin(), 4.5f, 0.021f);
    // Every bomb has blown up and is back in the pool.
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kFlyBomb), 0);
}

TEST(WeaponTest, BombBlastSparesItsOwnerAndCarsNotRunning) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(1, 300.f, 0.f);
    race.Park(2, 305.f, 6.f);
    // Has to follow Park, which calls StartRun on the car.
    race.Car(2)->isRunning = false;
    CarMove* traffic = Traffic(race, 310.f, -6.f);
    engine::Node* n = race.ItemPool().Spawn(names::kFlyBomb);
    auto* bomb = n->GetComponent<game::FlyBmobBehaviour>();
    bomb->Init(race.Props(1));
    const engine::Vec3 target = game::RoadPathManager::Instance->GetPointByLen(303.f, 0.f);
    // The bomb falls from 20 units straight above its target, and the 1.1 s that follow cover the
    // fall and the blast.
    bomb->Launch(target + engine::Vec3(0.f, 20.f, 0.f), target);
    race.Run(1.1f);
    EXPECT_FALSE(race.Car(1)->isCarExplode);
    EXPECT_FALSE(race.Car(2)->isCarExplode);
    EXPECT_FALSE(traffic->isRunning);
    EXPECT_FALSE(race.ItemPool().IsSpawned(n));
}

// `before` and `after` add up to the unpaused age of the peel. In the second case 1 + 1.9 = 2.9 s
// of play go by while 5.9 s pass in all, and the owner must still be spared.
TEST(WeaponTest, PeelSparesItsOwnerFor3SecondsOfUnpausedTime) {
    struct Case {
        const char* name;
        float before;
        float paused;
        float after;
        bool slips;
    };
    const Case cases[] = {
        {"2.9 s", 2.9f, 0.f, 0.f, false},
        {"2.9 s round a pause", 1.f, 3.f, 1.9f, false},
        {"3.1 s", 3.1f, 0.f, 0.f, true},
        {"3.1 s round a pause", 1.f, 3.f, 2.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropRace race;
        ClearTheRoad(race);
        race.Park(0, 100.f, 0.f);
        race.PlayerProps()->UsePropByType(PropType::BananaPeel);
        auto peels = race.Spawned<game::BananaBehaviour>(names::kBananaPeel);
        ASSERT_EQ(peels.size(), 1u);
        race.Run(0.1f);
        // The owner waits elsewhere while the peel ages, so that only the return to 100 can bring
        // them into contact.
        race.Park(0, 400.f, 0.f);
        // The 0.1 s already run is part of `before`.
        race.Run(c.before - 0.1f);
        race.data().SetIsPause(true);
        race.Run(c.paused);
        race.data().SetIsPause(false);
        race.Run(c.after);
        race.Park(0, 100.f, 0.f);
        // Two more steps let the contact register, and they keep the young cases under the limit:
        // 2.9 + 0.04 = 2.94 s.
        race.Run(0.04f);
        EXPECT_EQ(race.data().beHitCount(), c.slips ? 1 : 0);
        EXPECT_EQ(race.ItemPool().IsSpawned(peels.front()->node()), !c.slips);
    }
}

// The peel is only 0.1 s old when car 1 reaches it, far below the 3 s of grace, which therefore
// belongs to the owner alone.
TEST(WeaponTest, PeelTripsAnotherCarAtOnceAndIsUsedUp) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 100.f, 0.f);
    race.PlayerProps()->UsePropByType(PropType::BananaPeel);
    // The player leaves first, so that car 1 is the only car at the peel.
    race.Park(0, 400.f, 0.f);
    race.Run(0.1f);
    race.Park(1, 100.f, 0.f);
    race.Run(0.04f);
    EXPECT_TRUE(race.Car(1)->isSliping);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kBananaPeel), 0);
    EXPECT_EQ(race.tips->hits, std::vector<PropType>{PropType::BananaPeel});
    // A peel taken from the pool again spares its new owner afresh.
    race.Park(1, 600.f, 0.f);
    race.Run(3.5f);
    race.Props(1)->UsePropByType(PropType::BananaPeel);
    auto peels = race.Spawned<game::BananaBehaviour>(names::kBananaPeel);
    ASSERT_EQ(peels.size(), 1u);
    EXPECT_FALSE(peels.front()->isPlayerCanHit);
}

// Car 1 and the traffic car stand in the flight path and must be left alone. Cars 3 and 4 stand
// level with the target, 4 and 8 units to its side, one inside the 5 unit blast and one outside.
TEST(WeaponTest, TargetedMissilePassesOtherCarsAndItsBlastReaches5Units) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 0.f, 0.f);
    race.Park(1, 60.f, 0.f);
    race.Park(2, 150.f, 0.f);
    race.Park(3, 150.f, -4.f);
    race.Park(4, 150.f, 8.f);
    CarMove* traffic = Traffic(race, 100.f, 0.f);
    engine::Node* n = race.ItemPool().Spawn(names::kMissile);
    auto* missile = n->GetComponent<game::MissileBehaviour>();
    missile->Init(race.PlayerProps());
    // Launched by hand, so the target is car 2 and not whatever the prop would pick when used.
    missile->Launch(5.f, 0.f, race.Car(2), 0.f);
    race.RunUntil([&] { return !race.ItemPool().IsSpawned(n); }, 10.f);
    EXPECT_FALSE(race.ItemPool().IsSpawned(n));
    EXPECT_FALSE(race.Car(1)->isCarExplode);
    EXPECT_TRUE(traffic->isRunning);
    EXPECT_TRUE(race.Car(2)->isCarExplode);
    EXPECT_TRUE(race.Car(3)->isCarExplode);
    EXPECT_FALSE(race.Car(4)->isCarExplode);
    // One pop-up for each car blown up, cars 2 and 3.
    EXPECT_EQ(race.tips->hits.size(), 2u);
}

// With no car ahead there is nothing to aim at, so the missile has no target. It is fired from x =
// 6 and must end within half a unit of the middle of the road.
TEST(WeaponTest, MissileOfTheLeaderFliesDownTheMiddleAndMeetsOnlyTraffic) {
    struct Case {
        const char* name;
        bool traffic;
    };
    for (const Case& c : {Case{"empty road", false}, Case{"traffic ahead", true}}) {
        SCOPED_TRACE(c.name);
        PropRace race;
        ClearTheRoad(race);
        race.Park(0, 1000.f, 6.f);
        race.Drive(0, 30.f);
        // ClearTheRoad leaves cars 3 and 4 at 1020 and 1060, ahead of the player at 1000. Moving
        // all opponents to 540 up to 660 makes the player the leader.
        for (size_t i = 1; i < race.cars().size(); ++i)
            race.Park(i, 500.f + 40.f * static_cast<float>(i), 0.f);
        CarMove* traffic = c.traffic ? Traffic(race, 1150.f, 0.f) : nullptr;
        race.PlayerProps()->UsePropByType(PropType::Missile);
        auto missiles = race.Spawned<game::MissileBehaviour>(names::kMissile);
        ASSERT_EQ(missiles.size(), 1u);
        game::MissileBehaviour* m = missiles.front();
        EXPECT_EQ(m->targetCarMove, nullptr);
        float furthest = 0.f;
        race.RunUntil(
            [&] {
                furthest = m->moveLen - m->startLen;
                return !race.ItemPool().IsSpawned(m->node());
            },
            10.f);
        EXPECT_FALSE(race.ItemPool().IsSpawned(m->node()));
        EXPECT_NEAR(m->xOffset, 0.f, 0.5f);
        if (c.traffic) {
            EXPECT_FALSE(traffic->isRunning);
            // The traffic car stands 150 ahead of the player, so a missile that strikes it ends
            // before 160; on the empty road the same missile gets past 300.
            EXPECT_LT(furthest, 160.f);
        } else {
            EXPECT_GT(furthest, 300.f);
        }
    }
}

TEST(WeaponTest, MissileWaitsWhileThePauseHolds) {
    PropRace race;
    ClearTheRoad(race);
    race.Drive(0, 30.f);
    race.PlayerProps()->UsePropByType(PropType::Missile);
    auto* m = race.Spawned<game::MissileBehaviour>(names::kMissile).front();
    // Paused before the missile has taken a single step, so any change of moveLen has to come from
    // the paused second.
    race.data().SetIsPause(true);
    const float len = m->moveLen;
    race.Run(1.f);
    EXPECT_FLOAT_EQ(m->moveLen, len);
}

// Car 1 stands on the landing point, 100 + 50 = 150. Car 2 is beside the owner, 8 units across and
// 50 short of the blast, and must stay whole.
TEST(WeaponTest, MineLands50AheadOfItsOwner) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 100.f, 0.f);
    race.Park(1, 150.f, 0.f);
    race.Park(2, 100.f, 8.f);
    race.PlayerProps()->UsePropByType(PropType::Mine);
    auto mines = race.Spawned<game::MineBehaviour>(names::kMine);
    ASSERT_EQ(mines.size(), 1u);
    game::MineBehaviour* mine = mines.front();
    const float t = race.RunUntil([&] { return !race.ItemPool().IsSpawned(mine->node()); }, 5.f);
    // 0.5 s up and 0.5 s down at 100 units per second.
    EXPECT_NEAR(t, 1.f, 0.05f);
    EXPECT_TRUE(race.Car(1)->isCarExplode);
    EXPECT_FALSE(race.Car(0)->isCarExplode);
    EXPECT_FALSE(race.Car(2)->isCarExplode);
}

// Unlike a bomb, a mine does not spare its owner. The owner stands at 10, so the shell comes down
// at 60, which on a loop of about 50 units is 10 again.
TEST(WeaponTest, MineStrikesItsOwnerWhenItLandsInReach) {
    // On a loop of about 50 units the shell lands right where its owner is.
    racetest::RaceTables tables;
    const std::string road =
        racetest::Rows({"Id,Note,Type,Content", "1,small ring,Level," + racetest::Ring(8.f, 24)});
    // The order matters: the small ring replaces the road table after RaceTables is set up and
    // before RaceWorld builds its path. The length checks below confirm that the swap took effect.
    game::RoadData::ResetInstance(std::make_unique<game::RoadData>(game::TableText{road}));
    racetest::RaceWorld race;
    ASSERT_GT(race.road->pathLen, 45.f);
    ASSERT_LT(race.road->pathLen, 55.f);
    CarMove* owner = race.MakeCar(CarMove::CarType::OpponentCar, 10.f, 0.f);
    owner->speed = owner->acceleration = 0.f;
    auto* props = owner->GetComponent<PropControl>();
    props->Init();
    props->UsePropByType(PropType::Mine);
    // 60 steps of 0.02 s are 1.2 s, a little more than the mine's flight of 1 s.
    race.Step(60);
    EXPECT_TRUE(owner->isCarExplode);
    EXPECT_TRUE(props->isInvincible);
}

// A fire ball lasts 4 s. Used at 0 and again at 3, it must end at 7: still burning at 6.9, where
// the first use alone would have stopped at 4, and gone by 7.12.
TEST(WeaponTest, FireBallRefreshedLastsTheFullNewTimeAndHalvesCarsAlongside) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 100.f, 0.f);
    PropControl* props = race.PlayerProps();
    props->UsePropByType(PropType::FireBall);
    ASSERT_TRUE(props->isFireBall);
    race.Run(3.f);
    props->UsePropByType(PropType::FireBall);
    // The second use extends the ball already carried and takes no other from the pool.
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kFireBall), 1);
    race.Run(3.9f);
    EXPECT_TRUE(props->isFireBall);
    // A car coming alongside loses half its speed; a traffic car is knocked away.
    race.Park(1, 100.f, 4.f);
    race.Drive(1, 40.f);
    CarMove* traffic = Traffic(race, 99.f, -4.f);
    race.Run(0.02f);
    EXPECT_NEAR(race.Car(1)->speed, 20.f, 0.01f);
    EXPECT_FALSE(traffic->isRunning);
    // Only the race car gives a pop-up; the traffic car knocked away adds none.
    EXPECT_EQ(race.tips->hits, std::vector<PropType>{PropType::FireBall});
    race.Run(0.2f);
    EXPECT_FALSE(props->isFireBall);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kFireBall), 0);
}

// Car 1 arrives only after the gloves are out, so the punch, its sound and the stun all fall
// within the one frame that SoundsOf watches.
TEST(WeaponTest, GlovesPunchCarsAlongsideIntoAStun) {
    PropRace race;
    ClearTheRoad(race);
    race.Park(0, 100.f, 0.f);
    race.PlayerProps()->UsePropByType(PropType::Gloves);
    ASSERT_TRUE(race.PlayerProps()->isGlove);
    race.Run(0.1f);
    race.Park(1, 100.f, 3.5f);
    const auto sounds = race.SoundsOf([&] { race.Run(0.02f); });
    EXPECT_TRUE(race.Car(1)->isLighting);
    EXPECT_TRUE(PropRace::Has(sounds, "Bang"));
    EXPECT_EQ(race.tips->hits, std::vector<PropType>{PropType::Gloves});
    // Together with the 0.12 s before it, this passes the 4 s that the gloves last.
    race.Run(4.f);
    EXPECT_FALSE(race.PlayerProps()->isGlove);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kGloves), 0);
}

// No frame is run between the change of shape and the checks, so both weapons must be given up
// within the call itself.
TEST(WeaponTest, RobotFormTakesTheCarriedWeaponsAway) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->UsePropByType(PropType::FireBall);
    props->UsePropByType(PropType::Gloves);
    ASSERT_TRUE(props->isFireBall && props->isGlove);
    props->UsePropByType(PropType::ShapeShift);
    EXPECT_FALSE(props->isFireBall);
    EXPECT_FALSE(props->isGlove);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kFireBall), 0);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kGloves), 0);
}

TEST(WeaponTest, CarriedWeaponsGoBackWhenTheirCarLeavesTheRace) {
    PropRace race;
    PropControl* props = race.Props(3);
    props->UsePropByType(PropType::FireBall);
    props->UsePropByType(PropType::Gloves);
    props->UsePropByType(PropType::Mushroom);
    // One item each for the fire ball, the gloves and the mushroom. The unnamed count is exact
    // because this race has no traffic cars.
    EXPECT_EQ(race.ItemPool().SpawnedCount(), 3);
    // Eliminated from a Weedout race.
    race.Car(3)->node()->SetActive(false);
    // Read before any further frame: switching the car off must return its weapons at once. The
    // short run afterwards makes sure that nothing is spawned again.
    EXPECT_EQ(race.ItemPool().SpawnedCount(), 0);
    EXPECT_FALSE(props->isFireBall);
    EXPECT_FALSE(props->isGlove);
    race.Run(0.1f);
    EXPECT_EQ(race.ItemPool().SpawnedCount(), 0);
}

// The bolt is back in the pool before anyone is struck, so the strike cannot depend on the bolt
// still being out. The stun lasts 1 s, which is why the cars struck are still stunned at 1.1 s.
TEST(WeaponTest, LightningStrikesEveryOtherCarAfterOneSecond) {
    PropRace race;
    race.Props(2)->UsePropByType(PropType::Shield);
    race.PlayerProps()->UsePropByType(PropType::Lighting);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kLightingBolt), 1);
    race.Run(0.9f);
    EXPECT_EQ(race.ItemPool().SpawnedCount(names::kLightingBolt), 0);
    for (size_t i = 1; i < race.cars().size(); ++i) EXPECT_FALSE(race.Car(i)->isLighting) << i;
    race.Run(0.2f);
    for (size_t i = 1; i < race.cars().size(); ++i) EXPECT_EQ(race.Car(i)->isLighting, i != 2) << i;
    // The shield would last 5 s, so at 1.1 s it can only be gone because it absorbed the strike.
    EXPECT_FALSE(race.Props(2)->isShield);
    EXPECT_FALSE(race.Player()->isLighting);
    // Three cars are stunned, yet the player gets a single pop-up.
    EXPECT_EQ(race.tips->hits, std::vector<PropType>{PropType::Lighting});
}

// Car 1 is 10 behind the player and car 2 is 12 ahead, so the ink goes backwards and halves car
// 1's speed from 40 to 20 at once.
TEST(WeaponTest, InkGoesToTheNearestCarAheadOrBehind) {
    PropRace race;
    race.Park(0, 100.f, 0.f);
    race.Park(1, 90.f, 0.f);
    race.Park(2, 112.f, 0.f);
    race.Drive(1, 40.f);
    race.Drive(2, 40.f);
    race.PlayerProps()->UsePropByType(PropType::CuttleFish);
    EXPECT_FLOAT_EQ(race.Car(1)->speed, 20.f);
    EXPECT_FLOAT_EQ(race.Car(2)->speed, 40.f);
    // An opponent's ink reaches the player's screen.
    race.Park(1, 200.f, 0.f);
    // From car 2 at 112 the nearest car is the player, 12 behind; car 4 is 32 behind and car 1 is
    // now 88 ahead.
    race.Props(2)->UsePropByType(PropType::CuttleFish);
    EXPECT_TRUE(race.hud->inkSprite->activeSelf());
}

// Banana peels are left out of the list because they lie on the road until a car drives over them,
// so no fixed wait would bring them back.
TEST(WeaponTest, EveryWeaponGoesBackToThePoolAndIsReused) {
    const PropType props[] = {
        PropType::FlyBmob,       PropType::Missile, PropType::Mushroom, PropType::FireBall,
        PropType::Mine,          PropType::Gloves,  PropType::Lighting, PropType::GreenTurtleShell,
        PropType::RedTurtleShell};
    for (PropType p : props) {
        SCOPED_TRACE(static_cast<int>(p));
        PropRace race;
        race.Drive(0, 30.f);
        race.PlayerProps()->UsePropByType(p);
        EXPECT_GT(race.ItemPool().SpawnedCount(), 0);
        // Longer than any listed weapon lives with the durations of this race, the longest being 4
        // s for carried ones and about 6 s for the air strike.
        race.Run(12.f);
        EXPECT_EQ(race.ItemPool().SpawnedCount(), 0);
        const int built = race.ItemPool().IdleCount();
        EXPECT_GT(built, 0);
        race.PlayerProps()->UsePropByType(p);
        race.Run(12.f);
        EXPECT_EQ(race.ItemPool().SpawnedCount(), 0);
        // With nothing spawned, the idle count is everything the pool has built. An unchanged
        // number proves that the second use took the old items and built no new ones.
        EXPECT_EQ(race.ItemPool().IdleCount(), built);
    }
}

}  // namespace
