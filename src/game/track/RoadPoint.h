#pragma once
// RoadPoint: the level builder's marker set. Its children are markers placed along a road; it
// smooths them the way the race will, snaps them onto the road surface, re-spaces them evenly and
// writes them out as a RoadData Content cell. It takes no part in a race.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/track/SurfaceRay.h"

namespace engine {
class Node;
}

namespace game {

class RoadPoint : public engine::Component {
  public:
    // Display colour of the markers (RGBA).
    engine::Vec4 pointColor{1.f, 1.f, 0.f, 1.f};
    // Close the marker loop by repeating the first marker.
    bool isLoop = true;
    // Show the smoothed line.
    bool isShowLine = true;
    // The child markers in order, plus the first again when isLoop.
    std::vector<engine::Node*> pointTranList;
    // The smoothed line through the markers.
    std::vector<engine::Vec3> smoothPath;
    // The road model the markers are snapped to.
    engine::Node* roadModel = nullptr;
    // Spacing of generated markers (units).
    float sampleDis = 10.0f;

    // Collects the child markers into pointTranList.
    void GetPointList();
    // Smooths the markers into smoothPath.
    void UpdateSmoothPath();
    // Drops each marker onto the nearer surface straight above or below it.
    void AdjustPointVetical(const SurfaceRay& ray);
    // The same against the colliders of the aid's world.
    void AdjustPointVetical();
    // Centres each marker between the road's edges found by two side rays.
    void AdjustPointHorizontal(const SurfaceRay& ray);
    // The same against the colliders of the aid's world.
    void AdjustPointHorizontal();
    // Replaces the markers by new ones every sampleDis units along smoothPath.
    void GetSamplePoint();

    // Adds a marker at `position` (world space) after the existing ones.
    engine::Node* AddMarker(const engine::Vec3& position);
    // The markers' positions in order, without the repeated closing marker; with isLoop a last
    // marker within half sampleDis of the first is dropped, since the race closes the loop itself.
    std::vector<engine::Vec3> ControlPoints() const;
    // The markers as a RoadData Content cell ("x*y*z^x*y*z…", `decimals` places at most).
    std::string GetContent(int decimals = 3) const;
    // Writes points as a Content cell.
    static std::string FormatContent(const std::vector<engine::Vec3>& points, int decimals = 3);

  private:
    // Moves marker `index` of pointTranList to `position`.
    void MoveMarker(size_t index, const engine::Vec3& position);
};

}  // namespace game
