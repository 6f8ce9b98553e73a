#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/RoadData.h"
#include "game/track/RoadPoint.h"
#include "game/track/RoadSpline.h"

using engine::Vec3;
using game::RoadPoint;

namespace {

class RoadPointTest : public ::testing::Test {
  protected:
    RoadPoint* MakeAid(const std::vector<Vec3>& markers, bool isLoop = true) {
        engine::Node* n = world_.CreateNode("RoadPoint");
        auto* aid = n->AddComponent<RoadPoint>();
        aid->isLoop = isLoop;
        for (const Vec3& p : markers) aid->AddMarker(p);
        aid->GetPointList();
        aid->UpdateSmoothPath();
        return aid;
    }
    engine::World world_;
};

// A 100 × 100 square on the ground.
const std::vector<Vec3> kSquare = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};

TEST_F(RoadPointTest, LoopRepeatsTheFirstMarkerAndSmoothsLikeTheRace) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        RoadPoint* aid = MakeAid(kSquare, loop);
        ASSERT_EQ(aid->pointTranList.size(), loop ? 5u : 4u);
        if (loop) {
            EXPECT_EQ(aid->pointTranList.back(), aid->pointTranList.front());
        }
        std::vector<Vec3> positions;
        for (auto* m : aid->pointTranList) positions.push_back(m->position());
        EXPECT_EQ(aid->smoothPath, game::RoadSpline::Smooth(positions));
        EXPECT_EQ(aid->smoothPath.size(), 100 * positions.size() + 1);
    }
}

TEST_F(RoadPointTest, SamplingSpacesMarkersAlongTheSmoothedLine) {
    RoadPoint* aid = MakeAid(kSquare);
    aid->sampleDis = 10.f;
    const std::vector<Vec3> smooth = aid->smoothPath;
    const std::vector<float> lengths = game::RoadSpline::CumulativeLengths(smooth);
    aid->GetSamplePoint();

    engine::Node* self = aid->node();
    const int markers = self->childCount();
    // One marker at the start and one each time the distance passes a multiple of 10.
    EXPECT_EQ(markers, 1 + static_cast<int>(lengths.back() / 10.f));
    EXPECT_EQ(self->GetChild(0)->name(), "Point0");
    EXPECT_EQ(self->GetChild(0)->position(), smooth[0]);
    for (int k = 1; k < markers; ++k) {
        const std::string& name = self->GetChild(k)->name();
        const size_t index = std::stoul(name.substr(5));
        ASSERT_EQ(name.rfind("Point", 0), 0u);
        EXPECT_EQ(self->GetChild(k)->position(), smooth[index]);
        // The first sample past k × 10 units.
        EXPECT_GT(lengths[index], 10.f * k);
        EXPECT_LE(lengths[index - 1], 10.f * k);
    }
    EXPECT_EQ(aid->pointTranList.size(), static_cast<size_t>(markers) + 1);
}

TEST_F(RoadPointTest, ContentCellReadsBackThroughTheRoadTable) {
    RoadPoint* aid =
        MakeAid({{0.f, 0.f, 0.f}, {12.5f, 0.f, -40.f}, {20.1234f, 0.3f, -38.f}, {-0.0001f, 1.f, 5.f}});
    EXPECT_EQ(aid->GetContent(), "0*0*0^12.5*0*-40^20.123*0.3*-38^0*1*5");
    EXPECT_EQ(aid->GetContent(1), "0*0*0^12.5*0*-40^20.1*0.3*-38^0*1*5");

    std::vector<Vec3> points;
    std::string error;
    ASSERT_TRUE(game::RoadData::ParsePoints(aid->GetContent(6), points, error)) << error;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[2].x, 20.1234f, 1e-5f);
}

TEST_F(RoadPointTest, ClosingMarkerOnTheStartIsLeftToTheRace) {
    // Sampling a loop can end with a marker on (or just short of) the first one; the race closes
    // the loop itself, so the cell must not repeat it.
    RoadPoint* aid = MakeAid({{0, 0, 0}, {50, 0, 0}, {50, 0, 50}, {2, 0, 0.5f}});
    aid->sampleDis = 10.f;
    EXPECT_EQ(aid->ControlPoints().size(), 3u);
    aid->isLoop = false;
    EXPECT_EQ(aid->ControlPoints().size(), 4u);
}

TEST_F(RoadPointTest, NonFinitePositionsWriteNoCell) {
    engine::LogCapture log;
    EXPECT_EQ(RoadPoint::FormatContent({{0, 0, 0}, {NAN, 0, 0}}), "");
    EXPECT_TRUE(log.Contains("not a finite position"));
}

TEST_F(RoadPointTest, VerticalAdjustDropsMarkersOntoTheNearerSurface) {
    // Ground at y = 0 everywhere and a bridge deck at y = 8 over x < 50.
    game::SurfaceRay surfaces = [](const Vec3& o, const Vec3& d) -> std::optional<Vec3> {
        std::optional<Vec3> best;
        for (float y : {0.f, 8.f}) {
            if (y == 8.f && o.x >= 50.f) continue;
            const float t = (y - o.y) / d.y;
            if (t >= 0.f && (!best || t < glm::distance(o, *best))) best = o + d * t;
        }
        return best;
    };
    struct Case {
        Vec3 marker;
        float expectedY;
    };
    const std::vector<Case> cases = {
        {{10, 5, 0}, 8.f},   // deck 3 above, ground 5 below: the deck is nearer
        {{20, 3, 0}, 0.f},   // ground 3 below, deck 5 above
        {{30, 4, 0}, 8.f},   // equal: the upward hit wins
        {{60, 7, 0}, 0.f},   // no deck here, only the ground below
        {{70, -2, 0}, 0.f},  // under the ground: only the upward hit
    };
    std::vector<Vec3> markers;
    for (const Case& c : cases) markers.push_back(c.marker);
    RoadPoint* aid = MakeAid(markers, false);
    aid->AdjustPointVetical(surfaces);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(aid->pointTranList[i]->position().y, cases[i].expectedY);
        EXPECT_FLOAT_EQ(aid->pointTranList[i]->position().x, cases[i].marker.x);
    }
    EXPECT_EQ(aid->smoothPath.front(), aid->pointTranList.front()->position());

    // Nothing below or above: the marker stays where it was.
    RoadPoint* lost = MakeAid({{0, 5, 0}, {10, 5, 0}}, false);
    lost->AdjustPointVetical([](const Vec3&, const Vec3&) { return std::optional<Vec3>(); });
    EXPECT_EQ(lost->pointTranList[0]->position(), Vec3(0, 5, 0));
}

TEST_F(RoadPointTest, VerticalAdjustSnapsToTheWorldsColliders) {
    // A road deck one unit thick, its top at y = 1.
    engine::Node* deck = world_.CreateNode("Deck");
    auto* box = deck->AddComponent<engine::Collider>();
    box->center = Vec3(0.f, 0.5f, 0.f);
    box->size = Vec3(200.f, 1.f, 200.f);
    RoadPoint* aid = MakeAid({{10, 6, 10}, {20, -3, 10}, {300, 6, 10}}, false);
    aid->AdjustPointVetical();
    EXPECT_NEAR(aid->pointTranList[0]->position().y, 1.f, 1e-4f);
    EXPECT_NEAR(aid->pointTranList[1]->position().y, 0.f, 1e-4f);
    EXPECT_EQ(aid->pointTranList[2]->position().y, 6.f);  // off the deck: nothing to snap to
}

TEST_F(RoadPointTest, HorizontalAdjustCentresMarkersOnTheRoad) {
    // A road along +z between kerbs at x = 4 and x = 10.
    game::SurfaceRay kerbs = [](const Vec3& o, const Vec3& d) -> std::optional<Vec3> {
        std::optional<Vec3> best;
        for (float x : {4.f, 10.f}) {
            const float t = (x - o.x) / d.x;
            if (t >= 0.f && (!best || t < glm::distance(o, *best))) best = o + d * t;
        }
        return best;
    };
    RoadPoint* aid = MakeAid({{5, 0, 0}, {9, 0, 20}, {6, 0, 40}}, false);
    aid->AdjustPointHorizontal(kerbs);
    // The first marker has no predecessor and stays; the others move to the middle, x = 7.
    EXPECT_FLOAT_EQ(aid->pointTranList[0]->position().x, 5.f);
    EXPECT_NEAR(aid->pointTranList[1]->position().x, 7.f, 0.2f);
    EXPECT_NEAR(aid->pointTranList[2]->position().x, 7.f, 0.2f);

    engine::LogCapture log;
    aid->AdjustPointHorizontal([](const Vec3&, const Vec3&) { return std::optional<Vec3>(); });
    EXPECT_EQ(log.Count("Point check Error"), 2);
}

}  // namespace
