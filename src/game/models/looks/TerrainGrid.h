#pragma once
// TerrainGrid: the ground round a road, a square grid of heights. Open ground rolls gently
// round a base height; near the road it settles just under the asphalt (so the road never
// floats and the ground never pokes through), and in between it climbs or falls at a bank's
// slope. Height() gives the height of the drawn triangles themselves, so whatever stands on
// the ground stands on what the player sees.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game::looks {

class RoadCourse;

// The shape of open ground.
struct TerrainShape {
    // Height of open ground (world units).
    float baseline = 0.f;
    // Height of the rolling hills above and below the baseline, and their size.
    float amplitude = 3.f;
    float wavelength = 300.f;
    // Beyond this distance from the road the ground falls away at `dropRate` per unit (a coast).
    float dropStart = 1e9f;
    float dropRate = 0.f;
    // Hollows up to this deep where a second, broader noise runs high (lakes, lava pools).
    float lakeDepth = 0.f;
    float lakeWavelength = 450.f;
    uint32_t seed = 1;
};

class TerrainGrid {
  public:
    // A grid of `cells` × `cells` squares covering the square of half size `halfSize` round
    // `center` (x, z).
    TerrainGrid(const RoadCourse& course, const TerrainShape& shape, const engine::Vec2& center,
                float halfSize, int cells);

    int cells() const { return cells_; }
    float cellSize() const { return cellSize_; }
    // The grid's corner with the lowest x and z.
    const engine::Vec2& origin() const { return origin_; }
    // A grid point (0 … cells along each side).
    engine::Vec3 Vertex(int ix, int iz) const;
    // The height of the drawn ground at (x, z); the edge height outside the grid.
    float Height(float x, float z) const;
    // Horizontal distance from a grid point to the road's centre line.
    float RoadDistance(int ix, int iz) const;

    // Colour of a ground triangle from its centre, its normal and its distance from the road.
    using Paint =
        std::function<engine::Vec4(const engine::Vec3& center, const engine::Vec3& normal, float road)>;
    // Adds the flat-shaded triangles of cells [x0, x1) × [z0, z1) to `mesh`.
    void AddCells(engine::Mesh& mesh, int x0, int z0, int x1, int z1, const Paint& paint) const;

  private:
    float HeightAt(int ix, int iz) const { return heights_[static_cast<size_t>(iz * (cells_ + 1) + ix)]; }

    int cells_;
    float cellSize_;
    engine::Vec2 origin_;
    std::vector<float> heights_;
    std::vector<float> roadDistance_;
};

// Smooth value noise in [−1, 1] with features about one unit across.
float ValueNoise(uint32_t seed, float x, float z);

}  // namespace game::looks
