/*
 * Checks what pickups do to cars, coins, pools and the HUD. Most tests spawn an initialised pickup
 * from the pool, hand it a car (or null) through GetItem, and compare the car, the game data and
 * the pool counts; the magnet test lets the colliders do the work, and the last test drives the
 * HUD drops directly. Time passes only through race.Step, so waits are counted in steps. Several
 * tests change process-wide settings or instances and have to put them back before they end.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "game/profile/PlayerData.h"
#include "game/props/CoinProp.h"
#include "game/props/ColorEggProp.h"
#include "game/props/CommonProp.h"
#include "game/props/DropItemManage.h"
#include "game/props/GuideItem.h"
#include "game/props/ItemOtherInfo.h"
#include "game/props/MagnetCheck.h"
#include "game/props/PropControl.h"
#include "game/props/RandomProp.h"
#include "game/props/SpeedUpProp.h"
#include "game/props/TutorialGuide.h"
#include "game/race/CarParticleControl.h"
#include "game/race/SceneParticleController.h"
#include "game/services/ExchangeActivityData.h"
#include "game/services/PlatformSetting.h"
#include "pickups/PickupFixture.h"

using game::CarMove;
using game::PropControl;
using pickuptest::InstallProps;
using pickuptest::PickupTest;

namespace {

class PickupBehaviourTest : public PickupTest {
  protected:
    PickupBehaviourTest() {
        engine::Node* fx = race.world.CreateNode("SceneParticles");
        particles = fx->AddComponent<game::SceneParticleController>();
        engine::Node* drops = race.world.CreateNode("DropItems");
        dropItems = drops->AddComponent<game::DropItemManage>();
        race.world.CreateNode("UICanvas");
        engine::Node* cam = race.world.CreateNode("MainCamera");
        cam->SetTag(std::string(engine::Camera::kMainCameraTag));
        cam->AddComponent<engine::Camera>();
        // One step lets the new nodes run before a test creates cars or pickups.
        race.Step();
    }

    // A racing car with its power-ups and particles, standing still at `len`.
    PropControl* Car(bool isPlayer, float len = 50.f) {
        CarMove* car =
            race.MakeCar(isPlayer ? CarMove::CarType::PlayerCar : CarMove::CarType::OpponentCar, len, 0.f);
        car->node()->AddComponent<game::CarParticleControl>();
        auto* props = car->GetComponent<PropControl>();
        props->Init();
        // The car stands still, so it stays where the test put it while steps go by. Calls without
        // `len` all use the same spot, which is why the loops below switch each car off before
        // making the next.
        car->isRunning = false;
        return props;
    }

    // A pickup spawned from "ItemPool" and initialised as the layout does.
    template <class T>
    T* Spawn(const char* name, const engine::Vec3& at = engine::Vec3(0.f)) {
        engine::Node* n = ItemPool().Spawn(name);
        EXPECT_NE(n, nullptr) << name;
        // The position is set before Init, so Init already finds the pickup where it will stand.
        n->SetPosition(at);
        T* item = n->GetComponent<T>();
        EXPECT_NE(item, nullptr) << name;
        item->Init();
        return item;
    }

    game::SceneParticleController* particles = nullptr;
    game::DropItemManage* dropItems = nullptr;
};

TEST_F(PickupBehaviourTest, CoinsPayOnlyThePlayer) {
    struct Case {
        const char* coin;
        bool player;
        bool withCar;
        int coins;
        bool hidden;
    };
    const Case cases[] = {
        {"CoinBig", true, true, 10, true},
        {"CoinSmall", true, true, 2, true},
        {"CoinBig", false, true, 0, true},
        {"CoinBig", true, false, 0, false},
    };
    // The multiplier doubles the pay: CoinBig is worth 5 and gives 10, CoinSmall is worth 1 and
    // gives 2. An opponent uses the coin up without being paid, and a null car leaves it lying.
    race.gameData->curMulti = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coin) + (c.player ? " player" : " opponent") +
                     (c.withCar ? "" : " no car"));
        race.gameData->SetCurCoin(0);
        PropControl* car = Car(c.player);
        auto* coin = Spawn<game::CoinProp>(c.coin);
        // Effects of earlier cases may still be out of their pools, so the counts are taken before
        // the pickup and only the difference is checked.
        const int sparkles = race.world.pools().Get("SceneParticlePool").SpawnedCount("FX_jinbi01_hg");
        const int flying = race.world.pools().Get("DropItemPool").SpawnedCount("DropCoinItem");
        coin->GetItem(c.withCar ? car : nullptr);
        EXPECT_EQ(race.gameData->curCoin(), c.coins);
        EXPECT_EQ(!coin->node()->activeSelf(), c.hidden);
        // The sparkle shows for either kind of car, paid or not; only a missing car leaves it out.
        EXPECT_EQ(race.world.pools().Get("SceneParticlePool").SpawnedCount("FX_jinbi01_hg"),
                  sparkles + (c.withCar ? 1 : 0));
        // The player's coin flies to the counter.
        EXPECT_EQ(race.world.pools().Get("DropItemPool").SpawnedCount("DropCoinItem"),
                  flying + (c.coins > 0 ? 1 : 0));
        car->node()->SetActive(false);
    }
}

TEST_F(PickupBehaviourTest, APropBoxGivesItsPropAndShowsAgainAfterThreeRacingSeconds) {
    // The first list holds the player's rates, the second the opponents'. Index 0 stands for prop
    // 14, so the opponents' 1 at index 6 gives 14 + 6 = 20, and the player's all-zero list falls
    // back to 14. A propId of 0 makes the box roll; another value is handed out as it is.
    InstallProps({0.f, 0.f, 0.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f});
    struct Case {
        int propId;
        bool player;
        int gets;
    };
    // A fixed prop for any car; otherwise the player's rates (all 0: ShapeShift) or the
    // opponents' (all on Gloves).
    for (const Case& c : {Case{18, false, 18}, Case{18, true, 18}, Case{0, true, 14}, Case{0, false, 20}}) {
        SCOPED_TRACE(std::to_string(c.propId) + (c.player ? " player" : " opponent"));
        PropControl* car = Car(c.player);
        auto* box = Spawn<game::RandomProp>("RandomPropBox");
        box->propId = c.propId;
        box->GetItem(car);
        EXPECT_EQ(car->curHavePropId, c.gets);
        // The box also keeps the prop it gave in its own id, rolled or fixed.
        EXPECT_EQ(box->id, c.gets);
        EXPECT_FALSE(box->IsReady());
        // Unlike a coin, a used box keeps its node active: it has to go on running to count down
        // to its return.
        EXPECT_TRUE(box->node()->activeSelf());
        EXPECT_EQ(car->GetComponent<game::CarParticleControl>()->particleTable.count(
                      game::CarParticleType::RandomProp),
                  1u);
        car->curHavePropId = 0;
        // Stops whatever the prop set going on this car, so it can't run on into the next case.
        car->StopAllRoutines();
        car->node()->SetActive(false);
    }
    auto* box = Spawn<game::RandomProp>("RandomPropBox");
    box->GetItem(Car(true));
    // Paused seconds do not count.
    race.gameData->SetIsPause(true);
    // 200 steps would be more than enough for the box to return, so it staying away shows that the
    // pause holds the countdown.
    race.Step(200);
    EXPECT_FALSE(box->IsReady());
    race.gameData->SetIsPause(false);
    // The box is still away after 140 racing steps and back by step 152. This fits steps of 0.02
    // s, where three seconds end at step 150.
    race.Step(140);
    EXPECT_FALSE(box->IsReady());
    race.Step(12);
    EXPECT_TRUE(box->IsReady());
    // A respawned box is whole again at once.
    box->GetItem(Car(false));
    // Init cancels the wait, so a box that goes back to the pool half way through it does not come
    // out used.
    box->Init();
    EXPECT_TRUE(box->IsReady());
}

TEST_F(PickupBehaviourTest, TheRollWalksTheRatesFromShapeShiftOn) {
    struct Case {
        std::vector<float> player;
        std::vector<float> npc;
        bool isPlayer;
        int expected;
    };
    // The result is 14 plus the index at which the running sum of the rates covers the roll. In
    // the last case the sum reaches 1 at index 4, so 18 comes out each time and the 1 after it is
    // never reached: the rates are not scaled to their total. The third case shows that an
    // opponent ignores the player's rates.
    const Case cases[] = {
        {{}, {}, true, 14},
        {{0.f, 1.f}, {}, true, 15},
        {{0.f, 1.f}, {}, false, 14},
        {{}, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f}, false, 25},
        {{0.f, 0.f, 0.f, 0.f, 1.f, 1.f}, {}, true, 18},
    };
    for (const Case& c : cases) {
        InstallProps(c.player, c.npc);
        // Each case is rolled 20 times, since one roll could give the expected prop by luck.
        for (int i = 0; i < 20; ++i) EXPECT_EQ(game::DropItemManage::GetRandomPropId(c.isPlayer), c.expected);
    }
    // Half and half: both come up.
    InstallProps({0.5f, 0.5f}, {});
    int missiles = 0;
    for (int i = 0; i < 200; ++i) missiles += game::DropItemManage::GetRandomPropId(true) == 15 ? 1 : 0;
    // 200 rolls at one half give 100 on average with a spread of about 7, so limits 40 away on
    // either side practically never fail by chance.
    EXPECT_GT(missiles, 60);
    EXPECT_LT(missiles, 140);
}

TEST_F(PickupBehaviourTest, ColourEggsShowOnlyWhileTheExchangeActivityRuns) {
    game::ExchangeActivityData& activity = game::ExchangeActivityData::Instance();
    game::PlatformSetting* setting = game::PlatformSetting::Instance();
    ASSERT_NE(setting, nullptr);
    struct Case {
        game::PayVersionItemType build;
        bool enabled;
        float probability;
        bool shown;
    };
    const Case cases[] = {
        {game::PayVersionItemType::LiBaoBai, false, 1.f, false},
        {game::PayVersionItemType::LiBaoBai, true, 1.f, true},
        {game::PayVersionItemType::ShenHe, true, 1.f, false},
        {game::PayVersionItemType::LiBaoBai, true, 0.f, false},
    };
    // The build type lives in a shared setting, so it is kept here and put back after the cases.
    const game::PayVersionItemType build = setting->payVersionType;
    for (const Case& c : cases) {
        // Build, switch and probability must be set before Spawn, because the egg decides in Init
        // whether to show. Each hidden case turns off just one of the three.
        setting->payVersionType = c.build;
        activity.bActivityEnabled = c.enabled;
        activity.SetProperty("Probability", game::JsonValue(c.probability));
        auto* egg = Spawn<game::ColorEggProp>("ColorEgg");
        EXPECT_EQ(egg->node()->activeSelf(), c.shown);
    }
    setting->payVersionType = build;
    activity.bActivityEnabled = false;
    // Any car's egg counts, with the label.
    auto* egg = Spawn<game::ColorEggProp>("ColorEgg");
    // The activity is off again, so Init has hidden this egg. It is shown by hand to prove that
    // GetItem counts it without asking the activity.
    egg->node()->SetActive(true);
    egg->GetItem(Car(false));
    EXPECT_EQ(race.gameData->curEggCount, 1);
    EXPECT_FALSE(egg->node()->activeSelf());
    EXPECT_EQ(race.world.pools().Get("DropItemPool").SpawnedCount("ShowLabel"), 1);
    game::ExchangeActivityData::ResetInstance();
}

TEST_F(PickupBehaviourTest, FixedPropsAndSpeedPads) {
    PropControl* opponent = Car(false);
    auto* prop = Spawn<game::CommonProp>("PropMissile");
    // Without a car nothing is given, and the pickup stays for the next one.
    prop->GetItem(nullptr);
    EXPECT_TRUE(prop->node()->activeSelf());
    prop->GetItem(opponent);
    // PropMissile gives prop 15 directly; the rates play no part.
    EXPECT_EQ(opponent->curHavePropId, 15);
    EXPECT_FALSE(prop->node()->activeSelf());

    auto* pad = Spawn<game::SpeedUpProp>("SpeedPad");
    EXPECT_FALSE(pad->isCanBeAbsorb);
    pad->GetItem(opponent);
    EXPECT_TRUE(opponent->isSpeedAdd);
    EXPECT_FLOAT_EQ(opponent->speedAddTime, 1.f);
    // A pad is not used up: it stays on the track for the next car.
    EXPECT_TRUE(pad->node()->activeSelf());
}

TEST_F(PickupBehaviourTest, AMagnetPullsACoinInButOnlyTheCarTriggerPaysIt) {
    PropControl* car = Car(true);
    auto* carBox = car->GetComponent<engine::BoxCollider>();
    // With the car's own box off, only the magnet's trigger can touch the coin, so the pull is
    // tested apart from the payment.
    carBox->SetEnabled(false);
    engine::Node* magnetNode = race.world.CreateNode("MagnetCheck", car->node());
    // The box has to exist before SetMagnetType, which sets its size.
    magnetNode->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* magnet = magnetNode->AddComponent<game::MagnetCheck>();
    magnet->SetMagnetType(game::MagnetCheck::MagnetType::Normal);
    EXPECT_EQ(magnetNode->GetComponent<engine::BoxCollider>()->size, engine::Vec3(20.f, 5.f, 20.f));
    // The coin starts 8 ahead, within the 10 that half of the 20-deep magnet box reaches.
    const engine::Vec3 ahead = car->node()->position() + car->node()->forward() * 8.f;
    auto* coin = Spawn<game::CoinProp>("CoinBig", ahead);
    race.gameData->SetCurCoin(0);
    race.Step(30);
    // Pulled to the front of the car, shown, and not paid.
    EXPECT_LT(
        glm::length(coin->node()->position() - (magnetNode->position() + game::PropsBase::kAbsorbOffset)),
        2.f);
    EXPECT_TRUE(coin->node()->activeSelf());
    // The pull is over by now, yet the coin is neither hidden nor paid: reaching the magnet does
    // not count as a pickup.
    EXPECT_FALSE(coin->isUseAbsorbing);
    EXPECT_EQ(race.gameData->curCoin(), 0);
    // The car's own trigger takes it.
    carBox->SetEnabled(true);
    race.Step(2);
    // One CoinBig without the doubling used in the coin test.
    EXPECT_EQ(race.gameData->curCoin(), 5);
    EXPECT_FALSE(coin->node()->activeSelf());
    magnet->SetMagnetType(game::MagnetCheck::MagnetType::Big);
    EXPECT_EQ(magnetNode->GetComponent<engine::BoxCollider>()->size, engine::Vec3(30.f, 5.f, 30.f));
}

TEST_F(PickupBehaviourTest, OtherInfoReachesTutorialTriggersAndPropBoxes) {
    const game::ItemOtherInfo& info = game::ItemOtherInfo::Instance();
    auto* box = Spawn<game::RandomProp>("RandomPropBox");
    // For a prop box the text is "id&propId", and CreateOtherInfo writes the same text back.
    info.SetOtherInfoOfTrans(box->node(), "4&15");
    EXPECT_EQ(box->id, 4);
    EXPECT_EQ(box->propId, 15);
    EXPECT_EQ(info.CreateOtherInfo(box->node()), "4&15");
    auto* guide = Spawn<game::GuideItem>("GuideItem");
    // For a tutorial trigger the second number picks the step: 3 is UseFlyBmob.
    info.SetOtherInfoOfTrans(guide->node(), "0&3");
    EXPECT_EQ(guide->curStep, game::GameGuideStep::UseFlyBmob);
    EXPECT_EQ(info.CreateOtherInfo(guide->node()), "0&3");
    engine::LogCapture log;
    // One part only, parts that are not numbers, and a step number that does not exist. Each is
    // refused with one log line and leaves the step as it was.
    for (const char* bad : {"3", "a&b", "0&9"}) info.SetOtherInfoOfTrans(guide->node(), bad);
    EXPECT_EQ(guide->curStep, game::GameGuideStep::UseFlyBmob);
    EXPECT_EQ(log.Lines().size(), 3u);
    auto* coin = Spawn<game::CoinProp>("CoinSmall");
    // A coin has no other info: the text is ignored, and nothing is written back.
    info.SetOtherInfoOfTrans(coin->node(), "1&2");
    EXPECT_EQ(info.CreateOtherInfo(coin->node()), "");

    // One decimal each, joined by "* ". 40.25 lies exactly half way and is rounded to the even
    // digit, giving 40.2.
    EXPECT_EQ(game::ItemOtherInfo::VectorToString(engine::Vec3(-9.f, 0.f, 40.25f)), "-9.0* 0.0* 40.2");
    // Starts from a value that differs from the result, so the test sees that the parse really
    // wrote it. Spaces before a number are accepted.
    engine::Vec3 v(7.f);
    EXPECT_TRUE(game::ItemOtherInfo::StringToVector("1.5* -2*3", v));
    EXPECT_EQ(v, engine::Vec3(1.5f, -2.f, 3.f));
    for (const char* bad : {"1*2", "1*2*3*4", "1*x*3", ""}) {
        EXPECT_FALSE(game::ItemOtherInfo::StringToVector(bad, v)) << bad;
        // A failed parse must leave the vector alone, even when its first parts were readable, as
        // in "1*x*3".
        EXPECT_EQ(v, engine::Vec3(1.5f, -2.f, 3.f));
    }
}

TEST_F(PickupBehaviourTest, TutorialTriggersCountForThePlayerOnly) {
    using game::GameGuideStep;
    using game::UIGuideType;
    struct Case {
        GameGuideStep step;
        int level;
        int flyBombs;
        int speedUps;
        std::optional<UIGuideType> shown;
    };
    // In these cases the left and current-prop steps show in level 1, and the right step does not
    // show in level 2. The fly-bomb step depends on the stock: none left shows nothing, one is
    // enough.
    const Case cases[] = {
        {GameGuideStep::Left, 1, 0, 0, UIGuideType::GamePlayerUILeftGuide},
        {GameGuideStep::Right, 2, 0, 0, std::nullopt},
        {GameGuideStep::UseCurProp, 1, 0, 0, UIGuideType::GamePlayerUIUseCurPropGuide},
        {GameGuideStep::UseFlyBmob, 2, 0, 0, std::nullopt},
        {GameGuideStep::UseFlyBmob, 2, 1, 0, UIGuideType::GamePlayerUIUseFlyBmobGuide},
        {GameGuideStep::UseSpeedup, 2, 0, 3, UIGuideType::GamePlayerUIUseSpeedupGuide},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::GuideItem::StepFor(c.step, c.level, c.flyBombs, c.speedUps), c.shown);

    // Without the tutorial (a race started from the command line) a trigger does nothing.
    auto* guide = Spawn<game::GuideItem>("GuideItem");
    guide->GetItem(Car(true));
    EXPECT_TRUE(guide->node()->activeSelf());
    // With it, only the player's car counts: the trigger goes, and the step it names shows.
    struct Steps : game::TutorialGuide {
        // Records the race steps the trigger asks for; the other overrides only make the type
        // complete.
        std::vector<std::pair<game::UIGuideType, int>> shown;
        void ShowStep(game::UIGuideType, Look) override {}
        void ShowRaceStep(game::UIGuideType type, int bubble) override { shown.emplace_back(type, bubble); }
        bool IsShowing() const override { return false; }
        game::UIGuideType ShownStep() const override { return game::UIGuideType::LevelInfoGuide; }
    } steps;
    game::TutorialGuide::Current = &steps;
    game::PlayerData::Instance().SetGameMode(game::PlayerData::GameMode::Level);
    // The trigger keeps the step it was spawned with, the left one, which shows in level 1.
    game::PlayerData::Instance().SetCurrentChallengeLevel(1);
    guide->GetItem(Car(false));
    EXPECT_TRUE(guide->node()->activeSelf());
    guide->GetItem(Car(true));
    EXPECT_FALSE(guide->node()->activeSelf());
    // Cleared before the ASSERT below, because `steps` lives on this stack frame: an early return
    // would otherwise leave Current pointing at a dead object.
    game::TutorialGuide::Current = nullptr;
    // Just one entry: the opponent's pass left no trace.
    ASSERT_EQ(steps.shown.size(), 1u);
    EXPECT_EQ(steps.shown[0], std::make_pair(game::UIGuideType::GamePlayerUILeftGuide, 8));
}

TEST_F(PickupBehaviourTest, HudDropsGoBackToTheirPool) {
    engine::SpawnPool& drops = race.world.pools().Get("DropItemPool");
    dropItems->DropCoin(engine::Vec3(0.f), 3);
    dropItems->ShowCircleCount(2);
    dropItems->ShowWeedOut(201);
    // Three coins plus one label each for the lap count and the knocked-out car.
    EXPECT_EQ(drops.SpawnedCount(), 5);
    race.Step(60);
    // The three coins have flown (1.2 s), the lap number has gone (1.5 s).
    EXPECT_EQ(drops.SpawnedCount("DropCoinItem"), 0);
    // Both labels are still out after 60 steps, when the coins are already back; 40 more steps
    // return them too and empty the pool.
    EXPECT_EQ(drops.SpawnedCount("ShowLabel"), 2);
    race.Step(40);
    EXPECT_EQ(drops.SpawnedCount(), 0);
}

}  // namespace
