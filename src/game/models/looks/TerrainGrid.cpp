/*
 * Turns a road course and a terrain shape into a square grid of ground heights, then hands that
 * ground out as triangles or as single heights. The noise and the road are sampled once, in the
 * constructor, which stores a height and a road distance per grid point. The methods read those
 * two arrays afterwards, so Height matches the triangles of AddCells as long as both split a cell
 * along the same diagonal.
 */
#include "game/models/looks/TerrainGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Mesh.h"
#include "game/models/looks/LookRandom.h"
#include "game/models/looks/RoadCourse.h"

namespace game::looks {

using engine::Vec2;
using engine::Vec3;

namespace {

// The ground sits this far under the road's centre line...
constexpr float kUnderRoad = 0.6f;
// ...and away from the road climbs or falls at most this much per unit.
constexpr float kBankSlope = 0.35f;
// The ground may fall this far below the road beside it: the road's skirt reaches that deep.
constexpr float kDeepestBank = 12.f;

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells join without a crease; t =
// 0.25 gives about 0.156.
float Smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

}  // namespace

// Blends the hashed values of the four lattice points round (x, z). Floor rather than a plain cast
// keeps negative coordinates right: x = −0.25 lies in cell −1 at fraction 0.75, not in cell 0.
float ValueNoise(uint32_t seed, float x, float z) {
    const float fx = std::floor(x), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float u = Smooth(x - fx), v = Smooth(z - fz);
    const float a = LookRandom::Hash01(seed, ix, iz), b = LookRandom::Hash01(seed, ix + 1, iz);
    const float c = LookRandom::Hash01(seed, ix, iz + 1), d = LookRandom::Hash01(seed, ix + 1, iz + 1);
    return glm::mix(glm::mix(a, b, u), glm::mix(c, d, u), v) * 2.f - 1.f;
}

TerrainGrid::TerrainGrid(const RoadCourse& course, const TerrainShape& shape, const Vec2& center,
                         float halfSize, int cells)
    : cells_(std::max(cells, 1)),
      cellSize_(2.f * halfSize / static_cast<float>(std::max(cells, 1))),
      origin_(center - Vec2(halfSize)) {
    // Any point of a triangle under the road lies within a cell's diagonal of a grid point
    // under the road, so the ground stays flat that far out from the kerbs.
    const float flat = 24.f + cellSize_ * 1.45f;
    // A road sample caps the ground until 60 units past the flat strip, where the cap has risen
    // 21. It holds the ground up until the floor has sunk by kDeepestBank, 12 / 0.35 or about 34
    // units past the strip.
    const float upperReach = flat + 60.f;
    const float lowerReach = flat + kDeepestBank / kBankSlope;
    const int side = cells_ + 1;
    heights_.resize(static_cast<size_t>(side * side));
    roadDistance_.resize(heights_.size());
    for (int iz = 0; iz < side; ++iz) {
        for (int ix = 0; ix < side; ++ix) {
            const float x = origin_.x + cellSize_ * static_cast<float>(ix);
            const float z = origin_.y + cellSize_ * static_cast<float>(iz);
            const float roadDistance = course.DistanceTo(x, z);
            float h =
                shape.baseline +
                shape.amplitude * (0.7f * ValueNoise(shape.seed, x / shape.wavelength, z / shape.wavelength) +
                                   0.3f * ValueNoise(shape.seed + 7u, x * 3.f / shape.wavelength,
                                                     z * 3.f / shape.wavelength));
            if (roadDistance > shape.dropStart) h -= (roadDistance - shape.dropStart) * shape.dropRate;
            if (shape.lakeDepth > 0.f) {
                const float lake =
                    ValueNoise(shape.seed + 13u, x / shape.lakeWavelength, z / shape.lakeWavelength);
                // Noise of 0.325 gives half the depth. Hollows and the coastal drop come before
                // the road's limits, so the clamp below can still lift the ground beside the road.
                h -= shape.lakeDepth * glm::smoothstep(0.25f, 0.4f, lake);
            }
            // Limits this wide leave h as it is where no road sample is in reach.
            float upper = 1e9f, lower = -1e9f;
            course.ForEachWithin(x, z, std::max(upperReach, lowerReach), [&](const RoadCourse::Sample& s) {
                const float d = glm::distance(Vec2(s.position.x, s.position.z), Vec2(x, z));
                const float top = s.position.y - kUnderRoad;
                // Within `flat` both limits equal `top`, which pins the ground there. For a road
                // at y = 10, they are 16.4 and 2.4 at 20 units past the strip.
                if (d < upperReach) upper = std::min(upper, top + kBankSlope * std::max(0.f, d - flat));
                if (d < lowerReach) lower = std::max(lower, top - kBankSlope * std::max(0.f, d - flat));
            });
            // Stretches of road at different heights can ask for opposite things. The lower cap
            // wins, so the ground does not bury the lower road, and std::clamp gets the ordered
            // bounds it requires.
            if (lower > upper) lower = upper;
            h = std::clamp(h, lower, upper);
            heights_[static_cast<size_t>(iz * side + ix)] = h;
            roadDistance_[static_cast<size_t>(iz * side + ix)] = roadDistance;
        }
    }
}

Vec3 TerrainGrid::Vertex(int ix, int iz) const {
    ix = std::clamp(ix, 0, cells_);
    iz = std::clamp(iz, 0, cells_);
    return Vec3(origin_.x + cellSize_ * static_cast<float>(ix), HeightAt(ix, iz),
                origin_.y + cellSize_ * static_cast<float>(iz));
}

float TerrainGrid::RoadDistance(int ix, int iz) const {
    ix = std::clamp(ix, 0, cells_);
    iz = std::clamp(iz, 0, cells_);
    return roadDistance_[static_cast<size_t>(iz * (cells_ + 1) + ix)];
}

float TerrainGrid::Height(float x, float z) const {
    const float gx = std::clamp((x - origin_.x) / cellSize_, 0.f, static_cast<float>(cells_));
    const float gz = std::clamp((z - origin_.y) / cellSize_, 0.f, static_cast<float>(cells_));
    // A point on the far edge counts as the end of the last cell, with u or v at 1, which keeps ix
    // + 1 and iz + 1 inside the grid.
    const int ix = std::min(static_cast<int>(gx), cells_ - 1),
              iz = std::min(static_cast<int>(gz), cells_ - 1);
    const float u = gx - static_cast<float>(ix), v = gz - static_cast<float>(iz);
    const float h00 = HeightAt(ix, iz), h10 = HeightAt(ix + 1, iz);
    const float h01 = HeightAt(ix, iz + 1), h11 = HeightAt(ix + 1, iz + 1);
    // The same two triangles per cell as AddCells, split along the (0, 0)–(1, 1) diagonal.
    if (v >= u) return h00 + (h11 - h01) * u + (h01 - h00) * v;
    return h00 + (h10 - h00) * u + (h11 - h10) * v;
}

void TerrainGrid::AddCells(engine::Mesh& mesh, int x0, int z0, int x1, int z1, const Paint& paint) const {
    x0 = std::clamp(x0, 0, cells_);
    x1 = std::clamp(x1, 0, cells_);
    z0 = std::clamp(z0, 0, cells_);
    z1 = std::clamp(z1, 0, cells_);
    auto triangle = [&](const Vec3& a, const Vec3& b, const Vec3& c, float road) {
        Vec3 n = glm::cross(b - a, c - a);
        if (n.y < 0.f) n = -n;
        n = glm::normalize(n);
        mesh.AddFlatTriangle(a, b, c, n, paint((a + b + c) / 3.f, n, road));
    };
    for (int iz = z0; iz < z1; ++iz) {
        for (int ix = x0; ix < x1; ++ix) {
            const Vec3 p00 = Vertex(ix, iz), p10 = Vertex(ix + 1, iz);
            const Vec3 p01 = Vertex(ix, iz + 1), p11 = Vertex(ix + 1, iz + 1);
            // The corner nearest the road decides for both triangles, so a cell that touches the
            // roadside is painted as roadside throughout.
            const float road = std::min(std::min(RoadDistance(ix, iz), RoadDistance(ix + 1, iz)),
                                        std::min(RoadDistance(ix, iz + 1), RoadDistance(ix + 1, iz + 1)));
            triangle(p00, p01, p11, road);
            triangle(p00, p11, p10, road);
        }
    }
}

}  // namespace game::looks
