// The road and the scenery as the road path loads them: the road follows the smoothed path, 40
// units of flat asphalt with kerbs beyond, the start line at length 0; every scenery theme is
// batched into a few meshes, keeps off the road and brings its sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/SceneryModels.h"
#include "game/models/looks/RoadCourse.h"
#include "game/models/looks/SceneryAtmosphere.h"
#include "game/models/looks/SceneryTheme.h"
#include "game/track/RoadPathManager.h"
#include "race/RaceTestSupport.h"

namespace {

using engine::Vec3;

// A race world on the hand-written ring road of the race tests, loading the given models.
class LoadedRoad {
  public:
    // Callers read `IsReady()` and the loaded models straight after construction, with no world
    // step between, so the loading has to happen in here. That sets the order: model builders
    // registered first, then the world made current, then the node filled in while inactive.
    // Switching it on comes last, so the road manager starts with its settings complete.
    LoadedRoad(const std::string& roadModel, const std::string& scene) {
        game::RaceModels::Register();
        world.MakeCurrent();
        engine::Node* n = world.CreateNode("RoadPath");
        n->SetActive(false);
        road = n->AddComponent<game::RoadPathManager>();
        road->isTest = true;
        road->pathId = 1;
        road->pathModelName = roadModel;
        road->sceneName = scene;
        road->isShowDebugLine = false;
        n->SetActive(true);
    }
    // Members are destroyed in reverse order, so the tables are set up before the world exists and
    // outlive it. Keep them declared above it.
    racetest::RaceTables tables;
    engine::World world;
    // Not owned: the component belongs to a node of `world` and is valid only as long as that
    // world.
    game::RoadPathManager* road = nullptr;
};

// The renderers under `root`, meshes in world space.
std::vector<engine::MeshRenderer*> Renderers(engine::Node* root) {
    // A model that was not built gives an empty list, so a test fails on its own check and does
    // not crash on a null root.
    return root ? root->GetComponentsInChildren<engine::MeshRenderer>()
                : std::vector<engine::MeshRenderer*>{};
}

// The height of the highest upward-facing road triangle over (x, z), if there is one.
bool SurfaceHeight(const std::vector<engine::MeshRenderer*>& parts, float x, float z, float& height) {
    // Looks at the triangles in plan, by x and z alone, and keeps the highest one covering the
    // point. `height` is written only when the result is true.
    bool found = false;
    for (const engine::MeshRenderer* r : parts) {
        const engine::Mesh& m = *r->mesh;
        const auto& p = m.positions();
        const auto& idx = m.indices();
        // Adding 2 to `i`, not subtracting from the size, keeps an empty index list from wrapping
        // round the unsigned count.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            const Vec3 &a = p[idx[i]], &b = p[idx[i + 1]], &c = p[idx[i + 2]];
            // Twice the signed area of the triangle seen from above. Near zero it is upright, as a
            // kerb's side would be: it has no single height over a point, and the divisions below
            // would blow up. Either sign is accepted.
            const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
            if (std::fabs(d) < 1e-6f) continue;
            // Weights of `a` and `b` at the point; `c` gets the rest. With a, b, c at (0,0),
            // (10,0), (0,10) and the point (2,3), `d` is 100, `u` 0.5, `v` 0.2 and the weight of
            // `c` 0.3, which gives back x = 2 and z = 3.
            const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
            const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
            // The small slack keeps a point on the edge shared by two triangles from being missed
            // by both through rounding.
            if (u < -1e-4f || v < -1e-4f || u + v > 1.0001f) continue;
            const float y = u * a.y + v * b.y + (1.f - u - v) * c.y;
            // `found` is asked first because the caller's `height` means nothing until a triangle
            // has been hit.
            if (!found || y > height) height = y;
            found = true;
        }
    }
    return found;
}

// Samples the surface meshes from above at points the road manager itself computes, so mesh and
// path are compared directly and the ring's shape need not be known here.
TEST(RoadLookTest, TheRoadFollowsThePathFortyUnitsWideWithKerbsBeyond) {
    LoadedRoad race("RoadHarbour", "");
    ASSERT_TRUE(race.road->IsReady());
    ASSERT_NE(race.road->roadModel, nullptr);
    std::vector<engine::MeshRenderer*> surface;
    for (auto* r : Renderers(race.road->roadModel))
        if (r->mesh->name.starts_with("RoadPiece")) surface.push_back(r);
    ASSERT_GE(surface.size(), 3u) << "the road is not cut into pieces the renderer can leave out";
    int triangles = 0;
    for (auto* r : surface) triangles += r->mesh->triangleCount();
    // Few cross-sections even round a bend that never ends: 2.5 triangles per unit of road at most.
    EXPECT_LT(triangles, static_cast<int>(race.road->pathLen * 2.5f));

    // Forty stations spread over the lap. The 0.37 keeps them off both ends: on a 1000 unit road
    // the first is at 9.25 and the last at 984.25.
    for (int k = 0; k < 40; ++k) {
        const float len = race.road->pathLen * (static_cast<float>(k) + 0.37f) / 40.f;
        SCOPED_TRACE("at " + std::to_string(len));
        const Vec3 centre = race.road->GetPointByLen(len, 0.f);
        // 19.7 is just inside the asphalt's edge at 20, so a road that is slightly too narrow
        // fails here.
        for (float offset : {0.f, 9.f, -9.f, 18.f, -18.f, 19.7f, -19.7f}) {
            const Vec3 p = race.road->GetPointByLen(len, offset);
            float y = 0.f;
            ASSERT_TRUE(SurfaceHeight(surface, p.x, p.z, y)) << "no road at offset " << offset;
            EXPECT_NEAR(y, centre.y, 0.08f) << "asphalt not level with the path at offset " << offset;
        }
        for (float offset : {21.f, -21.f}) {
            const Vec3 p = race.road->GetPointByLen(len, offset);
            float y = 0.f;
            ASSERT_TRUE(SurfaceHeight(surface, p.x, p.z, y));
            EXPECT_GT(y, centre.y + 0.15f) << "no kerb at offset " << offset;
        }
        // Well past the kerbs nothing may be found at all, neither an overlong cross-section nor
        // another stretch of the road.
        for (float offset : {40.f, -40.f}) {
            const Vec3 p = race.road->GetPointByLen(len, offset);
            float y = 0.f;
            EXPECT_FALSE(SurfaceHeight(surface, p.x, p.z, y)) << "road surface at offset " << offset;
        }
    }
}

// Mesh positions are in world space, so they can be held against path points without a transform.
TEST(RoadLookTest, TheStartLineLiesAcrossTheRoadAtLengthZero) {
    LoadedRoad race("RoadCanyon", "");
    engine::MeshRenderer* line = nullptr;
    for (auto* r : Renderers(race.road->roadModel))
        if (r->mesh->name == "StartLine") line = r;
    ASSERT_NE(line, nullptr);
    const engine::Aabb b = line->WorldBounds();
    const Vec3 start = race.road->GetPointByLen(0.f, 0.f);
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, start.x, 0.5f);
    EXPECT_NEAR((b.min.z + b.max.z) * 0.5f, start.z, 0.5f);
    EXPECT_NEAR(b.min.y, start.y + 0.04f, 0.02f);
    // Across the whole road: its corners reach both edges.
    const Vec3 left = race.road->GetPointByLen(0.f, 20.f), right = race.road->GetPointByLen(0.f, -20.f);
    // One vertex near each edge is enough. The 1.6 units leave room for the line's own depth along
    // the road, as its corners lie before and behind the point at length 0.
    bool nearLeft = false, nearRight = false;
    for (const Vec3& p : line->mesh->positions()) {
        nearLeft = nearLeft || glm::distance(p, left + Vec3(0.f, 0.04f, 0.f)) < 1.6f;
        nearRight = nearRight || glm::distance(p, right + Vec3(0.f, 0.04f, 0.f)) < 1.6f;
    }
    EXPECT_TRUE(nearLeft && nearRight);
    // Nothing else lies at its height there (no lane line to fight it for the same pixels).
    const Vec3 forward = race.road->GetPointByLen(1.f, 0.f) - start;
    // Splits each vertex's offset from the start into a part along the road and the remainder
    // across it. Only vertices within 1.6 along and 19 across count, which leaves the kerbs out,
    // and anything a unit or more above the road is ignored. The rest must stay below 0.02, under
    // the line's 0.04 lift.
    for (auto* r : Renderers(race.road->roadModel)) {
        if (r == line) continue;
        for (const Vec3& p : r->mesh->positions()) {
            const Vec3 d = p - start;
            const float along = glm::dot(d, glm::normalize(forward));
            const float across = glm::length(d - glm::normalize(forward) * along);
            if (std::fabs(along) < 1.6f && across < 19.f && p.y < start.y + 1.f) {
                EXPECT_LT(p.y, start.y + 0.02f) << r->mesh->name;
            }
        }
    }
}

// Nothing here creates a road manager, so the builders must cope without one: each still returns a
// node, only without renderers, and the log says why.
TEST(RoadLookTest, EveryRoadModelIsRegisteredAndEmptyWithoutAPath) {
    game::RaceModels::Register();
    engine::World world;
    engine::LogCapture log;
    for (std::string_view name : game::names::kRoadModels) {
        SCOPED_TRACE(std::string(name));
        engine::Node* n = engine::PrefabRegistry::Instance().Build("Road/" + std::string(name), world);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(Renderers(n).empty());
    }
    EXPECT_TRUE(log.Contains("no road path to follow"));
}

TEST(RoadLookTest, ACourseThroughAPointThatIsNoNumberIsEmpty) {
    const float nan = std::nanf("");
    EXPECT_TRUE(game::looks::RoadCourse::FromLoop({{0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, {nan, 0.f, 50.f}}, 5.f)
                    .empty());
    // Three equal points make a loop of no length, which has no direction to follow.
    EXPECT_TRUE(
        game::looks::RoadCourse::FromLoop({{1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}}, 5.f).empty());
    // A proper triangle shows that the two refusals above are not the answer to everything. The
    // point (50, -10) lies straight out from the middle of the side along z = 0, so the distance
    // is 10.
    const auto ring =
        game::looks::RoadCourse::FromLoop({{0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, {50.f, 0.f, 80.f}}, 5.f);
    ASSERT_FALSE(ring.empty());
    EXPECT_NEAR(ring.NearestTo(50.f, -10.f).distance, 10.f, 0.01f);
}

TEST(RoadLookTest, ACourseOfAbsurdSizeStaysSmallAndAnswers) {
    // Thousands of kilometres across, and as far apart as floats go: the look-up grid stays
    // within reason and its cell arithmetic never overflows.
    auto square = [](float far) {
        return game::looks::RoadCourse::FromLoop(
            {{-far, 0.f, -far}, {far, 0.f, -far}, {far, 0.f, far}, {-far, 0.f, far}}, 5.f);
    };
    for (float far : {1e7f, 1e15f}) {
        const auto course = square(far);
        ASSERT_FALSE(course.empty()) << far;
        EXPECT_LE(course.samples().size(), 8000u);
        EXPECT_LT(course.NearestTo(0.f, -far).distance, far / 100.f) << far;
        course.NearestTo(-3e38f, 3e38f);
    }
    // A lap too long for a float has no length to lay anything along.
    EXPECT_TRUE(square(3e38f).empty());
}

TEST(RoadLookTest, TheNearestPointIsTheNearestOfEverySegmentAndItsDistanceIsFoundTheSame) {
    // A wiggly loop; points near it, in the infield and far outside, against a look at every
    // segment between samples.
    std::vector<Vec3> loop;
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) / 40.f * 6.2831853f;
        const float r = 300.f + 60.f * std::sin(5.f * a);
        loop.push_back({r * std::cos(a), 10.f * std::sin(3.f * a), r * std::sin(a)});
    }
    const auto course = game::looks::RoadCourse::FromLoop(loop, 7.f);
    ASSERT_FALSE(course.empty());
    const auto& samples = course.samples();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-900.f, 900.f);
    for (int k = 0; k < 300; ++k) {
        const float x = place(random), z = place(random);
        float best = 1e9f;
        for (size_t i = 0; i < samples.size(); ++i) {
            const Vec3& a = samples[i].position;
            const Vec3& b = samples[(i + 1) % samples.size()].position;
            const float dx = b.x - a.x, dz = b.z - a.z;
            const float len2 = dx * dx + dz * dz;
            const float t =
                len2 > 1e-8f ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len2, 0.f, 1.f) : 0.f;
            const float ex = a.x + dx * t - x, ez = a.z + dz * t - z;
            best = std::min(best, std::sqrt(ex * ex + ez * ez));
        }
        EXPECT_EQ(course.NearestTo(x, z).distance, best) << x << ", " << z;
        EXPECT_EQ(course.DistanceTo(x, z), course.NearestTo(x, z).distance) << x << ", " << z;
    }
}

// The parameter is a scenery name, used both to load the scene and to look up the theme whose sky
// is expected.
class SceneryLookTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(SceneryLookTest, TheThemeIsBatchedKeepsOffTheRoadAndBringsItsSky) {
    const std::string scene(GetParam());
    // Seeded twice, because taking `before` already moves the source on. The draw after loading
    // matches it only if nothing was drawn in between.
    engine::Random::InitState(9);
    const float before = engine::Random::Value();
    engine::Random::InitState(9);
    LoadedRoad race("", scene);
    // Building the scenery draws nothing from the game's random source.
    EXPECT_EQ(engine::Random::Value(), before);
    ASSERT_NE(race.road->sceneModel, nullptr);
    const auto parts = Renderers(race.road->sceneModel);
    EXPECT_GE(parts.size(), 4u);
    EXPECT_LE(parts.size(), 22u) << "the scenery is not batched";
    int triangles = 0;
    const auto course = game::looks::RoadCourse::FromRoad(*race.road, 5.f);
    for (const engine::MeshRenderer* r : parts) {
        // Counted before water is skipped, so the triangle limits below include it.
        triangles += r->mesh->triangleCount();
        // Nothing stands on the road or its kerbs: whatever lies over them lies under the asphalt.
        if (r->mesh->name.starts_with("Water")) continue;
        // 23 units is the 20 of asphalt plus 3 for the kerb. Beside a road at height 2, a vertex
        // 22 units from the centre line must lie below 1.7. Only vertices are tested, not the
        // faces between them.
        for (const Vec3& p : r->mesh->positions()) {
            const auto nearest = course.NearestTo(p.x, p.z);
            if (nearest.distance < 23.f) {
                ASSERT_LT(p.y, nearest.height - 0.3f) << r->mesh->name;
            }
        }
    }
    std::printf("look %s: %d triangles in %zu renderers\n", scene.c_str(), triangles, parts.size());
    EXPECT_GT(triangles, 2000);
    EXPECT_LT(triangles, 40000);

    // The theme's sky reaches the main camera once there is one.
    engine::Node* cam = race.world.CreateNode("Main Camera");
    // The camera comes after the scenery on purpose, and one world step must be enough for the sky
    // to reach it.
    cam->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* camera = cam->AddComponent<engine::Camera>();
    race.world.Step(0.02f);
    const auto& theme = game::looks::SceneryTheme::Get(scene);
    EXPECT_EQ(camera->skyTopColor, theme.sky.skyTop);
    EXPECT_EQ(camera->skyHorizonColor, theme.sky.skyHorizon);
    EXPECT_TRUE(camera->fog);
    EXPECT_GT(camera->farClipPlane, 1000.f);
}

// Each scenery name becomes the test's suffix, so it must be unique and made of characters
// googletest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Themes, SceneryLookTest, ::testing::ValuesIn(game::names::kSceneModels),
                         [](const ::testing::TestParamInfo<std::string_view>& theme) {
                             return std::string(theme.param);
                         });

// The headless game draws nothing: the scenery then builds no meshes, and its sky hands the
// camera the same haze and reach as the drawn scenery does.
TEST(SceneryLookTest, WhenNothingIsDrawnTheMeshesAreLeftOutAndTheSkyIsTheSame) {
    struct Seen {
        size_t renderers;
        float fogStart, fogEnd, farClip;
    };
    auto load = [](bool draws) {
        engine::Application::drawsFrames = draws;
        LoadedRoad race("", "SceneForestLakes");
        engine::Node* cam = race.world.CreateNode("Main Camera");
        cam->SetTag(std::string(engine::Camera::kMainCameraTag));
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->farClipPlane = 10.f;
        race.world.Step(0.02f);
        engine::Application::drawsFrames = true;
        return Seen{Renderers(race.road->sceneModel).size(), camera->fogStart, camera->fogEnd,
                    camera->farClipPlane};
    };
    const Seen drawn = load(true);
    const Seen headless = load(false);
    EXPECT_GE(drawn.renderers, 4u);
    EXPECT_EQ(headless.renderers, 0u);
    EXPECT_EQ(headless.fogStart, drawn.fogStart);
    EXPECT_EQ(headless.fogEnd, drawn.fogEnd);
    EXPECT_EQ(headless.farClip, drawn.farClip);
    EXPECT_GT(headless.farClip, 1000.f);
}

// The scenery counterpart of the road models' test: with no road manager the theme must still be
// built, not left empty.
TEST(SceneryLookTest, WithoutARoadTheThemeIsLaidOutRoundARing) {
    game::RaceModels::Register();
    engine::World world;
    engine::LogCapture log;
    engine::Node* n = engine::PrefabRegistry::Instance().Build("Environment/SceneForestLakes", world);
    ASSERT_NE(n, nullptr);
    EXPECT_GE(Renderers(n).size(), 4u);
    EXPECT_TRUE(log.Contains("laid out round a ring"));
}

}  // namespace
