// The robot form: the model switch, its time and the model type's last-strike delay, refresh,
// the pause, and the player's lock, camera calls and sounds.
#include <gtest/gtest.h>

#include "props/PropRace.h"

using game::PropControl;
using game::PropType;
using proptest::PropRace;

namespace {

// Each form lasts 2 s plus its type's delay, so three looks tell the types apart. Just before 3 s
// all are still robots, just after it types 2 and 5 (1 s) are cars again, and by 3.85 s the 1.8 s
// types, due at 3.8 s, have followed.
TEST(ShapeShiftTest, RobotFormReturnsToTheCarAfterItsTimeAndTheModelTypesDelay) {
    PropRace race;
    // The player is type 1, the opponents types 2 … 5 in order.
    const float delays[] = {1.8f, 1.f, 1.8f, 1.8f, 1.f};
    for (size_t i = 0; i < race.cars().size(); ++i) {
        // The delays are looked up by slot, which only works while slot i carries model type i +
        // 1.
        ASSERT_EQ(race.Props(i)->ModelType(), static_cast<int>(i) + 1);
        race.Props(i)->StartShapeShift(2.f);
        EXPECT_TRUE(race.Props(i)->isShapeShift);
        EXPECT_TRUE(race.Props(i)->shapeShiftTrans->activeSelf());
        EXPECT_FALSE(race.Props(i)->carTrans->activeSelf());
        EXPECT_FLOAT_EQ(race.Car(i)->maxSpeed, race.Car(i)->origMaxSpeed * 1.5f);
    }
    race.Run(2.f + 1.f - 0.05f);
    for (size_t i = 0; i < race.cars().size(); ++i) EXPECT_TRUE(race.Props(i)->isShapeShift) << i;
    race.Run(0.1f);
    for (size_t i = 0; i < race.cars().size(); ++i)
        EXPECT_EQ(race.Props(i)->isShapeShift, delays[i] > 1.5f) << i;
    race.Run(0.8f);
    for (size_t i = 0; i < race.cars().size(); ++i) {
        EXPECT_FALSE(race.Props(i)->isShapeShift) << i;
        EXPECT_FALSE(race.Props(i)->shapeShiftTrans->activeSelf()) << i;
        EXPECT_TRUE(race.Props(i)->carTrans->activeSelf()) << i;
        EXPECT_FLOAT_EQ(race.Car(i)->maxSpeed, race.Car(i)->origMaxSpeed) << i;
    }
}

TEST(ShapeShiftTest, AStartDuringTheFormOnlySetsTheTimeAndPausedFramesDoNotCount) {
    PropRace race;
    PropControl* props = race.Props(1);
    props->StartShapeShift(2.f);
    race.Run(1.5f);
    // Without this second start the form would end at 3 s, 1.5 s from here. The model must not be
    // switched again, only the clock set back to 2 s.
    props->StartShapeShift(2.f);
    EXPECT_FLOAT_EQ(props->shapeShftTime, 2.f);
    race.data().SetIsPause(true);
    race.Run(3.f);
    race.data().SetIsPause(false);
    // 2 s of form and the type-2 delay of 1 s from the refresh.
    race.Run(2.9f);
    EXPECT_TRUE(props->isShapeShift);
    race.Run(0.2f);
    EXPECT_FALSE(props->isShapeShift);
}

TEST(ShapeShiftTest, PlayerFormLocksThePropAndPlaysTheTransformation) {
    PropRace race;
    PropControl* props = race.PlayerProps();
    props->UsePropByType(PropType::ShapeShift);
    EXPECT_TRUE(race.hud->isPropLock);
    // SoundsOf reports what is still playing when its window ends and was not playing at the
    // start. The closing window therefore runs from 2.82 s to 3.82 s, just past the end of the
    // form at 2 s + 1.8 s.
    const auto opening = race.SoundsOf([&] { race.Run(0.82f); });
    EXPECT_TRUE(PropRace::Has(opening, "ShapeShift"));
    race.Run(2.f);
    const auto closing = race.SoundsOf([&] { race.Run(1.f); });
    EXPECT_TRUE(PropRace::Has(closing, "ShapeShift"));
    EXPECT_FALSE(props->isShapeShift);
    EXPECT_FALSE(race.hud->isPropLock);
}

}  // namespace
