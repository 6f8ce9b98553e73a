// The effects' looks: every car effect on a hero car and every scene effect beside it, drawn by
// the real renderer at a telling moment of its play and kept as a picture (set MR_LOOKS_DIR to
// look at them). Each must draw particles where it belongs (a shield round the car, stars above
// the driver's head, trails behind a moving car) within a small share of the triangle budget.
#include <gtest/gtest.h>

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/EffectModels.h"
#include "game/models/RaceModels.h"
#include "game/race/PlayerWheelsRotation.h"
#include "game/services/QualitySetting.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Where an effect's particles must be, in the car body's frame (x right, y up, z forward; the
// body is about 2.5 wide, 3.5 long, 2.3 tall).
enum class Region {
    // Round the car: the centre of the particles inside the body's box.
    Around,
    // All above the driver's head.
    Above,
    // Most of them behind the car's back.
    Behind,
    // Low, near the ground, behind the front axle.
    Wheels,
    // Ahead of the car, where the scene effect was put.
    Ahead,
};

struct EffectShot {
    const char* name;
    // Seconds played before the picture.
    float seconds;
    // The car drives at race speed meanwhile.
    bool moving;
    Region region;
};

// Race speed of the pictures, units per second.
constexpr float kSpeed = 40.f;
// Particles of one effect may cost at most this many triangles.
constexpr int kEffectTriangles = 2000;
constexpr float kFrame = 1.f / 30.f;

bool IsRun(std::string_view name) {
    return name == "FX_taihen01" || name == "FX_huohua02";
}

bool IsScene(std::string_view name) {
    for (std::string_view n : game::EffectModels::kSceneParticles)
        if (n == name) return true;
    return false;
}

class EffectLooksTest : public ::testing::TestWithParam<EffectShot> {};

// A race-grey road with kerb blocks along it, so trails and blasts have something to lie on.
void AddRoad(engine::World& world) {
    looktest::AddFloor(world, 400.f, Vec4(0.36f, 0.37f, 0.4f, 1.f));
    auto kerb = std::make_shared<engine::Mesh>("kerb");
    for (int i = -10; i < 60; ++i)
        for (float x : {-9.f, 9.f})
            kerb->AddBox(glm::translate(engine::Mat4(1.f), Vec3(x, 0.2f, static_cast<float>(i) * 4.f)),
                         Vec3(1.f, 0.4f, 2.f),
                         i % 2 ? Vec4(0.9f, 0.15f, 0.1f, 1.f) : Vec4(0.95f, 0.95f, 0.95f, 1.f));
    world.CreateNode("kerbs")->AddComponent<engine::MeshRenderer>(kerb);
}

TEST_P(EffectLooksTest, TheEffectIsDrawnWhereItBelongs) {
    const EffectShot shot = GetParam();
    looktest::OffscreenView view(640, 400);
    ASSERT_TRUE(view.Ready()) << view.why();
    engine::Time::Reset();
    game::RaceModels::Register();
    game::EffectModels::Register();
    engine::World world;
    AddRoad(world);
    looktest::AddSun(world);
    engine::Node* slot = world.CreateNode("PlayerCar");
    // The robot form's jets are shown on the robot, everything else on the kart.
    const bool robot = std::string_view(shot.name) == "FX_pelorjiasu01_hg";
    engine::Node* body = engine::PrefabRegistry::Instance().Build(
        robot ? game::names::kPelorMecha : game::names::kOrvaneKart, world);
    ASSERT_NE(body, nullptr);
    body->SetParent(slot, false);
    body->SetLocalPosition(Vec3(0.f, 0.f, -1.8f));
    engine::Camera* camera = looktest::AddCameraLookingAt(world, Vec3(0.f), Vec3(0.f, 0.f, 1.f));
    camera->fieldOfView = 50.f;
    camera->fog = true;

    // Put the effect where the game puts it.
    std::vector<engine::Node*> effects;
    auto build = [&]() {
        engine::Node* fx = game::EffectModels::Build(world, shot.name);
        EXPECT_NE(fx, nullptr);
        effects.push_back(fx);
        return fx;
    };
    const std::string_view name = shot.name;
    if (IsRun(name)) {
        // One at each wheel, facing the car's way (sparks) or back along it (dust).
        for (auto* wheel : body->GetComponentsInChildren<game::PlayerWheelsRotation>(true)) {
            engine::Node* fx = build();
            fx->SetParent(body, false);
            fx->SetLocalPosition(body->InverseTransformPoint(wheel->node()->position()) +
                                 Vec3(0.f, -0.56f, -0.28f));
            if (name == "FX_taihen01") fx->SetLocalEulerAngles(Vec3(0.f, 180.f, 0.f));
        }
        ASSERT_EQ(effects.size(), 4u);
    } else if (IsScene(name)) {
        engine::Node* fx = build();
        // The coin sparkle rides with the car; blasts and crashes stay where they went off.
        const bool withCar = name == "FX_jinbi01_hg";
        if (withCar) fx->SetParent(slot, false);
        fx->SetPosition(slot->position() +
                        Vec3(0.f, name == "explosion" ? 1.f : 0.f, name == "FX_jinbi01_hg" ? 3.5f : 7.f));
        fx->GetComponent<engine::ParticleSystem>()->Play(true);
    } else {
        engine::Node* fx = build();
        fx->SetParent(slot, false);
        fx->SetLocalPosition(Vec3(0.f, 0.f, -1.8f));
        fx->GetComponent<engine::ParticleSystem>()->Play(true);
    }

    // Drive (or stand) for the shot's time, the camera riding behind the car's right shoulder.
    const float speed = shot.moving ? kSpeed : 0.f;
    auto place = [&]() {
        const Vec3 at = body->position();
        camera->node()->SetPosition(at + Vec3(6.5f, 4.2f, -8.5f));
        camera->node()->LookAt(at + Vec3(0.f, 1.1f, IsScene(name) && name != "FX_jinbi01_hg" ? 3.f : 0.f));
    };
    for (float t = 0.f; t < shot.seconds; t += kFrame) {
        slot->SetPosition(slot->position() + Vec3(0.f, 0.f, speed * kFrame));
        place();
        world.Step(kFrame);
    }
    place();
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath(std::string("effect-") + shot.name)));
    const render::FrameStats stats = view.stats();
    std::printf("effect %s: %d particles, %d draw calls, %d triangles\n", shot.name, stats.particles,
                stats.drawCalls, stats.triangles);
    EXPECT_GT(stats.particles, 0) << "nothing drawn";
    EXPECT_LE(stats.particles * 2, kEffectTriangles);

    // Where its particles are, in the body's frame.
    std::vector<engine::ParticleState> all;
    for (engine::Node* fx : effects)
        for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>()) ps->Evaluate(all, 10000);
    ASSERT_FALSE(all.empty());
    Vec3 mean(0.f), low(1e9f);
    int behind = 0;
    for (const engine::ParticleState& p : all) {
        const Vec3 local = body->InverseTransformPoint(p.position);
        mean += local / static_cast<float>(all.size());
        low = glm::min(low, local);
        if (local.z < -1.6f) ++behind;
    }
    SCOPED_TRACE(testing::Message() << "mean " << mean.x << ", " << mean.y << ", " << mean.z << "; lowest y "
                                    << low.y);
    switch (shot.region) {
        case Region::Around:
            EXPECT_LT(std::abs(mean.x), 0.6f);
            EXPECT_GT(mean.y, 0.f);
            EXPECT_LT(mean.y, 2.6f);
            EXPECT_LT(std::abs(mean.z), 1.5f);
            break;
        case Region::Above:
            EXPECT_GT(low.y, 2.f);
            EXPECT_LT(std::abs(mean.x) + std::abs(mean.z), 0.8f);
            break;
        case Region::Behind:
            EXPECT_GT(behind * 2, static_cast<int>(all.size()));
            break;
        case Region::Wheels:
            EXPECT_LT(mean.y, 1.2f);
            EXPECT_LT(mean.z, 1.f);
            break;
        case Region::Ahead:
            EXPECT_GT(mean.z, 2.f);
            break;
    }

    // It shows: without it the picture is different in many places.
    for (engine::Node* fx : effects) fx->SetActive(false);
    const render::Image without = view.Draw(world);
    int changed = 0;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2)
            if (glm::length(looktest::Color(image, x, y) - looktest::Color(without, x, y)) > 0.06f) ++changed;
    EXPECT_GT(changed, 150) << "the effect barely shows";
}

// Weak devices get lighter effects: every effect built on the Low tier holds about half the
// particles of the High one (single flashes and rings stay), and still some.
TEST(EffectQualityTest, LowQualityEffectsCarryAboutHalfTheParticles) {
    auto particles = [](game::DeviceQualityLevel level, std::string_view name) {
        game::QualitySetting::deviceQualityLevel = level;
        engine::World world;
        engine::Node* fx = game::EffectModels::Build(world, name);
        int most = 0;
        for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) most += ps->MaxParticles();
        return most;
    };
    std::vector<std::string_view> names(game::EffectModels::kCarParticles.begin(),
                                        game::EffectModels::kCarParticles.end());
    names.insert(names.end(), game::EffectModels::kSceneParticles.begin(),
                 game::EffectModels::kSceneParticles.end());
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const int high = particles(game::DeviceQualityLevel::High, name);
        const int low = particles(game::DeviceQualityLevel::Low, name);
        EXPECT_GT(low, 0);
        EXPECT_LE(low * 4, high * 3);
    }
    game::QualitySetting::deviceQualityLevel = game::DeviceQualityLevel::High;
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectLooksTest,
                         ::testing::Values(EffectShot{"FX_wudijiasu01_hg", 0.6f, true, Region::Behind},
                                           EffectShot{"FX_hudun02", 0.6f, false, Region::Around},
                                           EffectShot{"FX_citie01_hg", 0.8f, false, Region::Around},
                                           EffectShot{"FX_shandian01_hg", 0.5f, false, Region::Around},
                                           EffectShot{"FX_xuanyun01_hg", 0.5f, false, Region::Above},
                                           EffectShot{"FX_bianda01_hg", 0.4f, false, Region::Around},
                                           EffectShot{"FX_pelorjiasu01_hg", 0.6f, true, Region::Behind},
                                           EffectShot{"FX_chidaoju01_hg", 0.25f, false, Region::Around},
                                           EffectShot{"FX_pelorgongji_hg", 0.25f, false, Region::Around},
                                           EffectShot{"FX_bobibianshen01", 0.3f, false, Region::Around},
                                           EffectShot{"FX_baozha01_hg", 0.3f, false, Region::Around},
                                           EffectShot{"FX_taihen01", 0.8f, true, Region::Behind},
                                           EffectShot{"FX_huohua02", 0.5f, true, Region::Wheels},
                                           EffectShot{"FX_jinbi01_hg", 0.15f, true, Region::Ahead},
                                           EffectShot{"FX_baozha02_hg", 0.3f, false, Region::Ahead},
                                           EffectShot{"FX_daodan02_hg", 0.25f, false, Region::Ahead},
                                           EffectShot{"explosion", 0.12f, false, Region::Ahead}),
                         [](const ::testing::TestParamInfo<EffectShot>& shotInfo) {
                             return std::string(shotInfo.param.name);
                         });

}  // namespace
