// The power-up controller: the held prop, the timed effects on the car (refresh, pause, the
// speed-up and speed-add rules, shield, mushroom, magnet) and the opponents' own use of props.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/data/Names.h"
#include "game/data/PropConfigData.h"
#include "game/props/MushroomBehaviour.h"
#include "props/PropRace.h"

using game::PropControl;
using game::PropType;
using proptest::PropRace;

namespace {

// There is one slot: taking the speed-up (11) drops the shield (13) unused. UsePropByType starts
// an effect without touching the slot, whereas UseCurProp starts the held prop and sets the slot
// to 0.
TEST(PropControlTest, HeldPropIsReplacedByTheNextAndEmptiedByUse) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->GetProp(static_cast<int>(PropType::Shield));
    props->GetProp(static_cast<int>(PropType::SpeedUp));
    EXPECT_EQ(props->curHavePropId, 11);
    // An owned item used through the HUD leaves the held prop alone.
    props->UsePropByType(PropType::Shield);
    EXPECT_EQ(props->curHavePropId, 11);
    EXPECT_TRUE(props->isShield);
    props->UseCurProp();
    EXPECT_EQ(props->curHavePropId, 0);
    EXPECT_TRUE(props->isSpeedUp);
    props->UseCurProp();
    // Only the uses count: two props, nothing for the empty slot.
    EXPECT_EQ(race.data().itemUseCount(), 2);
}

// Type 30 lies outside the prop types, so nothing is spawned. The use is counted before or
// regardless of that, but for the player alone: two calls, a count of 1.
TEST(PropControlTest, UnknownPropTypesDoNothingButCountForThePlayer) {
    PropRace race;
    race.PlayerProps()->UsePropByType(static_cast<PropType>(30));
    race.Props(1)->UsePropByType(static_cast<PropType>(30));
    EXPECT_EQ(race.data().itemUseCount(), 1);
    EXPECT_EQ(race.ItemPool().SpawnedCount(), 0);
}

// Starting at 0 s and refreshing at 2 s sets the time back to 3 s and does not add to the second
// that was left. The effect thus still runs 2.9 s later and is over at 3.1 s.
TEST(PropControlTest, SpeedUpRefreshOnlyResetsTheTimeAndStunsTheOthersOnce) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->StartSpeedUp(3.f);
    EXPECT_TRUE(props->isSpeedUp);
    EXPECT_FLOAT_EQ(race.Player()->maxSpeed, race.Player()->origMaxSpeed * 2.5f);
    EXPECT_FLOAT_EQ(race.Player()->speed, race.Player()->maxSpeed);
    // The loop starts at 1 because car 0 is the player's own, which its speed-up does not stun.
    for (size_t i = 1; i < race.cars().size(); ++i) EXPECT_TRUE(race.Car(i)->isLighting) << i;
    EXPECT_EQ(race.data().speeedUpCount(), 1);
    race.Run(2.f);
    // The stun of 1 s is over; a second speed-up only sets the time again.
    for (size_t i = 1; i < race.cars().size(); ++i) ASSERT_FALSE(race.Car(i)->isLighting) << i;
    props->StartSpeedUp(3.f);
    EXPECT_FLOAT_EQ(props->speedUpTime, 3.f);
    for (size_t i = 1; i < race.cars().size(); ++i) EXPECT_FALSE(race.Car(i)->isLighting) << i;
    // The count stays at 1: a refresh is not a new speed-up, just as it brings no second stun.
    EXPECT_EQ(race.data().speeedUpCount(), 1);
    race.Run(2.9f);
    EXPECT_TRUE(props->isSpeedUp);
    race.Run(0.2f);
    EXPECT_FALSE(props->isSpeedUp);
    EXPECT_FLOAT_EQ(race.Player()->maxSpeed, race.Player()->origMaxSpeed);
}

// Both effects change maxSpeed, so they must not overlap. The speed-up clears the flag and stops
// the routine of the speed-add, which otherwise would have about 3.9 s left when the speed-up ends
// and could still act on the car.
TEST(PropControlTest, SpeedUpEndsARunningSpeedAddAtOnce) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->StartSpeedAdd(5.f);
    ASSERT_TRUE(props->isSpeedAdd);
    EXPECT_FLOAT_EQ(race.Player()->maxSpeed, race.Player()->origMaxSpeed * 1.5f);
    props->StartSpeedUp(1.f);
    EXPECT_FALSE(props->isSpeedAdd);
    EXPECT_FALSE(props->IsRoutineRunning("IEStartSpeedAdd"));
    race.Run(1.1f);
    // The speed-add's own end never comes: nothing is left of it once the speed-up is over.
    EXPECT_FALSE(props->isSpeedUp);
    EXPECT_FALSE(props->isSpeedAdd);
    EXPECT_FLOAT_EQ(race.Player()->maxSpeed, race.Player()->origMaxSpeed);
    // Starting a speed-add counts as well, so one of each gives 2.
    EXPECT_EQ(race.data().speeedUpCount(), 2);
}

TEST(PropControlTest, SpeedAddIsRefusedDuringSpeedUpAndRobotForm) {
    struct Case {
        const char* name;
        PropType running;
    };
    for (const Case& c : {Case{"speed-up", PropType::SpeedUp}, Case{"robot form", PropType::ShapeShift}}) {
        SCOPED_TRACE(c.name);
        PropRace race;
        PropControl* props = race.PlayerProps();
        props->UsePropByType(c.running);
        // Taken after the first effect has started, because that start may itself raise the count.
        // What matters is that the refused speed-add leaves it unchanged.
        const int speedUps = race.data().speeedUpCount();
        props->StartSpeedAdd(1.f);
        EXPECT_FALSE(props->isSpeedAdd);
        EXPECT_EQ(race.data().speeedUpCount(), speedUps);
    }
}

// Each effect lasts 1 s of race time. It runs 0.6 s, stands still through a 5 s pause, is still on
// after 0.3 s more (0.9 s) and is off after another 0.2 s (1.1 s).
TEST(PropControlTest, EffectTimersCountOnlyUnpausedFrames) {
    struct Case {
        const char* name;
        std::function<void(PropControl&, float)> start;
        std::function<bool(const PropControl&)> on;
    };
    const Case cases[] = {
        {"speed-up", [](PropControl& p, float t) { p.StartSpeedUp(t); },
         [](const PropControl& p) { return p.isSpeedUp; }},
        {"speed-add", [](PropControl& p, float t) { p.StartSpeedAdd(t); },
         [](const PropControl& p) { return p.isSpeedAdd; }},
        {"shield", [](PropControl& p, float t) { p.StartShield(t); },
         [](const PropControl& p) { return p.isShield; }},
        {"magnet", [](PropControl& p, float t) { p.StartMagnet(t); },
         [](const PropControl& p) { return p.isMagnet; }},
        {"mushroom", [](PropControl& p, float t) { p.StartMushroom(t); },
         [](const PropControl& p) { return p.isMushroom; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new race for each effect, so that a speed-up cannot block or cancel the speed-add that
        // is tested next.
        PropRace race;
        PropControl* props = race.PlayerProps();
        c.start(*props, 1.f);
        ASSERT_TRUE(c.on(*props));
        race.Run(0.6f);
        race.data().SetIsPause(true);
        race.Run(5.f);
        EXPECT_TRUE(c.on(*props));
        race.data().SetIsPause(false);
        race.Run(0.3f);
        EXPECT_TRUE(c.on(*props));
        race.Run(0.2f);
        EXPECT_FALSE(c.on(*props));
        // A duration of 0 ends the effect at its first check.
        c.start(*props, 0.f);
        race.Run(0.02f);
        EXPECT_FALSE(c.on(*props));
    }
}

// The collector is a node of its own that is switched on and off with the effect, so its active
// state is checked here and not the flag.
TEST(PropControlTest, MagnetSwitchesThePlayersCollectorOnForItsTime) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    ASSERT_NE(props->magnetCheckGO, nullptr);
    props->StartMagnet(1.f);
    EXPECT_TRUE(props->magnetCheckGO->activeSelf());
    race.Run(1.1f);
    EXPECT_FALSE(props->magnetCheckGO->activeSelf());
}

TEST(PropControlTest, MushroomGrowsTheCarAndTheRobotFormCancelsIt) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    engine::Node* car = race.Player()->node();
    props->UsePropByType(PropType::Mushroom);
    race.Run(0.4f);
    EXPECT_TRUE(props->isMushroom);
    // By 0.4 s the growth has reached its full 1.8 times.
    EXPECT_NEAR(car->localScale().x, 1.8f, 1e-3f);
    EXPECT_FLOAT_EQ(race.Player()->maxSpeed, race.Player()->origMaxSpeed * 1.5f);
    EXPECT_EQ(race.Spawned<game::MushroomBehaviour>(game::names::kMushroomReach).size(), 1u);
    props->UsePropByType(PropType::ShapeShift);
    EXPECT_FALSE(props->isMushroom);
    // Checked with no frame in between: the robot form sets the size back at once. The second
    // check half a second later shows that no growth routine is left running to enlarge the car
    // again.
    EXPECT_FLOAT_EQ(car->localScale().x, 1.f);
    race.Run(0.5f);
    EXPECT_FLOAT_EQ(car->localScale().x, 1.f);
    // The giant car's reach keeps its own time.
    EXPECT_EQ(race.Spawned<game::MushroomBehaviour>(game::names::kMushroomReach).size(), 1u);
    // The reach is still there 0.9 s after the mushroom was used and gone by 3.5 s, although the
    // mushroom itself was cancelled at 0.4 s.
    race.Run(2.6f);
    EXPECT_EQ(race.Spawned<game::MushroomBehaviour>(game::names::kMushroomReach).size(), 0u);
}

// The prop is taken while the robot form runs, so it has to stay in the slot until the form ends.
// The time measured afterwards is the random delay alone.
TEST(PropControlTest, OpponentUsesItsPropAfterTheRobotFormPlusARandomDelay) {
    PropRace race;
    PropControl* opp = race.Props(1);
    opp->UsePropByType(PropType::ShapeShift);
    opp->GetProp(static_cast<int>(PropType::Shield));
    // Robot form of 2 s plus the type-2 delay of 1 s.
    race.RunUntil([&] { return !opp->isShapeShift; }, 10.f);
    EXPECT_EQ(opp->curHavePropId, 13);
    EXPECT_FALSE(opp->isShield);
    const float waited = race.RunUntil([&] { return opp->curHavePropId == 0; }, 5.f);
    EXPECT_TRUE(opp->isShield);
    // The delay lies between 0.5 and 2.5 s. The extra 0.021 s allows for one frame, since the wait
    // is measured in whole frames.
    EXPECT_GE(waited, 0.5f - 0.021f);
    EXPECT_LE(waited, 2.5f + 0.021f);
    // Opponents' uses are not the player's.
    EXPECT_EQ(race.data().itemUseCount(), 0);
}

TEST(PropControlTest, ASecondPropBeforeTheFirstIsUsedReplacesItAndRestartsTheDelay) {
    // The same seed gives the same first delay; measure it in one race ...
    float firstDelay = 0.f;
    {
        PropRace race;
        race.Props(2)->GetProp(static_cast<int>(PropType::Shield));
        firstDelay = race.RunUntil([&] { return race.Props(2)->curHavePropId == 0; }, 5.f);
    }
    // Keeps the run of firstDelay minus 0.1 s positive and leaves some real waiting before the
    // swap.
    ASSERT_GT(firstDelay, 0.2f);
    // ... then replace the prop just before that delay ends in another.
    PropRace race;
    PropControl* opp = race.Props(2);
    opp->GetProp(static_cast<int>(PropType::Shield));
    race.Run(firstDelay - 0.1f);
    opp->GetProp(static_cast<int>(PropType::Mushroom));
    // This goes 0.2 s past the moment the first delay would have ended. The mushroom still being
    // held shows that the old wait was dropped and did not fire the new prop.
    race.Run(0.3f);
    EXPECT_EQ(opp->curHavePropId, static_cast<int>(PropType::Mushroom));
    race.RunUntil([&] { return opp->curHavePropId == 0; }, 5.f);
    EXPECT_TRUE(opp->isMushroom);
    EXPECT_FALSE(opp->isShield);
}

// The 4 s pause is longer than the longest delay of 2.5 s, so a delay that ran on during the pause
// would have used the shield. After the pause, 2.6 s is enough for any delay to end.
TEST(PropControlTest, OpponentWaitsOutThePauseBeforeItsDelay) {
    PropRace race;
    PropControl* opp = race.Props(3);
    race.data().SetIsPause(true);
    opp->GetProp(static_cast<int>(PropType::Shield));
    race.Run(4.f);
    EXPECT_EQ(opp->curHavePropId, 13);
    race.data().SetIsPause(false);
    race.Run(2.6f);
    EXPECT_EQ(opp->curHavePropId, 0);
}

TEST(PropControlTest, PlayerPropIconFollowsTheHeldProp) {
    PropRace race;
    race.PlayerProps()->GetProp(static_cast<int>(PropType::SpeedUp));
    EXPECT_EQ(race.hud->propIconName, game::PropConfigData::Instance().GetIconName(11));
    race.PlayerProps()->UsePropByType(PropType::SpeedUp);
    // Using the speed-up locks the prop display for as long as the effect runs; by 3.1 s both are
    // over and the lock is lifted.
    EXPECT_TRUE(race.hud->isPropLock);
    race.Run(3.1f);
    EXPECT_FALSE(race.hud->isPropLock);
}

}  // namespace
