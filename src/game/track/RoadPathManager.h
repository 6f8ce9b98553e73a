#pragma once
// RoadPathManager: the race's road, a closed centre line smoothed from the level's control points.
// Everything on the road is placed through it by distance along the path and lateral offset
// (positive offsets lie left of the direction of travel).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/track/SurfaceRay.h"

namespace engine {
class Node;
}

namespace game {

class RoadPathManager : public engine::Component {
  public:
    // The road path of the running race; null when no race scene is up.
    static inline RoadPathManager* Instance = nullptr;

    // Take pathModelName, sceneName and pathId as configured instead of from the player's choice.
    bool isTest = true;
    // Level being raced (level mode only).
    int curLevel = 0;
    // Control points with the first one appended again at the end.
    std::vector<engine::Vec3> origPointList;
    // Copy of origPointList.
    std::vector<engine::Vec3> origPointArray;
    // The dense smoothed polyline; first and last points coincide.
    std::vector<engine::Vec3> smoothPointList;
    // Cumulative length at each point of smoothPointList (units); element 0 is 0.
    std::vector<float> pointLenInPath;
    // Total length of the smoothed polyline (units).
    float pathLen = 0.f;
    // Scenery model name, loaded from "Environment/" + name.
    std::string sceneName;
    // Road model name, loaded from "Road/" + name.
    std::string pathModelName;
    // Row id in RoadData.
    int pathId = 0;
    // Row id in WuJingScenepathData drawn for an endless run.
    int wujinPathId = 1;
    // Draw the smoothed path as debug lines (every other segment).
    bool isShowDebugLine = true;
    // Rebuild the path on the next frame.
    bool isRefresh = false;
    // The road model instance and its placement node.
    engine::Node* roadModel = nullptr;
    engine::Node* roadTrans = nullptr;
    // The scenery model instance.
    engine::Node* sceneModel = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the path from the chosen RoadData row and loads the road and scenery models.
    void Init();
    // Recomputes pointLenInPath and pathLen from smoothPointList.
    void CalPahtLen();

    // The position `len` units along the path, moved `offset` units sideways (left positive).
    // Lengths past pathLen wrap round; negative lengths give the start of the path.
    engine::Vec3 GetPointByLen(float len, float offset) const;
    // Same result; `segmentHint` remembers the caller's last segment so that queries moving
    // steadily along the path skip the search. Any int works as a first hint.
    engine::Vec3 GetPointByLen(float len, float offset, int& segmentHint) const;
    // Same result, and the centre-line point at that length (what an offset of 0 gives) in
    // `center`, for one look-up instead of two.
    engine::Vec3 GetPointByLen(float len, float offset, int& segmentHint, engine::Vec3& center) const;
    // The centre-line position at min(percent, 1) × pathLen.
    engine::Vec3 GetPointByPercent(float percent) const;

    // Instantiates the road model "Road/" + modelName under this node.
    void LoadPathModel(const std::string& modelName);
    // Instantiates the scenery model "Environment/" + sceneModelName under this node, keeping
    // its world placement.
    void LoadSceneModel(const std::string& sceneModelName);
    // Destroys the road and scenery models (race scene teardown).
    void DestoryResource();

    // Authoring: centres each smoothed point between the road's edges found by two side rays
    // (lengths are not recomputed).
    void AdjustPointHorizontal(const SurfaceRay& ray);
    // The same against the colliders of the road's world.
    void AdjustPointHorizontal();

    // True once the path has at least two points and a positive length: cars can be placed.
    bool IsReady() const { return smoothPointList.size() >= 2 && pathLen > 0.f; }

  private:
    // Picks pathModelName, pathId and sceneName from the player's mode and level.
    void ChoosePath();
    // Reads the control points of pathId and closes the loop; false on bad data.
    bool LoadControlPoints();
    // Logs the geometry faults the race cannot drive on.
    void CheckPath() const;
    // Brings `len` into [0, pathLen] the way the race expects (laps wrap, negatives stay).
    float WrapLength(float len) const;
    // The segment [i, i + 1] that holds an already wrapped length, by bisection.
    int Bisect(float len) const;
    // True when segment h is the one Bisect would pick for `len`.
    bool SegmentHolds(int h, float len) const;
    // Shared tail of both GetPointByLen forms once the segment is known.
    engine::Vec3 PointOnSegment(int i, float len, float offset) const;
    // The segment holding the wrapped length `len`, starting from the caller's hint (updated).
    int HintedSegment(float len, int& segmentHint) const;
    // Unit vector to the left of segment i, borrowed from a neighbour when i has no direction.
    engine::Vec3 SideOfSegment(int i) const;
    // Number of points both lists have.
    int PointCount() const;

    mutable bool warnedNonFinite_ = false;
};

}  // namespace game
