#pragma once
// RoadCourse: the race's road as the looks need it: the smoothed centre line sampled at even
// steps, each sample with the sideways direction the cars use for their lateral offset, and
// quick look-ups of the road near a point (scenery keeps off the road, the ground follows it).

#include <vector>

#include "engine/Math.h"
#include "engine/OrientedBox.h"

namespace game {
class RoadPathManager;
}

namespace game::looks {

class RoadCourse {
  public:
    // One step along the road.
    struct Sample {
        engine::Vec3 position{0.f};
        // Unit vector to the left of the direction of travel, level (positive offsets lie there).
        engine::Vec3 left{-1.f, 0.f, 0.f};
        // Distance along the road from the start line.
        float length = 0.f;
    };
    // The nearest centre-line point to a place on the map.
    struct Nearest {
        // Horizontal distance to it; a large number for an empty course.
        float distance = 1e9f;
        // Its height.
        float height = 0.f;
        // Its distance along the road.
        float length = 0.f;
    };

    RoadCourse() = default;
    // Samples the race's road about every `spacing` units, the start line first.
    static RoadCourse FromRoad(const RoadPathManager& road, float spacing);
    // Samples a closed loop through `points` (the first point is not repeated at the end). A
    // loop with a point that is no number, or of no length, gives an empty course.
    static RoadCourse FromLoop(const std::vector<engine::Vec3>& points, float spacing);

    bool empty() const { return samples_.size() < 3; }
    // The samples of one lap; the lap closes from the last sample back to the first.
    const std::vector<Sample>& samples() const { return samples_; }
    // Length of one lap.
    float length() const { return length_; }
    // Bounds of the centre line.
    const engine::Aabb& bounds() const { return bounds_; }
    // Mean, lowest and highest height of the centre line.
    float meanHeight() const { return meanHeight_; }
    float minHeight() const { return minHeight_; }
    float maxHeight() const { return maxHeight_; }
    // Turn rate at sample i: radians per unit driven, positive to the right.
    float Curvature(int i) const;

    // The nearest centre-line point to (x, z), measured on the segments between samples.
    Nearest NearestTo(float x, float z) const;
    // NearestTo(x, z).distance, found sooner: cells that cannot hold a nearer segment are passed
    // over.
    float DistanceTo(float x, float z) const;
    // Calls `f(sample)` for every sample within `radius` of (x, z) horizontally.
    template <typename F>
    void ForEachWithin(float x, float z, float radius, F&& f) const {
        const float r2 = radius * radius;
        VisitCells(x, z, radius, [&](int i) {
            const Sample& s = samples_[static_cast<size_t>(i)];
            const float dx = s.position.x - x, dz = s.position.z - z;
            if (dx * dx + dz * dz <= r2) f(s);
        });
    }

  private:
    // Fills the bounds, heights and the look-up grid from the samples.
    void Index();
    // Calls `f(index)` for the samples in the grid cells that a circle round (x, z) touches.
    template <typename F>
    void VisitCells(float x, float z, float radius, F&& f) const {
        if (cells_.empty()) return;
        const int x0 = CellX(x - radius), x1 = CellX(x + radius);
        const int z0 = CellZ(z - radius), z1 = CellZ(z + radius);
        for (int cz = z0; cz <= z1; ++cz)
            for (int cx = x0; cx <= x1; ++cx)
                for (int i : cells_[static_cast<size_t>(cz * columns_ + cx)]) f(i);
    }
    int CellX(float x) const;
    int CellZ(float z) const;

    std::vector<Sample> samples_;
    float length_ = 0.f;
    engine::Aabb bounds_;
    float meanHeight_ = 0.f;
    float minHeight_ = 0.f;
    float maxHeight_ = 0.f;
    float cellSize_ = 40.f;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<int>> cells_;
    // Per cell, the level bounds (x, z) of the segments its samples stand for.
    struct CellBounds {
        float minX, minZ, maxX, maxZ;
    };
    std::vector<CellBounds> cellBounds_;
};

}  // namespace game::looks
