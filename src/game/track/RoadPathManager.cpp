/*
 * Builds the looped road of a race and tells where on it a given distance lies. Init picks a path,
 * closes and smooths its control points, measures the curve and then replaces the road and scenery
 * models; it runs from Awake and again from Update when isRefresh is set. The queries share
 * smoothPointList and pointLenInPath, where one index means the same point in both. Each query
 * wraps the distance, finds its segment by bisection or from the caller's hint, interpolates along
 * it and adds the sideways offset last.
 */
#include "game/track/RoadPathManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/data/GameLevelData.h"
#include "game/data/RoadData.h"
#include "game/data/WuJingScenepathData.h"
#include "game/profile/PlayerData.h"
#include "game/track/RoadSpline.h"

namespace game {

using engine::Log;
using engine::Vec3;

namespace {

// Beyond this many laps the wrap uses one fmod instead of a subtraction per lap; both land in
// (0, pathLen], and a car never gets near this many laps in a race.
constexpr float kMaxLoopLaps = 64.f;
// Segments walked from the caller's hint before falling back to the bisection.
constexpr int kHintWalk = 4;
// How far to each side the authoring rays start (units).
constexpr float kSideRayDistance = 60.f;

}  // namespace

void RoadPathManager::Awake() {
    Instance = this;
    Init();
}

void RoadPathManager::OnEnable() {
    // A manager that is switched on again takes Instance over from whichever one held it.
    Instance = this;
}

void RoadPathManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RoadPathManager::Update() {
    if (isRefresh) {
        Instance = this;
        // Cleared before Init, so one request gives one rebuild and a request raised during Init
        // is kept for the next Update.
        isRefresh = false;
        Init();
        Log::Info("refresh road path");
    }
}

void RoadPathManager::Init() {
    if (!isTest) ChoosePath();
    if (LoadControlPoints()) {
        smoothPointList = RoadSpline::Smooth(origPointList);
    } else {
        // The old curve must not outlive a failed load. With an empty list PointCount is 0, and
        // the queries return the origin.
        smoothPointList.clear();
    }
    // CheckPath reads the lengths and the total that CalPahtLen fills in, so the order of these
    // two calls matters.
    CalPahtLen();
    CheckPath();
    // A rebuild replaces the models instead of stacking a second road.
    DestoryResource();
    // A test set-up may leave the names empty to run on geometry alone.
    if (!isTest || !pathModelName.empty()) LoadPathModel(pathModelName);
    if (!isTest || !sceneName.empty()) LoadSceneModel(sceneName);
}

void RoadPathManager::ChoosePath() {
    PlayerData& profile = PlayerData::Instance();
    if (profile.IsWuJinGameMode()) {
        const WuJingScenepathData& paths = WuJingScenepathData::Instance();
        // Ids 1 … rowCount − 1: the last row of the table is never drawn.
        wujinPathId = engine::Random::Range(1, paths.GetDataRow());
        // One drawn id serves all three lookups, which keeps the model, the control points and the
        // scenery from the same row.
        pathModelName = paths.GetPathModelName(wujinPathId);
        pathId = paths.GetPathID(wujinPathId);
        sceneName = paths.GetSceneName(wujinPathId);
    } else {
        const GameLevelData& levels = GameLevelData::Instance();
        curLevel = profile.GetSelectedLevel();
        pathModelName = levels.GetRoadModelName(curLevel);
        pathId = levels.GetRoadPointIDValue(curLevel);
        sceneName = levels.GetSceneType(curLevel);
    }
}

bool RoadPathManager::LoadControlPoints() {
    origPointList.clear();
    origPointArray.clear();
    origPointList = RoadData::Instance().GetPointList(pathId);
    if (origPointList.empty()) {
        Log::Error("road path " + std::to_string(pathId) + " has no usable control points");
        return false;
    }
    // Repeating the first point closes the loop: A, B, C becomes A, B, C, A, so the stretch back
    // to the start belongs to the road as well.
    origPointList.push_back(origPointList.front());
    origPointArray = origPointList;
    return true;
}

void RoadPathManager::CalPahtLen() {
    if (smoothPointList.size() < 2) {
        Log::Error("no path");
        return;
    }
    // The list is cumulative: with entries 0, 3 and 7 the second segment is 4 units long and
    // pathLen is 7.
    pointLenInPath = RoadSpline::CumulativeLengths(smoothPointList);
    pathLen = pointLenInPath.back();
}

void RoadPathManager::CheckPath() const {
    if (smoothPointList.size() < 2) return;  // already reported as "no path"
    // Written as a negated comparison so that a NaN length is reported too.
    if (!(pathLen > 0.f)) {
        Log::Error("road path " + std::to_string(pathId) +
                   " has no length: every car would stand on one spot");
        return;
    }
    int flat = 0;
    for (size_t i = 1; i < pointLenInPath.size(); ++i) {
        // Equal neighbours mean a segment without length. That is worth just a warning, because
        // PointOnSegment and SideOfSegment both cope with such segments.
        if (pointLenInPath[i] <= pointLenInPath[i - 1]) ++flat;
    }
    if (flat > 0) {
        Log::Warning("road path " + std::to_string(pathId) + " has " + std::to_string(flat) +
                     " zero-length segment(s); repeated control points in RoadData?");
    }
}

int RoadPathManager::PointCount() const {
    // The smaller size counts because a failed load empties the points but leaves the old lengths,
    // and no index may run past either list.
    return static_cast<int>(std::min(smoothPointList.size(), pointLenInPath.size()));
}

// With pathLen 100, a length of 250 becomes 50 and 200 becomes 100. Negative lengths pass
// unchanged, and PointOnSegment later clamps them to the first point. Callers must check that
// pathLen is above 0 first, since fmod by zero gives NaN.
float RoadPathManager::WrapLength(float len) const {
    if (!std::isfinite(len)) {
        if (!warnedNonFinite_) {
            warnedNonFinite_ = true;
            Log::Error("road path asked for a position at a non-finite length; using the start");
        }
        return 0.f;
    }
    if (len > pathLen) {
        if (len <= pathLen * kMaxLoopLaps) {
            while (len > pathLen) len -= pathLen;
        } else {
            len = std::fmod(len, pathLen);
            // fmod returns 0 for an exact multiple, where repeated subtraction would stop at
            // pathLen, so 0 is raised to the end of the road to match.
            if (len <= 0.f) len = pathLen;
        }
    }
    return len;
}

// Needs at least two points. With lengths 0, 3, 7, 10 and len 5, mid 1 moves lo to 1, mid 2 moves
// hi to 2, and segment 1 is returned. A length exactly on an inner point, such as 3, goes to the
// segment that starts there.
int RoadPathManager::Bisect(float len) const {
    const float* lengths = pointLenInPath.data();
    int lo = 0;
    int hi = PointCount() - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (len < lengths[mid]) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return lo;
}

bool RoadPathManager::SegmentHolds(int h, float len) const {
    // The bisection keeps L[lo] <= len < L[hi] except where it never moved an end, so it picks
    // the unique segment with that property, or the first or last segment at the ends.
    const int last = PointCount() - 2;
    const float* lengths = pointLenInPath.data();
    // The range of h is tested first, so callers may ask about any index without reading outside
    // the array. This test must keep agreeing with Bisect, or a hinted query could choose another
    // segment than an unhinted one.
    return h >= 0 && h <= last && (h == 0 || lengths[h] <= len) && (h == last || len < lengths[h + 1]);
}

Vec3 RoadPathManager::SideOfSegment(int i) const {
    const int last = PointCount() - 2;
    auto sideOf = [this](int k, Vec3& out) {
        const Vec3 dir =
            smoothPointList[static_cast<size_t>(k) + 1] - smoothPointList[static_cast<size_t>(k)];
        // cross(dir, up) with up = (0, 1, 0)
        const Vec3 side(-dir.z, 0.f, dir.x);
        // Height is left out, so a slope does not shorten the offset. A direction of (3, y, 4)
        // gives side (-4, 0, 3), sq 25 and the unit vector (-0.8, 0, 0.6).
        const float sq = side.x * side.x + side.z * side.z;
        if (!(sq > 1e-20f)) return false;
        out = side / std::sqrt(sq);
        return true;
    };
    Vec3 side(0.f);
    if (sideOf(i, side)) return side;
    // A segment without a horizontal direction (repeated or vertical points): the road runs on
    // as its neighbours do.
    for (int k = i - 1; k >= 0; --k)
        if (sideOf(k, side)) return side;
    for (int k = i + 1; k <= last; ++k)
        if (sideOf(k, side)) return side;
    // Reached when no segment has a horizontal direction; the offset then has no effect.
    return Vec3(0.f);
}

Vec3 RoadPathManager::PointOnSegment(int i, float len, float offset) const {
    const Vec3& a = smoothPointList[static_cast<size_t>(i)];
    const Vec3& b = smoothPointList[static_cast<size_t>(i) + 1];
    const float from = pointLenInPath[static_cast<size_t>(i)];
    const float segLen = pointLenInPath[static_cast<size_t>(i) + 1] - from;
    // Between lengths 3 and 7, a len of 5 gives t = 0.5. A segment without length uses its first
    // point, which avoids a division by zero.
    const float t = segLen > 0.f ? (len - from) / segLen : 0.f;
    Vec3 base = a + (b - a) * std::clamp(t, 0.f, 1.f);
    if (offset != 0.f) base += SideOfSegment(i) * offset;
    return base;
}

Vec3 RoadPathManager::GetPointByLen(float len, float offset) const {
    const int n = PointCount();
    if (n < 2 || !(pathLen > 0.f)) return smoothPointList.empty() ? Vec3(0.f) : smoothPointList.front();
    len = WrapLength(len);
    return PointOnSegment(Bisect(len), len, offset);
}

// The caller keeps segmentHint between calls, and it may start with any value. It is not touched
// when the path is unusable.
Vec3 RoadPathManager::GetPointByLen(float len, float offset, int& segmentHint) const {
    const int n = PointCount();
    if (n < 2 || !(pathLen > 0.f)) return smoothPointList.empty() ? Vec3(0.f) : smoothPointList.front();
    len = WrapLength(len);
    return PointOnSegment(HintedSegment(len, segmentHint), len, offset);
}

Vec3 RoadPathManager::GetPointByLen(float len, float offset, int& segmentHint, Vec3& center) const {
    const int n = PointCount();
    if (n < 2 || !(pathLen > 0.f)) {
        center = smoothPointList.empty() ? Vec3(0.f) : smoothPointList.front();
        return center;
    }
    len = WrapLength(len);
    const int h = HintedSegment(len, segmentHint);
    // One segment lookup serves both results, and `center` is filled on the early return as well.
    center = PointOnSegment(h, len, 0.f);
    // What PointOnSegment does with the offset, from the same centre point.
    return offset != 0.f ? center + SideOfSegment(h) * offset : center;
}

int RoadPathManager::HintedSegment(float len, int& segmentHint) const {
    const int n = PointCount();
    int h = segmentHint;
    if (!SegmentHolds(h, len)) {
        bool found = false;
        // A hint outside the road goes straight to the bisection. From segment 10 the walk tries
        // 11, 9, 12, 8 and so on to 14 and 6; a longer jump, such as from the road's end back to
        // its start, is normally left to Bisect.
        if (h >= 0 && h <= n - 2) {
            for (int k = 1; k <= kHintWalk && !found; ++k) {
                if (SegmentHolds(h + k, len)) {
                    h += k;
                    found = true;
                } else if (SegmentHolds(h - k, len)) {
                    h -= k;
                    found = true;
                }
            }
        }
        if (!found) h = Bisect(len);
        segmentHint = h;
    }
    return h;
}

Vec3 RoadPathManager::GetPointByPercent(float percent) const {
    // Only the top is capped here: 1.2 gives the end of the road.
    return GetPointByLen(std::min(percent, 1.f) * pathLen, 0.f);
}

void RoadPathManager::LoadPathModel(const std::string& modelName) {
    engine::World* w = world();
    if (!w) return;
    const std::string asset = "Road/" + modelName;
    engine::Node* model = engine::PrefabRegistry::Instance().Build(asset, *w);
    if (!model) {
        Log::Error("road model \"" + asset + "\" could not be loaded");
        return;
    }
    model->SetParent(node(), false);
    // Set only on success. After a failed load the pointers stay null from DestoryResource, and
    // position queries still work because they need just the curve.
    roadModel = model;
    roadTrans = model;
}

void RoadPathManager::LoadSceneModel(const std::string& sceneModelName) {
    engine::World* w = world();
    if (!w) return;
    const std::string asset = "Environment/" + sceneModelName;
    engine::Node* model = engine::PrefabRegistry::Instance().Build(asset, *w);
    if (!model) {
        Log::Error("scenery model \"" + asset + "\" could not be loaded");
        return;
    }
    model->SetParent(node(), true);
    sceneModel = model;
}

void RoadPathManager::DestoryResource() {
    engine::World* w = world();
    if (roadModel && w) w->Destroy(roadModel);
    if (sceneModel && w) w->Destroy(sceneModel);
    roadModel = nullptr;
    // The same node as roadModel, so it is forgotten here but not destroyed a second time.
    roadTrans = nullptr;
    sceneModel = nullptr;
}

void RoadPathManager::AdjustPointHorizontal() {
    if (engine::World* w = world()) AdjustPointHorizontal(PhysicsSurfaceRay(*w));
}

void RoadPathManager::AdjustPointHorizontal(const SurfaceRay& ray) {
    if (!ray) return;
    for (size_t i = 0; i + 1 < smoothPointList.size(); ++i) {
        const Vec3 target = smoothPointList[i + 1];
        // smoothPointList[i] was already adjusted in the previous round, so the side direction
        // follows the corrected road. The points must therefore be handled in order.
        const Vec3 side =
            engine::math::Normalized(engine::math::Cross(target - smoothPointList[i], engine::kUp));
        const Vec3 left = target + side * kSideRayDistance;
        const Vec3 right = target - side * kSideRayDistance;
        // Each ray starts 60 units out and points back at the target, so the two meet the road's
        // surroundings from opposite sides.
        const auto hitA = ray(left, engine::math::Normalized(target - left));
        const auto hitB = ray(right, engine::math::Normalized(target - right));
        if (hitA && hitB) {
            // The point moves to the middle of the two hits: x = -4 and x = 6 give x = 1. If
            // either ray misses, the point stays where it was.
            smoothPointList[i + 1] = (*hitA + *hitB) * 0.5f;
        } else {
            Log::Warning("Point check Error");
        }
    }
}

}  // namespace game
