// The race as the player sees it: a shipped level's road and scenery, the five cars and the
// traffic, from the chase camera's place behind the player's car. Each picture is kept (set
// MR_LOOKS_DIR to look at them; MR_LOOKS_FRAMES races longer first, MR_LOOKS_PARTS lists what
// was drawn); the sky, the road and the player's car must be where the camera puts them, and the
// frame must stay within the triangle budget of the software renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "LookScene.h"
#include "engine/Collider.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/models/looks/SceneryAtmosphere.h"
#include "game/models/looks/TrafficCarLook.h"
#include "game/props/PropControl.h"
#include "game/race/CarMove.h"
#include "game/race/NormalCarItem.h"
#include "game/track/RoadPathManager.h"
#include "race/RaceDriver.h"
#include "render/DrawList.h"

namespace {

using engine::Vec3;

// The chase camera's framing: the usual one, and the one of the robot form.
struct Framing {
    float distance;
    float height;
    float pitch;
};
constexpr Framing kCarFraming{-12.1f, 6.55f, 10.f};
constexpr Framing kRobotFraming{-15.1f, 10.55f, 15.f};
// The triangle budget of a race view on the software renderer.
constexpr int kTriangleBudget = 30000;

// Holds the camera behind the player's car the way the race's chase camera does.
class ChaseFraming : public engine::Component {
  public:
    game::CarMove* car = nullptr;
    Framing framing = kCarFraming;
    void LateUpdate() override {
        if (!car) return;
        Vec3 dir = car->curCenterMoveDir;
        dir.y = 0.f;
        if (glm::dot(dir, dir) < 1e-6f) dir = car->node()->forward();
        dir.y = 0.f;
        dir = glm::normalize(dir);
        node()->SetPosition(car->node()->position() + dir * framing.distance +
                            Vec3(0.f, framing.height, 0.f));
        node()->SetEulerAngles(Vec3(framing.pitch, std::atan2(dir.x, dir.z) * engine::math::kRad2Deg, 0.f));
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

// Traffic cars between 15 and 45 units ahead of the player.
int TrafficAhead(engine::World& world, const game::CarMove& player) {
    int ahead = 0;
    for (game::NormalCarItem* item : world.FindObjectsOfType<game::NormalCarItem>()) {
        if (!item->carMove || !item->node()->activeInHierarchy()) continue;
        const float gap = item->carMove->moveLen - player.moveLen;
        if (gap > 15.f && gap < 45.f) ++ahead;
    }
    return ahead;
}

// Lists the drawn meshes by name with their triangles (MR_LOOKS_PARTS).
void PrintParts(const engine::World& world, const engine::Camera& camera) {
    render::DrawList list;
    list.Build(world, camera);
    std::map<std::string, std::pair<int, int>> parts;
    for (const auto* items : {&list.opaque, &list.transparent}) {
        for (const render::DrawItem& item : *items) {
            auto& entry = parts[item.renderer->mesh->name.substr(0, 10)];
            entry.first += item.renderer->mesh->triangleCount();
            ++entry.second;
        }
    }
    for (const auto& [name, entry] : parts)
        std::printf("  %-10s %6d triangles in %d renderers\n", name.c_str(), entry.first, entry.second);
}

struct Shot {
    int level;
    int hero;
    // Frames raced before the picture; with `traffic`, the most frames to wait for a traffic
    // car close ahead.
    int frames;
    bool traffic;
    // The player's car has changed into its robot form.
    bool robot;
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
    auto* chase = cameraNode->AddComponent<ChaseFraming>();
    chase->car = race.player();
    chase->framing = shot.robot ? kRobotFraming : kCarFraming;
    world.CreateNode("Sun")->AddComponent<engine::Light>();
    const char* frames = std::getenv("MR_LOOKS_FRAMES");
    const int run = frames && *frames ? std::atoi(frames) : shot.frames;
    for (int i = 0; i < run; ++i) {
        race.Frame();
        DressTraffic(world);
        if (shot.traffic && TrafficAhead(world, *race.player()) >= 1) break;
    }
    if (shot.traffic) {
        EXPECT_GE(TrafficAhead(world, *race.player()), 1) << "no traffic came close";
    }
    engine::Node* car = race.player()->carTransform;
    ASSERT_NE(car, nullptr);
    if (shot.robot) {
        // The robot form stands where the car was, the car hidden.
        engine::Node* robot = race.player()->node()->GetComponent<game::PropControl>()->shapeShiftTrans;
        ASSERT_NE(robot, nullptr);
        car->SetActive(false);
        robot->SetActive(true);
        car = robot;
        race.Frame();
    }
    auto* sky = world.FindObjectOfType<game::looks::SceneryAtmosphere>();
    ASSERT_NE(sky, nullptr) << "the level's scenery was not built";
    EXPECT_TRUE(sky->applied());

    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath(std::string("race-") + shot.name)));
    const render::FrameStats& stats = view.stats();
    std::printf("race view %s: %d triangles, %d draw calls, %d culled\n", shot.name, stats.triangles,
                stats.drawCalls, stats.culled);
    if (std::getenv("MR_LOOKS_PARTS")) PrintParts(world, *camera);
    EXPECT_LE(stats.triangles, kTriangleBudget);

    // The sky fills the top of the picture, in the theme's gradient: the top edge looks
    // (half the field of view − the pitch) above the horizon.
    const float up = std::sin((camera->fieldOfView * 0.5f - chase->framing.pitch) * engine::math::kDeg2Rad);
    const Vec3 expectedSky =
        glm::mix(Vec3(camera->skyHorizonColor), Vec3(camera->skyTopColor), std::pow(up, 0.6f));
    EXPECT_LT(glm::length(looktest::Color(image, 640, 1) - expectedSky), 0.1f) << "no sky at the top";

    // The road lies under the camera, between the car and the bottom of the picture: without
    // it the picture there changes.
    engine::Node* roadModel = game::RoadPathManager::Instance->roadModel;
    ASSERT_NE(roadModel, nullptr);
    roadModel->SetActive(false);
    const render::Image noRoad = view.Draw(world);
    roadModel->SetActive(true);
    int roadSeen = 0;
    for (int x : {400, 520, 640, 760, 880})
        if (glm::length(looktest::Color(image, x, 712) - looktest::Color(noRoad, x, 712)) > 0.05f) ++roadSeen;
    EXPECT_GE(roadSeen, 4) << "no road under the camera";

    // The player's car stands in the middle of the lower half, where the camera puts it.
    car->SetActive(false);
    const render::Image noCar = view.Draw(world);
    car->SetActive(true);
    const Vec3 screen = camera->WorldToScreenPoint(car->position() + Vec3(0.f, shot.robot ? 2.f : 0.8f, 0.f));
    EXPECT_NEAR(screen.x, 640.f, 40.f);
    EXPECT_LT(screen.y, 400.f);
    int carSeen = 0;
    for (int dy = -40; dy <= 40; dy += 4) {
        for (int dx = -60; dx <= 60; dx += 4) {
            const int x = static_cast<int>(screen.x) + dx, y = 720 - static_cast<int>(screen.y) + dy;
            if (glm::length(looktest::Color(image, x, y) - looktest::Color(noCar, x, y)) > 0.1f) ++carSeen;
        }
    }
    EXPECT_GT(carSeen, 120) << "the player's car is not drawn where the camera puts it";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RaceViewRenderTest,
    ::testing::Values(Shot{1, 101, 45, false, false, "harbour"}, Shot{4, 201, 90, false, false, "canyon"},
                      Shot{7, 301, 90, false, false, "snow"}, Shot{11, 401, 90, false, false, "forest"},
                      Shot{15, 501, 90, false, false, "neon"}, Shot{19, 101, 90, false, false, "volcano"},
                      Shot{11, 101, 2400, true, false, "forest_traffic"},
                      Shot{4, 501, 2400, true, false, "canyon_traffic"},
                      Shot{2, 201, 150, false, true, "harbour_robot"},
                      Shot{15, 401, 150, false, true, "neon_robot"}),
    [](const ::testing::TestParamInfo<Shot>& shotInfo) { return std::string(shotInfo.param.name); });

}  // namespace
