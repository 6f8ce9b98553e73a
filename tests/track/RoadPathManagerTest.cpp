/*
 * Checks how a road path is built from table rows and how points are looked up along it by length.
 * Table text is made in memory and installed as the shared tables; a road component is then added
 * to an inactive node, configured, and built when the node is activated. The build turns control
 * points into a smoothed closed loop with running lengths, which the queries use. Tests that
 * replace the smoothed points by hand must call CalPahtLen before querying. A second fixture adds
 * the endless and level tables and a profile, so that the road picks its own row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/RoadData.h"
#include "game/data/WuJingScenepathData.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/track/RoadPathManager.h"

using engine::Vec3;
using game::RoadData;
using game::RoadPathManager;

namespace {

// Builds table text from rows of cells; the header is the first row.
std::string Table(const std::vector<std::string>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are separated by a line break and the last one has none after it, so no empty row
        // is added at the end.
        if (i > 0) text += "\r\n";
        text += rows[i];
    }
    return text;
}

// A roughly oval loop of eight control points, lying on the ground.
const char* kOval = "0*0*0^20*0*10^40*0*40^40*0*80^20*0*110^0*0*120^-20*0*80^-20*0*30";

class RoadPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Rows 1 and 2 give usable loops. Row 3 repeats a single point and so has no length, row 4
        // has a second point with two numbers instead of three, and row 5 has no points at all.
        roadText_ = Table({"Id,Note,Type,Content", std::string("1,oval,,") + kOval,
                           "2,triangle,,0*0*0^50*0*0^25*0*40", "3,flat,,5*1*5^5*1*5^5*1*5",
                           "4,broken,,1*2*3^4*5", "5,empty,,"});
        RoadData::ResetInstance(std::make_unique<RoadData>(game::TableText{roadText_}));
    }
    void TearDown() override { RoadData::ResetInstance(); }

    // A road built from RoadData row `pathId`, configured before its first build.
    RoadPathManager* MakeRoad(int pathId) {
        engine::Node* n = world_.CreateNode("RoadPath");
        // The node stays inactive while the component is set up. Activating it starts the build,
        // so a pathId assigned later would miss that first build.
        n->SetActive(false);
        auto* road = n->AddComponent<RoadPathManager>();
        road->pathId = pathId;
        road->isShowDebugLine = false;
        n->SetActive(true);
        return road;
    }

    std::string roadText_;
    // Destroyed with the fixture, after TearDown has reset the table, so roads still alive at the
    // end of a test outlive the RoadData they were built from.
    engine::World world_;
};

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(RoadPathTest, SmoothedCountAndClosureFollowTheControlPoints) {
    struct Case {
        int pathId;
        size_t tablePoints;
    };
    for (Case c : {Case{1, 8}, Case{2, 3}}) {
        SCOPED_TRACE(c.pathId);
        RoadPathManager* road = MakeRoad(c.pathId);
        // The first control point is repeated at the end to close the loop. Eight table points
        // become 9 and give 100 * 9 + 1 = 901 smoothed points; three become 4 and give 401.
        ASSERT_EQ(road->origPointList.size(), c.tablePoints + 1);
        EXPECT_EQ(road->origPointList.front(), road->origPointList.back());
        EXPECT_EQ(road->origPointArray, road->origPointList);
        ASSERT_EQ(road->smoothPointList.size(), 100 * (c.tablePoints + 1) + 1);
        ASSERT_EQ(road->pointLenInPath.size(), road->smoothPointList.size());
        ExpectNear(road->smoothPointList.front(), road->smoothPointList.back());
        ExpectNear(road->smoothPointList.front(), road->origPointList.front());
        EXPECT_EQ(road->pointLenInPath.front(), 0.f);
        EXPECT_EQ(road->pointLenInPath.back(), road->pathLen);
        // Running lengths must rise strictly on these rows, so each segment has a length above
        // zero to interpolate over.
        for (size_t i = 1; i < road->pointLenInPath.size(); ++i)
            ASSERT_GT(road->pointLenInPath[i], road->pointLenInPath[i - 1]) << i;
        EXPECT_TRUE(road->IsReady());
    }
}

TEST_F(RoadPathTest, LoopClosesWithoutAKinkAtTheStart) {
    RoadPathManager* road = MakeRoad(1);
    const auto& p = road->smoothPointList;
    // The closed branch wraps the end controls, so the direction leaving the start matches the
    // direction arriving at the end.
    Vec3 out = glm::normalize(p[1] - p[0]);
    Vec3 in = glm::normalize(p[p.size() - 1] - p[p.size() - 2]);
    // A dot product above 0.999 allows a bend of about 2.6 degrees between the last segment and
    // the first.
    EXPECT_GT(glm::dot(out, in), 0.999f);
}

TEST_F(RoadPathTest, LengthsWrapRoundTheLoop) {
    RoadPathManager* road = MakeRoad(1);
    const float L = road->pathLen;
    ExpectNear(road->GetPointByLen(0.f, 0.f), road->GetPointByLen(L, 0.f));
    // Includes L itself, so that whole laps are tested: L + L must land where L does, at the
    // closing point.
    for (float x : {0.25f, 10.f, L * 0.5f, L - 1.f, L}) {
        for (float o : {0.f, 3.f, -4.5f}) {
            SCOPED_TRACE(::testing::Message() << "x=" << x << " o=" << o);
            ExpectNear(road->GetPointByLen(L + x, o), road->GetPointByLen(x, o), 2e-3f);
            // The tolerance doubles for the second lap because a larger float length keeps less of
            // its fraction once whole laps are taken off.
            ExpectNear(road->GetPointByLen(2.f * L + x, o), road->GetPointByLen(x, o), 4e-3f);
        }
    }
}

TEST_F(RoadPathTest, NegativeLengthGivesTheFirstPointWithTheFirstSegmentsOffset) {
    RoadPathManager* road = MakeRoad(1);
    const Vec3 p0 = road->smoothPointList[0];
    const Vec3 dir = road->smoothPointList[1] - p0;
    // Turns the first segment's direction a quarter in the ground plane, (x, z) to (-z, x), to get
    // the expected side without calling the code under test.
    const Vec3 side = glm::normalize(Vec3(-dir.z, 0.f, dir.x));
    // Negative lengths do not wrap backwards: even three laps below zero gives the first point.
    for (float len : {-0.001f, -5.f, -road->pathLen * 3.f}) {
        SCOPED_TRACE(len);
        EXPECT_EQ(road->GetPointByLen(len, 0.f), p0);
        ExpectNear(road->GetPointByLen(len, 2.f), p0 + side * 2.f, 1e-5f);
    }
}

TEST_F(RoadPathTest, PositiveOffsetLiesLeftOfTheDirectionOfTravel) {
    RoadPathManager* road = MakeRoad(1);
    struct Case {
        Vec3 dir;
        Vec3 expected;  // GetPointByLen(5, 2) on a 10-unit segment from the origin
    };
    for (Case c : {Case{{0, 0, 1}, {-2, 0, 5}}, Case{{1, 0, 0}, {5, 0, 2}}, Case{{0, 0, -1}, {2, 0, -5}},
                   Case{{-1, 0, 0}, {-5, 0, -2}}}) {
        SCOPED_TRACE(::testing::Message() << c.dir.x << "," << c.dir.z);
        // Two straight 10-unit segments, so length 5 is the middle of the first. For travel along
        // +z the side is (-1, 0, 0), and an offset of 2 gives (-2, 0, 5).
        road->smoothPointList = {Vec3(0.f), c.dir * 10.f, c.dir * 20.f};
        // Brings the running lengths in line with the points just assigned; without it the query
        // would still use the oval's lengths.
        road->CalPahtLen();
        ExpectNear(road->GetPointByLen(5.f, 2.f), c.expected, 1e-5f);
    }
}

TEST_F(RoadPathTest, PercentIsClampedAboveOnly) {
    RoadPathManager* road = MakeRoad(1);
    EXPECT_EQ(road->GetPointByPercent(1.7f), road->GetPointByPercent(1.f));
    ExpectNear(road->GetPointByPercent(0.5f), road->GetPointByLen(road->pathLen * 0.5f, 0.f), 1e-5f);
    // A percentage below 0 becomes a negative length, which gives the first point.
    EXPECT_EQ(road->GetPointByPercent(-0.2f), road->smoothPointList[0]);
}

TEST_F(RoadPathTest, HintedQueriesGiveExactlyTheBisectionResult) {
    RoadPathManager* road = MakeRoad(1);
    const float L = road->pathLen;
    std::vector<float> lens = {-3.f, 0.f, L, L + 0.5f, 3.f * L + 7.f, 1e9f};
    // Every breakpoint and its float neighbours, where the segment choice is most delicate.
    for (size_t i = 0; i < road->pointLenInPath.size(); i += 37) {
        float b = road->pointLenInPath[i];
        // The breakpoint is queried again after its upper neighbour, so the hinted search also has
        // to step back from the segment it has just moved into.
        lens.insert(lens.end(), {std::nextafter(b, -1e30f), b, std::nextafter(b, 1e30f), b});
    }
    // A fixed seed makes the 500 random lengths the same on each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 500; ++i) lens.push_back(engine::Random::Range(-10.f, 4.f * L));
    // Small forward steps over two laps imitate something moving along the road: the hint is
    // mostly right or one segment behind, and it must also survive the wrap at L.
    for (float len = 0.f; len < 2.f * L; len += 0.6f) lens.push_back(len);

    int hint = -12345;  // any int is a valid first hint
    // A separate hint for the combined look-up, so that neither hinted call profits from the
    // segment the other has just found.
    int pairHint = 98765;
    for (float len : lens) {
        for (float o : {0.f, 1.5f, -4.f}) {
            const Vec3 plain = road->GetPointByLen(len, o);
            const Vec3 hinted = road->GetPointByLen(len, o, hint);
            // Compared exactly, not within a tolerance: a hint may change how the segment is found
            // but not which one is chosen or how the point is computed.
            ASSERT_EQ(plain, hinted) << "len=" << len << " o=" << o;
            // The point and the centre line in one look-up: bit for bit the two plain answers.
            Vec3 center(-1.f);
            const Vec3 both = road->GetPointByLen(len, o, pairHint, center);
            ASSERT_EQ(both, plain) << "len=" << len << " o=" << o;
            ASSERT_EQ(center, road->GetPointByLen(len, 0.f)) << "len=" << len << " o=" << o;
        }
    }
}

TEST_F(RoadPathTest, RepeatedPointsNeverDivideByZero) {
    RoadPathManager* road = MakeRoad(1);
    // Coincident consecutive points at the start, in the middle and at the end.
    road->smoothPointList = {Vec3(0, 0, 0),  Vec3(0, 0, 0),  Vec3(0, 0, 10),
                             Vec3(0, 0, 10), Vec3(0, 0, 20), Vec3(0, 0, 20)};
    road->CalPahtLen();
    // The running lengths are 0, 0, 10, 10, 20, 20, so the lengths 0, 10 and 20 queried below each
    // fall on a segment of zero length.
    ASSERT_EQ(road->pathLen, 20.f);
    int hint = 0;
    for (float len : {-1.f, 0.f, 5.f, 10.f, 15.f, 20.f}) {
        SCOPED_TRACE(len);
        const Vec3 p = road->GetPointByLen(len, 2.f);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // The repeated points borrow the direction of their neighbours: still 2 units to the left.
        EXPECT_FLOAT_EQ(p.x, -2.f);
        // The path runs along z, so z equals the length asked for; -1 gives the start at 0.
        EXPECT_FLOAT_EQ(p.z, std::clamp(len, 0.f, 20.f));
        EXPECT_EQ(road->GetPointByLen(len, 2.f, hint), p);
    }
}

TEST_F(RoadPathTest, ZeroLengthPathGivesItsOnlyPointAndSaysSo) {
    // Capturing starts before the road is made because the message is logged during the build.
    engine::LogCapture log;
    RoadPathManager* road = MakeRoad(3);
    EXPECT_TRUE(log.Contains("has no length"));
    EXPECT_EQ(road->pathLen, 0.f);
    EXPECT_FALSE(road->IsReady());
    int hint = 3;
    // With no direction to turn, the offset of 2 is dropped and each length gives the bare point.
    for (float len : {-1.f, 0.f, 1.f, 1e6f}) {
        EXPECT_EQ(road->GetPointByLen(len, 2.f), Vec3(5, 1, 5));
        EXPECT_EQ(road->GetPointByLen(len, 2.f, hint), Vec3(5, 1, 5));
        Vec3 center(0.f);
        EXPECT_EQ(road->GetPointByLen(len, 2.f, hint, center), Vec3(5, 1, 5));
        EXPECT_EQ(center, Vec3(5, 1, 5));
    }
}

TEST_F(RoadPathTest, BadRowLeavesNoPathAndNoCrash) {
    // A malformed row, an empty row and an id that is not in the table end the same way: no
    // points, and a zero vector from the queries.
    for (int id : {4, 5, 99}) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        RoadPathManager* road = MakeRoad(id);
        EXPECT_TRUE(log.Contains("no path"));
        EXPECT_TRUE(road->smoothPointList.empty());
        EXPECT_FALSE(road->IsReady());
        EXPECT_EQ(road->GetPointByLen(10.f, 1.f), Vec3(0.f));
        EXPECT_EQ(road->GetPointByPercent(0.5f), Vec3(0.f));
    }
}

TEST_F(RoadPathTest, NonFiniteLengthsGiveTheStartAndAreLoggedOnce) {
    RoadPathManager* road = MakeRoad(1);
    engine::LogCapture log;
    // Four bad queries on one road leave a single log line, so a caller that repeats the mistake
    // each frame cannot flood the log.
    for (float len : {NAN, INFINITY, -INFINITY, NAN})
        EXPECT_EQ(road->GetPointByLen(len, 0.f), road->smoothPointList[0]);
    EXPECT_EQ(log.Count("non-finite length"), 1);
    // Very large but finite, so it is wrapped like other lengths and must still give finite
    // coordinates.
    const Vec3 far = road->GetPointByLen(3e9f, 1.f);
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.z));
}

// The path chosen from the player's mode: a drawn endless row, or the selected level's row.
class RoadChoiceTest : public RoadPathTest {
  protected:
    void SetUp() override {
        RoadPathTest::SetUp();
        // The PathId column points into the RoadData rows installed by the base fixture: 1 is the
        // oval, 2 the triangle. Row 3 reuses the oval but has its own scene and model names, so
        // drawing it would show.
        endlessText_ =
            Table({"Id,SceneName,PathModelName,PathId,InitTime,ReduceTime,MinTime",
                   "1,Desert,RoadA,1,60,5,30", "2,Snow,RoadB,2,60,5,30", "3,City,RoadC,1,60,5,30"});
        levelText_ =
            Table({"Id,Content,UseTime,CircleCount,GameLevelModel,OpponentList,SceneType,RoadModelName,"
                   "RoadPointID",
                   "1,,60,2,Rank,,Beach,RoadA,1", "2,,60,2,Rank,,Forest,RoadB,2"});
        game::WuJingScenepathData::ResetInstance(
            std::make_unique<game::WuJingScenepathData>(game::TableText{endlessText_}));
        game::GameLevelData::ResetInstance(
            std::make_unique<game::GameLevelData>(game::TableText{levelText_}));
        game::PlayerData::ResetInstance(
            std::make_unique<game::PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
    }
    void TearDown() override {
        game::WuJingScenepathData::ResetInstance();
        game::GameLevelData::ResetInstance();
        game::PlayerData::ResetInstance();
        RoadPathTest::TearDown();
    }
    RoadPathManager* MakePlayRoad() {
        engine::Node* n = world_.CreateNode("RoadPath");
        n->SetActive(false);
        auto* road = n->AddComponent<RoadPathManager>();
        // With isTest off the road picks its row from the player's mode instead of taking the
        // pathId set on it.
        road->isTest = false;
        road->isShowDebugLine = false;
        n->SetActive(true);
        return road;
    }
    std::string endlessText_, levelText_;
};

TEST_F(RoadChoiceTest, EndlessRunsNeverDrawTheLastRow) {
    game::PlayerData::Instance().SetGameMode(game::PlayerData::GameMode::WuJin);
    std::set<int> drawn;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        RoadPathManager* road = MakePlayRoad();
        drawn.insert(road->wujinPathId);
        // Rows 1 and 2 have a PathId equal to their own id, which is why the row number can be
        // compared with pathId. The oval gives 901 smoothed points and the triangle 401.
        const int row = road->wujinPathId;
        EXPECT_EQ(road->pathModelName, row == 1 ? "RoadA" : "RoadB");
        EXPECT_EQ(road->sceneName, row == 1 ? "Desert" : "Snow");
        EXPECT_EQ(road->pathId, row);
        EXPECT_EQ(road->smoothPointList.size(), row == 1 ? 901u : 401u);
        // Removes this road before the next seed, so that two roads are not alive at once.
        world_.DestroyImmediate(road->node());
    }
    // Over the 40 seeds both permitted rows must turn up, not merely the last one stay away.
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

TEST_F(RoadChoiceTest, LevelRacesUseTheSelectedLevelsRow) {
    game::PlayerData& profile = game::PlayerData::Instance();
    profile.SetGameMode(game::PlayerData::GameMode::Level);
    // Mode and level are set before the road is made, since the row is chosen when its node is
    // activated.
    profile.SetSelectedLevel(2);
    RoadPathManager* road = MakePlayRoad();
    EXPECT_EQ(road->curLevel, 2);
    EXPECT_EQ(road->pathId, 2);
    EXPECT_EQ(road->pathModelName, "RoadB");
    EXPECT_EQ(road->sceneName, "Forest");
    EXPECT_EQ(road->smoothPointList.size(), 401u);
    EXPECT_TRUE(road->IsReady());
}

TEST_F(RoadPathTest, InstanceFollowsTheLiveComponent) {
    RoadPathManager* road = MakeRoad(1);
    EXPECT_EQ(RoadPathManager::Instance, road);
    world_.DestroyImmediate(road->node());
    // The static pointer is cleared when the component dies, so callers get null and not a
    // dangling road.
    EXPECT_EQ(RoadPathManager::Instance, nullptr);
}

TEST_F(RoadPathTest, ModelsComeFromTheCatalogueAndGoWithTheRoad) {
    auto& prefabs = engine::PrefabRegistry::Instance();
    // The registry is a process-wide singleton keyed by path. The road looks up its model name
    // under Road/ and its scene name under Environment/.
    prefabs.Register("Road/TestRoad", [](engine::World& w) { return w.CreateNode("TestRoad"); });
    prefabs.Register("Environment/TestScene", [](engine::World& w) {
        engine::Node* n = w.CreateNode("TestScene");
        n->SetPosition({100.f, 0.f, 0.f});
        return n;
    });

    engine::Node* n = world_.CreateNode("RoadPath");
    // The offset of 50 tells the two placements apart: the road model moves with this node, while
    // the scene model stays at its own world position.
    n->SetPosition({0.f, 0.f, 50.f});
    n->SetActive(false);
    auto* road = n->AddComponent<RoadPathManager>();
    road->pathId = 1;
    road->pathModelName = "TestRoad";
    road->sceneName = "TestScene";
    n->SetActive(true);

    ASSERT_NE(road->roadModel, nullptr);
    ASSERT_NE(road->sceneModel, nullptr);
    EXPECT_EQ(road->roadModel->parent(), n);
    EXPECT_EQ(road->roadTrans, road->roadModel);
    EXPECT_EQ(road->roadModel->position(), Vec3(0.f, 0.f, 50.f));  // placed in the road's frame
    EXPECT_EQ(road->sceneModel->parent(), n);
    EXPECT_EQ(road->sceneModel->position(), Vec3(100.f, 0.f, 0.f));  // world placement kept

    // A refresh rebuilds in place instead of stacking a second road.
    road->isRefresh = true;
    world_.Step(1.f / 30.f);
    world_.Step(1.f / 30.f);
    EXPECT_FALSE(road->isRefresh);
    // One road and one scene; a refresh that left the old models in place would give four.
    EXPECT_EQ(n->childCount(), 2);

    road->DestoryResource();
    EXPECT_EQ(road->roadModel, nullptr);
    EXPECT_EQ(road->sceneModel, nullptr);
    // The pointers are null as soon as the call returns, while the children are counted after a
    // step.
    world_.Step(1.f / 30.f);
    EXPECT_EQ(n->childCount(), 0);

    engine::LogCapture log;
    road->LoadPathModel("NoSuchRoad");
    EXPECT_EQ(road->roadModel, nullptr);
    EXPECT_TRUE(log.Contains("Road/NoSuchRoad"));

    // The registry outlives the test, so the entries are taken out again to keep them from later
    // tests.
    prefabs.Unregister("Road/TestRoad");
    prefabs.Unregister("Environment/TestScene");
}

TEST_F(RoadPathTest, HorizontalAdjustCentresPointsBetweenTheRoadEdges) {
    RoadPathManager* road = MakeRoad(1);
    // A straight road along +z between walls at x = -3 and x = 7.
    road->smoothPointList = {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(1, 0, 20)};
    game::SurfaceRay walls = [](const Vec3& origin, const Vec3& dir) -> std::optional<Vec3> {
        std::optional<Vec3> nearest;
        float best = 1e30f;
        for (float wallX : {-3.f, 7.f}) {
            // A ray parallel to the walls never meets them, and the division below would be by
            // zero.
            if (dir.x == 0.f) continue;
            const float t = (wallX - origin.x) / dir.x;
            // Keeps the nearest wall ahead of the origin. From x = 0 with dir.x = 1, the wall at
            // -3 gives t = -3 and is rejected, and the wall at 7 gives t = 7.
            if (t > 0.f && t < best) {
                best = t;
                nearest = origin + dir * t;
            }
        }
        return nearest;
    };
    road->AdjustPointHorizontal(walls);
    // Halfway between the walls is (-3 + 7) / 2 = 2, and the position along the road stays at 10.
    EXPECT_NEAR(road->smoothPointList[1].x, 2.f, 1e-4f);
    EXPECT_NEAR(road->smoothPointList[1].z, 10.f, 1e-4f);

    engine::LogCapture log;
    // A probe that never hits a wall: the adjustment must cope with the empty result and logs two
    // errors for this list of three points.
    road->AdjustPointHorizontal([](const Vec3&, const Vec3&) { return std::optional<Vec3>(); });
    EXPECT_EQ(log.Count("Point check Error"), 2);
}

}  // namespace
