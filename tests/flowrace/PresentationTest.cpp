/*
 * Steps a small race world 0.02 s at a time and checks what a player sees of it: camera moves,
 * radial blur, pooled particle effects, animator triggers and turning wheels. A test puts the
 * component under test on a node of the fixture's world, calls it or sets its fields, steps if the
 * outcome needs time, and reads back public fields, node positions or pool counts. Times are
 * therefore written as step counts, 50 to the second, and set a step or two either side of the
 * moment something should change. The device quality level is static and outlives a test, so the
 * test that changes it sets it again at its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "game/models/EffectModels.h"
#include "game/race/AnimatorManager.h"
#include "game/race/AnimatorNameDefine.h"
#include "game/race/AnimatorStateCallBack.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/MechaAnimatorManager.h"
#include "game/race/PlayerWheelsRotation.h"
#include "game/race/SceneParticleController.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GameUIManager.h"
#include "race/RaceTestSupport.h"
#include "race/StandInBoxes.h"

using game::CarCameraFollow;
using game::CarMove;
using game::CarParticleControl;
using game::CarParticleType;

namespace {

// GoogleTest builds a new fixture for each test, so nodes and cars made in one test are not seen
// by the next.
class PresentationTest : public ::testing::Test {
  protected:
    // Runs after the members below are built and before the test body, so the effect models are
    // registered by the time a test asks a pool for one.
    PresentationTest() { game::EffectModels::Register(); }

    // A still car at the start of the ring with its particle player.
    CarParticleControl* ParticleCar(int carId = 101) {
        // With isRunning off the car stays put. The car id is set before Init and decides the
        // height of the robot boost, which is why it is a parameter.
        CarMove* car = race.MakeCar(CarMove::CarType::OpponentCar, 10.f, 0.f);
        car->isRunning = false;
        car->carId = carId;
        auto* particles = car->node()->AddComponent<CarParticleControl>();
        particles->Init();
        return particles;
    }

    engine::SpawnPool& Pool(const char* name) { return race.world.pools().Get(name); }

    racetest::StandInBoxes standIns;
    racetest::RaceTables tables;
    racetest::RaceWorld race;
};

// A camera and a car standing with heading `heading`, the car not moving.
struct CameraRig {
    // Both pointers are borrowed: the components sit on nodes of the world, and a test that builds
    // several rigs has to destroy those nodes itself.
    CarCameraFollow* camera = nullptr;
    CarMove* car = nullptr;
};

// Puts the car away from the origin, at (5, 1, 7), so that a camera placed relative to the origin
// instead of the car would miss the expected positions.
CameraRig MakeCameraRig(engine::World& world, float heading) {
    CameraRig rig;
    engine::Node* carNode = world.CreateNode("PlayerStandIn");
    carNode->SetPosition(engine::Vec3(5.f, 1.f, 7.f));
    carNode->SetEulerAngles(engine::Vec3(0.f, heading, 0.f));
    rig.car = carNode->AddComponent<CarMove>();
    engine::Node* camNode = world.CreateNode("MainCamera");
    rig.camera = camNode->AddComponent<CarCameraFollow>();
    // The camera needs both links to the same car: the tests move the target node to change where
    // it looks, and set fields of carMove to change the direction or to mark the car as down.
    rig.camera->target = carNode;
    rig.camera->carMove = rig.car;
    return rig;
}

TEST_F(PresentationTest, TheOpeningSweepStartsBesideTheCarAndTakesThreePointSixSeconds) {
    struct Case {
        float heading;
        float start;
    };
    // Each row pairs a car heading with the angle, in degrees, at which the sweep has to begin.
    // The angle may be negative, as for heading 45.
    const Case cases[] = {{0.f, 90.f}, {90.f, 0.f}, {45.f, -40.f}, {185.f, 270.f}, {267.f, 170.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.heading));
        engine::Node* boxesNode = race.world.CreateNode("GameUIManager");
        auto* boxes = boxesNode->AddComponent<game::GameUIManager>();
        racetest::StandInBoxes::Create(boxes);
        // Starts from a box other than GameSkill, so the switch at the end of the sweep can be
        // told from the initial state.
        boxes->curBoxType = game::UISceneModuleType::GamePlayerUI;
        CameraRig rig = MakeCameraRig(race.world, c.heading);
        CarCameraFollow* cam = rig.camera;
        cam->ShowStartAnim();
        EXPECT_FLOAT_EQ(cam->startAngle, c.start);
        const engine::Vec3 center = rig.car->node()->position() + engine::Vec3(0.f, cam->height, 0.f);
        // The rough 3.14 is needed to match the camera. At 270 degrees an exact pi would differ by
        // about 0.0024 rad, which on the radius of 10 is 0.024 units, far over the 0.001 allowed
        // below.
        const float rad = c.start * 3.14f / 180.f;
        EXPECT_LT(glm::length(cam->node()->position() - engine::Vec3(center.x + 10.f * std::cos(rad), 10.f,
                                                                     center.z + 10.f * std::sin(rad))),
                  1e-3f);
        // 0.2 s of waiting, then 180 steps of 0.02 s; nothing shows before the end.
        int steps = 0;
        // The cap of 1000 steps, 20 s, turns a sweep that never ends into a failed check instead
        // of a hang.
        while (!cam->isStartRun && steps < 1000) {
            race.Step();
            ++steps;
            if (!cam->isStartRun) {
                EXPECT_EQ(boxes->curBoxType, game::UISceneModuleType::GamePlayerUI);
            }
        }
        // 0.2 s of waiting plus 3.6 s of sweep is 3.8 s, or 190 steps; the tolerance lets the
        // count be off by two steps.
        EXPECT_NEAR(static_cast<float>(steps) * 0.02f, 3.8f, 0.05f);
        EXPECT_FLOAT_EQ(cam->curAngle, c.start + 180.f);
        EXPECT_FALSE(cam->isStartAnim);
        // The sweep begins at a height of 10 and has to come down to the follow height above the
        // car by its end.
        EXPECT_NEAR(cam->node()->position().y, center.y, 1e-3f);
        EXPECT_EQ(boxes->curBoxType, game::UISceneModuleType::GameSkill);
        // Every case creates nodes with the same names, so the old ones are removed before the
        // next heading is tried.
        race.world.Destroy(boxesNode);
        race.world.Destroy(cam->node());
        race.world.Destroy(rig.car->node());
        race.Step();
    }
}

TEST_F(PresentationTest, TheCameraFollowsBehindAndHoldsStillWhileTheCarIsDown) {
    CameraRig rig = MakeCameraRig(race.world, 0.f);
    CarCameraFollow* cam = rig.camera;
    cam->isStartRun = true;
    // The direction is deliberately not of unit length: the camera must still settle 10 units
    // behind the car, not 30.
    rig.car->curCenterMoveDir = engine::Vec3(0.f, 0.f, 3.f);
    // 200 steps are 4 s, enough for the smoothed follow to come within 0.05 of its goal, here (5,
    // 9.5, -3).
    race.Step(200);
    const engine::Vec3 behind = rig.car->node()->position() + engine::Vec3(0.f, 8.5f, -10.f);
    EXPECT_LT(glm::length(cam->node()->position() - behind), 0.05f);
    EXPECT_NEAR(cam->node()->eulerAngles().x, 20.f, 0.1f);
    rig.car->isCarExplode = true;
    // The car jumps 45 units sideways while marked as exploded. A camera that still followed would
    // leave the old spot well within the 20 steps.
    rig.car->node()->SetPosition(engine::Vec3(50.f, 1.f, 7.f));
    race.Step(20);
    EXPECT_LT(glm::length(cam->node()->position() - behind), 0.05f);
    // Without a direction the camera is put behind the car's own forward at once.
    rig.car->isCarExplode = false;
    rig.car->curCenterMoveDir = engine::Vec3(0.f);
    // A single step with the tight 0.001 tolerance proves the jump: smoothing could not cover 45
    // units that closely in 0.02 s.
    race.Step();
    EXPECT_LT(
        glm::length(cam->node()->position() - (rig.car->node()->position() + engine::Vec3(0.f, 8.5f, -10.f))),
        1e-3f);
}

TEST_F(PresentationTest, FramingTweensKeepTheirValuesAndAShakeRestarts) {
    CameraRig rig = MakeCameraRig(race.world, 0.f);
    CarCameraFollow* cam = rig.camera;
    // 20 steps are 0.4 s, by which time the tween has to rest exactly on its end values.
    cam->SetChangeBig(true);
    race.Step(20);
    EXPECT_FLOAT_EQ(cam->angle, 15.f);
    EXPECT_FLOAT_EQ(cam->distance, -15.1f);
    EXPECT_FLOAT_EQ(cam->height, 10.55f);
    // Going back ends on a framing of its own, 10 degrees, 12.1 behind and 6.55 up, not on the 20
    // degrees, 10 and 8.5 that the follow test sees from a fresh camera.
    cam->SetChangeBig(false);
    race.Step(100);
    EXPECT_FLOAT_EQ(cam->angle, 10.f);
    EXPECT_FLOAT_EQ(cam->distance, -12.1f);
    EXPECT_FLOAT_EQ(cam->height, 6.55f);
    cam->SetSpeedUp(true);
    race.Step(12);
    EXPECT_FLOAT_EQ(cam->followSpeed, 10.f);
    // Slowing down takes longer than speeding up: 12 steps were enough to reach 10, but after 25
    // steps, 0.5 s, the value is still on its way and only after 55 must it be 20.
    cam->SetSpeedUp(false);
    race.Step(25);
    EXPECT_GT(cam->followSpeed, 10.f);
    EXPECT_LT(cam->followSpeed, 20.f);
    race.Step(30);
    EXPECT_FLOAT_EQ(cam->followSpeed, 20.f);

    cam->ActiveShake(0.5f, 1.f);
    race.Step(15);
    EXPECT_TRUE(cam->shakeFlag);
    EXPECT_NEAR(cam->shakeTime, 0.2f, 0.03f);
    // With about 0.2 s left, a second shake sets the time to 0.5 again and does not add up to 0.7.
    // The 22 steps after it, 0.44 s, are still shaking; 28 steps, 0.56 s, are past the end.
    cam->ActiveShake(0.5f, 1.f);
    EXPECT_FLOAT_EQ(cam->shakeTime, 0.5f);
    race.Step(22);
    EXPECT_TRUE(cam->shakeFlag);
    race.Step(6);
    EXPECT_FALSE(cam->shakeFlag);

    engine::Node* overlay = race.world.CreateNode("SpeedUpEffect");
    cam->SpeedUpEffectGO = overlay;
    cam->SetSpeedUpEffect(false);
    EXPECT_FALSE(overlay->activeSelf());
    cam->SetSpeedUpEffect(true);
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(PresentationTest, TheRadialBlurFollowsItsSwitchAndValues) {
    engine::Node* n = race.world.CreateNode("Camera");
    auto* camera = n->AddComponent<engine::Camera>();
    auto* effect = n->AddComponent<game::CameraEffect>();
    race.Step();
    EXPECT_FALSE(camera->postEffect);
    effect->StartEffect();
    race.Step();
    EXPECT_TRUE(camera->postEffect);
    // A strength of zero turns the post effect off even while the effect is started.
    effect->SampleStrength = 0.f;
    race.Step();
    EXPECT_FALSE(camera->postEffect);
    // The strength is restored before the stop, so the last check can only pass because of the
    // switch.
    effect->SampleStrength = 1.3f;
    effect->StopEffect();
    race.Step();
    EXPECT_FALSE(camera->postEffect);
}

TEST_F(PresentationTest, OneEffectPerTypePerCarAndItsAutoStopIsNotExtended) {
    CarParticleControl* a = ParticleCar();
    CarParticleControl* b = ParticleCar();
    engine::SpawnPool& pool = Pool("CarParticlePool");
    a->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    b->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    race.Step(25);
    // A repeat 0.5 s into the first run. It must neither spawn a third copy, the count staying at
    // one per car, nor restart the 1.5 s.
    a->PlayParticle(CarParticleType::Vertigo, true, 1.5f);
    EXPECT_EQ(pool.SpawnedCount("FX_xuanyun01_hg"), 2);
    engine::Node* stars = a->particleTable.at(CarParticleType::Vertigo);
    EXPECT_TRUE(stars->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(stars->parent(), a->node());
    EXPECT_EQ(stars->localPosition(), engine::Vec3(0.f, 0.f, -1.8f));
    // 25 + 51 steps are 1.52 s since the first call, just past its end. Had the repeat extended
    // the time, the effect would last until 2 s and still be out here.
    race.Step(51);
    EXPECT_EQ(pool.SpawnedCount("FX_xuanyun01_hg"), 0);
    EXPECT_TRUE(a->particleTable.empty());
    // Untimed effects stay until stopped.
    a->PlayParticle(CarParticleType::Shield, false, 0.f);
    race.Step(300);
    EXPECT_EQ(pool.SpawnedCount("FX_hudun02"), 1);
    a->StopParticle(CarParticleType::Shield);
    // The second stop finds nothing to stop and must leave the pool count at zero.
    a->StopParticle(CarParticleType::Shield);
    EXPECT_EQ(pool.SpawnedCount("FX_hudun02"), 0);
}

TEST_F(PresentationTest, TheRobotBoostSitsHigherOnTallRobots) {
    for (int carId : {101, 201, 301, 501}) {
        CarParticleControl* car = ParticleCar(carId);
        car->PlayParticle(CarParticleType::ShapeSpeedUp, false, 0.f);
        const float y = car->particleTable.at(CarParticleType::ShapeSpeedUp)->localPosition().y;
        EXPECT_FLOAT_EQ(y, carId == 201 || carId == 501 ? 4.5f : 0.f) << carId;
    }
}

TEST_F(PresentationTest, TrailsAndSparksOnlyOnFourWheels) {
    // One count below four and one above, so the rule tested is exactly four wheels and not at
    // least four.
    for (int wheels : {3, 4, 5}) {
        SCOPED_TRACE(std::to_string(wheels) + " wheels");
        CarMove* car = race.MakeCar(CarMove::CarType::OpponentCar, 10.f, 0.f);
        car->isRunning = false;
        car->carId = 301;
        engine::Node* body = race.world.CreateNode("Body", car->node());
        car->carTransform = body;
        for (int i = 0; i < wheels; ++i) {
            engine::Node* w = race.world.CreateNode("lun" + std::to_string(i), body);
            w->SetLocalPosition(engine::Vec3(static_cast<float>(i), 0.5f, 1.f));
            // The wheels are nodes under the car's body that carry this component, and each stands
            // at its own x, so a trail can be matched to its wheel.
            w->AddComponent<game::PlayerWheelsRotation>();
        }
        auto* particles = car->node()->AddComponent<CarParticleControl>();
        particles->Init();
        // The trails are not made in Init: after 3 steps there are none yet, after 6 they must be
        // there.
        race.Step(3);
        EXPECT_TRUE(particles->traceList.empty());
        race.Step(3);
        const size_t expected = wheels == 4 ? 4u : 0u;
        // Stops the test on a wrong count, since the lists are indexed below.
        ASSERT_EQ(particles->traceList.size(), expected);
        ASSERT_EQ(particles->sparkList.size(), expected);
        particles->ShowTrace();
        EXPECT_EQ(particles->isShowRunEffect, wheels == 4);
        if (wheels == 4) {
            // The trail of the wheel at x = 2. It hangs on the body, not on the wheel, 0.8 below
            // and 0.4 behind it, so at (2, -0.3, 0.6).
            engine::Node* trail = particles->traceList[2];
            EXPECT_EQ(trail->parent(), body);
            EXPECT_TRUE(trail->activeSelf());
            EXPECT_TRUE(trail->GetComponent<engine::ParticleSystem>()->isPlaying());
            EXPECT_LT(glm::length(trail->localPosition() - engine::Vec3(2.f, 0.5f - 0.8f, 1.f - 0.4f)),
                      1e-4f);
            // Sparks have a switch of their own: showing the trails leaves them hidden.
            EXPECT_FALSE(particles->sparkList[0]->activeSelf());
            particles->ShowSpark();
            EXPECT_TRUE(particles->sparkList[0]->activeSelf());
            particles->HideTrace();
            EXPECT_FALSE(trail->activeSelf());
        }
    }
}

TEST_F(PresentationTest, SceneEffectsPlayAfterTheirDelayAndReturnAfterTwiceItPlusTwo) {
    engine::Node* n = race.world.CreateNode("SceneParticles");
    auto* fx = n->AddComponent<game::SceneParticleController>();
    engine::SpawnPool& pool = Pool("SceneParticlePool");
    engine::Node* anchor = race.world.CreateNode("Anchor");
    fx->PlayParticle("explosion", engine::Vec3(1.f, 2.f, 3.f), anchor, 0.f);
    fx->PlayParticle("FX_baozha02_hg", engine::Vec3(0.f), nullptr, 1.f);
    ASSERT_EQ(anchor->childCount(), 1);
    engine::Node* now = anchor->GetChild(0);
    EXPECT_EQ(now->position(), engine::Vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(now->GetComponent<engine::ParticleSystem>()->isPlaying());
    // Without a parent node the effect goes under the controller's own node.
    engine::Node* later = n->GetChild(0);
    EXPECT_FALSE(later->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(fx->particleCount, 2);
    race.Step(51);
    EXPECT_TRUE(later->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(pool.SpawnedCount("explosion"), 1);
    // 51 + 50 steps are 2.02 s: the effect without delay is due back after 2 × 0 + 2 = 2 s.
    race.Step(50);
    EXPECT_EQ(pool.SpawnedCount("explosion"), 0);
    EXPECT_EQ(fx->particleCount, 1);
    // The effect with a 1 s delay is due after 2 × 1 + 2 = 4 s. At 199 steps, 3.98 s, it is still
    // out; at 201 steps, 4.02 s, it is back.
    race.Step(98);
    EXPECT_EQ(pool.SpawnedCount("FX_baozha02_hg"), 1);
    race.Step(2);
    EXPECT_EQ(pool.SpawnedCount("FX_baozha02_hg"), 0);
    EXPECT_EQ(fx->particleCount, 0);
    // An unknown name spawns nothing and counts nothing.
    fx->PlayParticle("FX_nothing", engine::Vec3(0.f), nullptr, 0.f);
    EXPECT_EQ(fx->particleCount, 0);
}

TEST_F(PresentationTest, LowQualityDevicesKeepThirteenSceneEffectsAtMost) {
    engine::Node* n = race.world.CreateNode("SceneParticles");
    auto* fx = n->AddComponent<game::SceneParticleController>();
    for (game::DeviceQualityLevel level : {game::DeviceQualityLevel::Low, game::DeviceQualityLevel::Middle}) {
        game::QualitySetting::deviceQualityLevel = level;
        for (int i = 0; i < 20; ++i) fx->PlayParticle("explosion", engine::Vec3(0.f), nullptr, 0.f);
        EXPECT_EQ(Pool("SceneParticlePool").SpawnedCount("explosion"),
                  level == game::DeviceQualityLevel::Low ? 13 : 20);
        // 2.2 s outlast the 2 s life of effects without delay, so the next level starts from an
        // empty pool.
        race.Step(110);
    }
    // The level is static, so leaving it at Middle would carry over into later tests of the same
    // process.
    game::QualitySetting::deviceQualityLevel = game::DeviceQualityLevel::High;
}

// An animator whose states take every trigger, so the last trigger set is visible.
engine::Animator* TriggerAnimator(engine::World& world, engine::Node* model) {
    // The animator sits on a child of the model while the manager is added to the model itself, so
    // Init has to find it further down.
    engine::Node* n = world.CreateNode("Model", model);
    auto* anim = n->AddComponent<engine::Animator>();
    anim->AddState("Run", 1.f, {}, true);
    anim->AddState("Attack1", 1.f);
    return anim;
}

TEST_F(PresentationTest, DriverOperationsSetTheirTriggers) {
    engine::Node* model = race.world.CreateNode("Driver");
    engine::Animator* anim = TriggerAnimator(race.world, model);
    // The behaviour is attached before Init, which has to leave it pointing at this driver.
    auto* callback = anim->AddBehaviour<game::AnimatorStateCallBack>("Run");
    auto* driver = model->AddComponent<game::AnimatorManager>();
    driver->Init();
    EXPECT_EQ(driver->anim, anim);
    EXPECT_EQ(callback->animatorController, driver);
    using Op = void (game::AnimatorManager::*)();
    struct Case {
        Op op;
        const char* trigger;
    };
    // Pairs each operation with the exact trigger string it raises. The string need not echo the
    // method: Setting raises SittingTrigger.
    const Case cases[] = {{&game::AnimatorManager::Setting, "SittingTrigger"},
                          {&game::AnimatorManager::Show2, "ShowTrigger2"},
                          {&game::AnimatorManager::SpeedUp, "SpeedUpTrigger"},
                          {&game::AnimatorManager::SpeedUpBack, "SpeedUpBackTrigger"},
                          {&game::AnimatorManager::Win, "WinTrigger"},
                          {&game::AnimatorManager::Fail, "FailTrigger"},
                          {&game::AnimatorManager::Crash, "CrashTrigger"},
                          {&game::AnimatorManager::Attack, "Attack1Trigger"}};
    for (const Case& c : cases) {
        (driver->*c.op)();
        EXPECT_TRUE(anim->IsTriggerSet(c.trigger)) << c.trigger;
        // Clears the trigger so that a later check cannot pass on a leftover; ShowTrigger2, for
        // one, is checked again below.
        anim->ResetTrigger(c.trigger);
    }
    // Show alternates between its two triggers, and the direct Show2 call in the table has not
    // used up the first turn.
    driver->Show();
    EXPECT_TRUE(anim->IsTriggerSet("ShowTrigger1"));
    driver->Show();
    EXPECT_TRUE(anim->IsTriggerSet("ShowTrigger2"));
    // A speed-up cancels a back trigger still pending, and so does a turn.
    driver->SpeedUpBack();
    driver->SpeedUp();
    EXPECT_FALSE(anim->IsTriggerSet("SpeedUpBackTrigger"));
    driver->LeftMoveBack();
    driver->LeftMove();
    EXPECT_FALSE(anim->IsTriggerSet("LeftMoveBackTrigger"));
    EXPECT_TRUE(anim->IsTriggerSet("LeftMoveTrigger"));
    // The stored hash has to match the state's name, or a comparison by hash would miss the state.
    EXPECT_EQ(game::AnimatorNameDefine::Attack1State, engine::Animator::StringToHash("Attack1"));

    engine::Node* robot = race.world.CreateNode("Robot");
    engine::Animator* mechaAnim = TriggerAnimator(race.world, robot);
    auto* mecha = robot->AddComponent<game::MechaAnimatorManager>();
    mecha->Init();
    mecha->Open();
    EXPECT_TRUE(mechaAnim->IsTriggerSet("OpenTrigger"));
    // The mecha's attack raises AttackTrigger, where the driver's raises Attack1Trigger.
    mecha->Attack();
    EXPECT_TRUE(mechaAnim->IsTriggerSet("AttackTrigger"));
}

TEST_F(PresentationTest, WheelsSpinWithTheCarAndStopWhilePaused) {
    CarMove* car = race.MakeCar(CarMove::CarType::OpponentCar, 10.f, 0.f);
    car->isRunning = false;
    // The wheels turn by the speed field, even though isRunning is off and the car itself stands
    // still.
    car->speed = 10.f;
    car->yMaxRotate = 20.f;
    engine::Node* w = race.world.CreateNode("lun", car->node());
    auto* wheel = w->AddComponent<game::PlayerWheelsRotation>();
    race.Step(5);
    // 10 units/s × 100 × 0.02 s = 20 degrees a step.
    EXPECT_NEAR(wheel->rotateX, 100.f, 1e-3f);
    EXPECT_NEAR(wheel->rotateY, 20.f * 0.2f, 1e-4f);
    // 18 steps make 18 × 20 = 360 degrees, and the angle has to wrap to 0 instead of growing on.
    race.Step(13);
    EXPECT_NEAR(wheel->rotateX, 0.f, 1e-3f);
    race.gameData->SetIsPause(true);
    // Five steps would add 100 degrees if the pause did not hold the wheel.
    race.Step(5);
    EXPECT_NEAR(wheel->rotateX, 0.f, 1e-3f);
}

}  // namespace
