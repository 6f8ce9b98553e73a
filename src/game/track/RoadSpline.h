#pragma once
// RoadSpline: the uniform Catmull-Rom smoothing shared by the race's road path and the level
// authoring aid, so the line an author sees is the line the cars drive.

#include <vector>

#include "engine/Math.h"

namespace game {

class RoadSpline {
  public:
    // Samples drawn per control point.
    static constexpr int kSamplesPerPoint = 100;

    // The dense polyline through `points` in order: 100 × m + 1 samples (m = point count), both
    // ends included; a loop whose first and last points coincide is smoothed without a kink at the
    // join. Fewer than two points give an empty list.
    static std::vector<engine::Vec3> Smooth(const std::vector<engine::Vec3>& points);

    // The spline through `controls` (the points plus one extra control at each end) at t in [0, 1].
    static engine::Vec3 Evaluate(const std::vector<engine::Vec3>& controls, float t);

    // Cumulative distance along `points`: element 0 is 0, the last is the polyline's length.
    static std::vector<float> CumulativeLengths(const std::vector<engine::Vec3>& points);
};

}  // namespace game
