// The pause box freezes the race: while the race is paused no opponent fires, no weapon flies,
// no car flips, spins or comes out of a stun, and no effect or protection counts down; once the
// race runs again everything goes on from where it stood.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Node.h"
#include "game/data/Names.h"
#include "game/props/FlyBmobBehaviour.h"
#include "game/props/TurtleShellBehaviour.h"
#include "game/race/NormalCarItem.h"
#include "props/PropRace.h"

using game::PropType;
using proptest::PropRace;
namespace names = game::names;

namespace {

// Everything the pause must hold still.
struct Frozen {
    int heldByOpponent = 0;
    int playerHits = 0;
    bool playerStunned = false;
    float shellLen = 0.f;
    std::vector<engine::Vec3> bombs;
    bool flipping = false;
    bool spinning = false;
    float stunLeft = 0.f;
    float shieldLeft = 0.f;
    bool robot = false;
    float robotLeft = 0.f;
    bool protectedCar = false;
    float protectionLeft = 0.f;
    engine::Vec3 blownTraffic{0.f};
    bool trafficOnScreen = false;

    bool operator==(const Frozen&) const = default;
};

class PausedRace {
  public:
    PausedRace() {
        race.Drive(0, 30.f);
        // Opponent 1 holds a lightning strike, which it fires by itself after a short delay and
        // which strikes the player a second later.
        race.Props(1)->GetProp(static_cast<int>(PropType::Lighting));
        // The player's shell and air strike are in flight.
        race.PlayerProps()->UsePropByType(PropType::GreenTurtleShell);
        race.PlayerProps()->UsePropByType(PropType::FlyBmob);
        shell = race.Spawned<game::TurtleShellBehaviour>(names::kGreenShell).front();
        // Car 2 flips, car 3 spins and is protected after a hit, car 4 is stunned under a shield,
        // opponent 1 is a robot for a while.
        race.Car(2)->CarExplode();
        race.Car(3)->CarSlip();
        race.Props(3)->StartInvincible();
        race.Car(4)->CarVertigo(1.f);
        race.Props(4)->StartShield(5.f);
        race.Props(1)->StartShapeShift(0.3f);
        // A traffic car blown off the road flies through the air.
        engine::Node* n = race.ItemPool().Spawn("NormalCar1");
        auto* item = n->GetComponent<game::NormalCarItem>();
        item->Init();
        item->InitNormalCarPos(300.f, 9.f);
        traffic = item->carMove;
        traffic->ExplodeCar();
        race.Run(0.1f);
    }

    Frozen Now() {
        Frozen f;
        f.heldByOpponent = race.Props(1)->curHavePropId;
        f.playerHits = race.data().beHitCount();
        f.playerStunned = race.Player()->isLighting;
        f.shellLen = shell->moveLen;
        for (auto* b : race.Spawned<game::FlyBmobBehaviour>(names::kFlyBomb))
            f.bombs.push_back(b->node()->position());
        f.flipping = race.Car(2)->isCarExplode;
        f.spinning = race.Car(3)->isSliping;
        f.stunLeft = race.Car(4)->vertigoTime;
        f.shieldLeft = race.Props(4)->shieldTime;
        f.robot = race.Props(1)->isShapeShift;
        f.robotLeft = race.Props(1)->shapeShftTime;
        f.protectedCar = race.Props(3)->isInvincible;
        f.protectionLeft = race.Props(3)->invincibleTime;
        f.blownTraffic = traffic->node()->position();
        f.trafficOnScreen = traffic->node()->activeSelf();
        return f;
    }

    PropRace race;
    game::TurtleShellBehaviour* shell = nullptr;
    game::CarMove* traffic = nullptr;
};

TEST(PauseTest, NothingThatCanChangeTheRaceMovesOrCountsDownWhilePaused) {
    PausedRace p;
    p.race.data().SetIsPause(true);
    // The frame in which the pause box comes up still belongs to the race.
    p.race.Run(0.04f);
    const Frozen before = p.Now();
    ASSERT_EQ(before.heldByOpponent, static_cast<int>(PropType::Lighting));
    ASSERT_FALSE(before.bombs.empty());
    ASSERT_TRUE(before.flipping && before.spinning && before.robot && before.protectedCar);
    ASSERT_TRUE(before.trafficOnScreen);
    // Far longer than any delay, flight, flip or stun above.
    p.race.Run(6.f);
    const Frozen after = p.Now();
    EXPECT_EQ(after.heldByOpponent, before.heldByOpponent);
    EXPECT_EQ(after.playerHits, 0);
    EXPECT_FALSE(after.playerStunned);
    EXPECT_EQ(after.shellLen, before.shellLen);
    EXPECT_EQ(after.bombs, before.bombs);
    EXPECT_TRUE(after.flipping);
    EXPECT_TRUE(after.spinning);
    EXPECT_EQ(after.stunLeft, before.stunLeft);
    EXPECT_EQ(after.shieldLeft, before.shieldLeft);
    EXPECT_TRUE(after.robot);
    EXPECT_EQ(after.robotLeft, before.robotLeft);
    EXPECT_TRUE(after.protectedCar);
    EXPECT_EQ(after.protectionLeft, before.protectionLeft);
    EXPECT_EQ(after.blownTraffic, before.blownTraffic);
    EXPECT_TRUE(after.trafficOnScreen);
}

TEST(PauseTest, TheRaceGoesOnFromWhereItStoodOnceItRunsAgain) {
    PausedRace p;
    p.race.data().SetIsPause(true);
    p.race.Run(3.f);
    p.race.data().SetIsPause(false);
    const float shellLen = p.shell->moveLen;
    // The air strike's last wave is 4.5 s of race time after the first.
    p.race.Run(5.5f);
    // The opponent fired its strike, which struck the player.
    EXPECT_EQ(p.race.Props(1)->curHavePropId, 0);
    EXPECT_EQ(p.race.data().beHitCount(), 1);
    EXPECT_GT(p.shell->moveLen, shellLen);
    EXPECT_EQ(p.race.ItemPool().SpawnedCount(names::kFlyBomb), 0);
    EXPECT_FALSE(p.race.Car(2)->isCarExplode);
    EXPECT_FALSE(p.race.Car(3)->isSliping);
    EXPECT_FALSE(p.race.Props(1)->isShapeShift);
    EXPECT_FALSE(p.traffic->node()->activeSelf());
}

}  // namespace
