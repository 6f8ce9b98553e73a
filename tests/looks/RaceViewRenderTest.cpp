// The race as the player sees it: a shipped level's road and scenery, the five cars and the
// traffic, from the chase camera's place behind the player's car. Each theme's picture is kept
// (set MR_LOOKS_DIR to look at them); the sky, the road and the player's car must be where the
// camera puts them, and the frame must stay within the triangle budget of the software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "render/DrawList.h"

#include "LookScene.h"
#include "engine/Collider.h"
#include "engine/Light.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/ModelData.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/looks/SceneryAtmosphere.h"
#include "game/models/looks/TrafficCarLook.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarItem.h"
#include "race/RaceDriver.h"

namespace {

using engine::Vec3;

// The chase camera's framing after the robot form ends (the race's usual framing).
constexpr float kDistance = -12.1f;
constexpr float kHeight = 6.55f;
constexpr float kPitch = 10.f;
// The triangle budget of a race view on the software renderer.
constexpr int kTriangleBudget = 30000;

// Holds the camera behind the player's car the way the race's chase camera does.
class ChaseFraming : public engine::Component {
  public:
    game::CarMove* car = nullptr;
    void LateUpdate() override {
        if (!car) return;
        Vec3 dir = car->curCenterMoveDir;
        dir.y = 0.f;
        if (glm::dot(dir, dir) < 1e-6f) dir = car->node()->forward();
        dir.y = 0.f;
        dir = glm::normalize(dir);
        node()->SetPosition(car->node()->position() + dir * kDistance + Vec3(0.f, kHeight, 0.f));
        node()->SetEulerAngles(Vec3(kPitch, std::atan2(dir.x, dir.z) * engine::math::kRad2Deg, 0.f));
    }
};

// Dresses the traffic the race has spawned (the road items build their own look once hooked up;
// dressing twice does nothing).
void DressTraffic(engine::World& world) {
    for (game::NormalCarItem* item : world.FindObjectsOfType<game::NormalCarItem>()) {
        engine::Node* root = item->node();
        engine::Node* shell = root->Find(root->name() + "che");
        auto* box = root->GetComponent<engine::BoxCollider>();
        if (shell && box) game::looks::TrafficCarLook::Dress(*shell, root->name(), box->size);
    }
}

struct Shot {
    int level;
    int hero;
    int frames;
    const char* name;
};

class RaceViewRenderTest : public ::testing::TestWithParam<Shot> {};

TEST_P(RaceViewRenderTest, TheRaceIsDrawnFromBehindThePlayersCarWithinTheBudget) {
    const Shot shot = GetParam();
    looktest::OffscreenView view(1280, 720);
    ASSERT_TRUE(view.Ready()) << view.why();
    racetest::DriverOptions options;
    options.level = shot.level;
    options.hero = shot.hero;
    racetest::RaceDriver race(options);
    ASSERT_TRUE(race.Ready());
    engine::World& world = race.world();
    engine::Node* cameraNode = world.CreateNode("Main Camera");
    cameraNode->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    cameraNode->AddComponent<ChaseFraming>()->car = race.player();
    world.CreateNode("Sun")->AddComponent<engine::Light>();
    for (int i = 0; i < shot.frames; ++i) {
        race.Frame();
        DressTraffic(world);
    }
    auto* sky = world.FindObjectOfType<game::looks::SceneryAtmosphere>();
    ASSERT_NE(sky, nullptr) << "the level's scenery was not built";
    EXPECT_TRUE(sky->applied());

    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath(std::string("race-") + shot.name)));
    const render::FrameStats& stats = view.stats();
    std::printf("race view %s: %d triangles, %d draw calls, %d culled\n", shot.name, stats.triangles,
                stats.drawCalls, stats.culled);
    EXPECT_LE(stats.triangles, kTriangleBudget);
    if (std::getenv("MR_LOOKS_DEBUG")) {
        std::map<std::string, std::pair<int, int>> sums;
        render::DrawList list;
        list.Build(world, *camera);
        std::vector<const engine::MeshRenderer*> drawn;
        for (auto& it : list.opaque) drawn.push_back(it.renderer);
        for (auto& it : list.transparent) drawn.push_back(it.renderer);
        for (auto* r : drawn) {
            std::string n = r->mesh ? r->mesh->name : "?";
            auto& e = sums[n.substr(0, 9)];
            e.first += r->mesh ? r->mesh->triangleCount() : 0;
            e.second++;
        }
        for (auto& [n, e] : sums)
            std::printf("  %-12s %6d tris %3d renderers\n", n.c_str(), e.first, e.second);
    }

    // The sky fills the top of the picture, in the theme's gradient: the top edge looks
    // (half the field of view − the pitch) above the horizon.
    const float up = std::sin((camera->fieldOfView * 0.5f - kPitch) * engine::math::kDeg2Rad);
    const Vec3 expectedSky =
        glm::mix(Vec3(camera->skyHorizonColor), Vec3(camera->skyTopColor), std::pow(up, 0.6f));
    EXPECT_LT(glm::length(looktest::Color(image, 640, 1) - expectedSky), 0.1f) << "no sky at the top";
    // The road lies under the camera, between the car and the bottom of the picture.
    const Vec3 road = looktest::Color(image, 640, 700);
    const float grey =
        glm::max(road.x, glm::max(road.y, road.z)) - glm::min(road.x, glm::min(road.y, road.z));
    EXPECT_LT(grey, 0.12f) << "no asphalt under the camera";
    // The player's car stands in the middle of the picture, in its hero's colour.
    const Vec3 paint(
        game::looks::HeroKartBody::Colors(game::ModelData::Instance().GetPrefabName(shot.hero)).paint);
    const Vec3 screen =
        camera->WorldToScreenPoint(race.player()->node()->position() + Vec3(0.f, 0.8f, -1.8f));
    int near = 0;
    for (int dy = -40; dy <= 40; dy += 2) {
        for (int dx = -60; dx <= 60; dx += 2) {
            const Vec3 c = looktest::Color(image, static_cast<int>(screen.x) + dx,
                                           720 - static_cast<int>(screen.y) + dy);
            const float m = glm::max(c.x, glm::max(c.y, c.z));
            if (m > 0.1f && glm::length(c / m - paint / glm::max(paint.x, glm::max(paint.y, paint.z))) < 0.3f)
                ++near;
        }
    }
    EXPECT_GT(near, 60) << "the player's car is not where the camera puts it";
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceViewRenderTest,
                         ::testing::Values(Shot{1, 101, 45, "harbour"}, Shot{4, 201, 90, "canyon"},
                                           Shot{7, 301, 90, "snow"}, Shot{11, 401, 90, "forest"},
                                           Shot{15, 501, 90, "neon"}, Shot{19, 101, 90, "volcano"}),
                         [](const ::testing::TestParamInfo<Shot>& shotInfo) {
                             return std::string(shotInfo.param.name);
                         });

}  // namespace
