// What the player sees on screen in a real race when the game's state says so: the speed-up's
// blur and speed lines exactly while the boost runs, the lightning flash for the moment of a
// strike, the stunned player's car under its sparks, and the HUD's ink splat over the middle of
// the screen while the player is inked. Pictures are kept (MR_LOOKS_DIR).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LookScene.h"
#include "engine/Light.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "game/models/EffectModels.h"
#include "game/props/PropControl.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "hud/HudRace.h"
#include "race/RaceDriver.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// The triangle budget of a race view on the software renderer.
constexpr int kTriangleBudget = 30000;

class EffectScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(view.Ready()) << view.why();
        racetest::DriverOptions options;
        options.level = 1;
        options.hero = 101;
        options.props = true;
        // No shield or boost of the player's own in the way of what is shown.
        options.skillItems = 0;
        race = std::make_unique<racetest::RaceDriver>(options);
        ASSERT_TRUE(race->Ready());
        race->world().CreateNode("Sun")->AddComponent<engine::Light>();
        follow = game::CarCameraFollow::Instance;
        ASSERT_NE(follow, nullptr);
        // The overlays ride on the race camera as the race scene puts them there.
        engine::World& world = race->world();
        follow->SpeedUpEffectGO =
            game::EffectModels::AttachOverlay(world, follow->node(), game::EffectModels::kSpeedUpOverlay);
        follow->LightingEffectGO =
            game::EffectModels::AttachOverlay(world, follow->node(), game::EffectModels::kLightingOverlay);
        ASSERT_NE(follow->SpeedUpEffectGO, nullptr);
        ASSERT_NE(follow->LightingEffectGO, nullptr);
        player = race->player()->GetComponent<game::PropControl>();
        ASSERT_NE(player, nullptr);
        // The autopilot keeps the player's car on the road; it fires nothing by itself here.
        race->RunFor(1.f);
    }

    render::Image Shot(const std::string& name) {
        render::Image image = view.Draw(race->world());
        EXPECT_TRUE(image.WritePng(looktest::PicturePath("screen-" + name)));
        const render::FrameStats& s = view.stats();
        std::printf("screen %s: %d triangles, %d draw calls, %d particles, %d post copies (%d x %d)\n",
                    name.c_str(), s.triangles, s.drawCalls, s.particles, s.postCopies, s.postWidth,
                    s.postHeight);
        EXPECT_LE(s.triangles, kTriangleBudget);
        return image;
    }

    looktest::OffscreenView view{kWidth, kHeight};
    std::unique_ptr<racetest::RaceDriver> race;
    game::CarCameraFollow* follow = nullptr;
    game::PropControl* player = nullptr;
};

TEST_F(EffectScreenTest, TheSpeedUpBlursAndStreaksTheScreenExactlyWhileItRuns) {
    Shot("plain");
    EXPECT_EQ(view.stats().postCopies, 0);
    EXPECT_FALSE(follow->SpeedUpEffectGO->activeSelf());

    player->StartSpeedUp(2.f);
    race->RunFor(0.5f);
    ASSERT_TRUE(player->isSpeedUp);
    EXPECT_TRUE(follow->SpeedUpEffectGO->activeSelf());
    const engine::Camera* camera = follow->node()->GetComponent<engine::Camera>();
    const game::CameraEffect* effect = game::CameraEffect::Instance;
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(camera->postEffect);
    EXPECT_FLOAT_EQ(camera->blurStrength, effect->SampleStrength);
    EXPECT_FLOAT_EQ(camera->blurSampleDist, effect->SampleDist);
    Shot("speedup");
    EXPECT_EQ(view.stats().postCopies, 1);
    EXPECT_EQ(view.stats().postWidth, kWidth / 8);
    EXPECT_GT(view.stats().particles, 20) << "no speed lines and flames";

    race->RunFor(2.5f);
    EXPECT_FALSE(player->isSpeedUp);
    EXPECT_FALSE(follow->SpeedUpEffectGO->activeSelf());
    EXPECT_FALSE(camera->postEffect);
    Shot("after-speedup");
    EXPECT_EQ(view.stats().postCopies, 0);
}

TEST_F(EffectScreenTest, ALightningStrikeFlashesTheScreenForItsMomentAndStunsThePlayer) {
    game::CarManager* cars = game::CarManager::Instance;
    ASSERT_NE(cars, nullptr);
    game::PropControl* rival = nullptr;
    for (game::CarPropState* state : cars->propConList) {
        auto* p = dynamic_cast<game::PropControl*>(state);
        if (p && p != player) rival = p;
    }
    ASSERT_NE(rival, nullptr);
    const render::Image before = Shot("before-lightning");
    rival->StartLighting();
    race->RunFor(0.7f);
    EXPECT_TRUE(follow->LightingEffectGO->activeSelf());
    const render::Image flash = Shot("lightning-flash");
    // The flash lights the whole picture, its edges most.
    EXPECT_GT(glm::length(looktest::Color(flash, 20, kHeight / 2)),
              glm::length(looktest::Color(before, 20, kHeight / 2)) + 0.15f);
    EXPECT_GT(glm::length(looktest::Color(flash, kWidth / 2, kHeight / 2)),
              glm::length(looktest::Color(before, kWidth / 2, kHeight / 2)) + 0.05f);

    race->RunFor(0.5f);
    EXPECT_FALSE(follow->LightingEffectGO->activeSelf());
    EXPECT_TRUE(race->player()->isLighting) << "the player was not struck";
    Shot("lightning-stun");
    EXPECT_GT(view.stats().particles, 5) << "no sparks on the stunned car";
}

TEST(EffectScreenInkTest, TheInkSplatCoversTheMiddleOfTheScreenWhileThePlayerIsInked) {
    looktest::OffscreenView view(kWidth, kHeight);
    ASSERT_TRUE(view.Ready()) << view.why();
    hudtest::HudRace race(1);
    // A light, even backdrop (the camera looks up, away from the cars), so the ink shows against
    // it as it would against the road and the sky.
    engine::Camera* camera = looktest::AddCameraLookingAt(race.world(), engine::Vec3(0.f, 5.f, 0.f),
                                                          engine::Vec3(0.f, 100.f, 1.f));
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Vec4(0.75f, 0.8f, 0.85f, 1.f);
    race.Go();
    race.Seconds(0.5f);
    auto* props = race.Player()->GetComponent<game::PropControl>();
    ASSERT_NE(props, nullptr);
    ASSERT_NE(race.hud(), nullptr);
    race.data().CuttleFishTime = 2.f;
    const render::Image clean = view.Draw(race.world());

    props->CuttleFishHit();
    race.Seconds(0.3f);
    ASSERT_TRUE(race.hud()->inkSprite->activeInHierarchy());
    const render::Image inked = view.Draw(race.world());
    EXPECT_TRUE(inked.WritePng(looktest::PicturePath("screen-ink")));
    // Most of the middle third of the screen is under dark ink.
    int dark = 0, probes = 0;
    for (int y = kHeight / 3; y < 2 * kHeight / 3; y += 6)
        for (int x = kWidth / 3; x < 2 * kWidth / 3; x += 6) {
            ++probes;
            if (glm::length(looktest::Color(inked, x, y)) < 0.25f &&
                glm::length(looktest::Color(clean, x, y)) > 0.8f)
                ++dark;
        }
    EXPECT_GT(dark * 10, probes * 7) << dark << " of " << probes << " probes are inked";

    race.Seconds(2.f);
    EXPECT_FALSE(race.hud()->inkSprite->activeInHierarchy());
    const render::Image after = view.Draw(race.world());
    EXPECT_LT(glm::length(looktest::Color(after, kWidth / 2, kHeight / 2) -
                          looktest::Color(clean, kWidth / 2, kHeight / 2)),
              0.05f);
}

}  // namespace
