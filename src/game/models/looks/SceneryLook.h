#pragma once
// SceneryLook: lays a scenery theme out round the race's road: the ground (following the road,
// rolling away from it), water or lava, props in bands beside the road, the landmark in the
// loop's infield, and hills, mountains, mesas or a skyline on the horizon. Everything static is
// batched: the ground and props into a 3 × 3 grid of tiles (so the renderer can leave the tiles
// out of view), their glowing parts into unlit tiles of the same grid, the horizon into one more.

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class RoadCourse;
struct SceneryTheme;

class SceneryLook {
  public:
    // Tiles along each side of the ground square.
    static constexpr int kTiles = 3;
    // Ground cells along each side of the ground square.
    static constexpr int kGroundCells = 45;

    // Everything one layout produced.
    struct Batches {
        // Ground and props, one mesh per tile.
        std::vector<std::shared_ptr<engine::Mesh>> tiles;
        // Window bands, lamps and lava, one mesh per tile: drawn unlit.
        std::vector<std::shared_ptr<engine::Mesh>> glowTiles;
        // The water (or lava) plane; null for a dry theme.
        std::shared_ptr<engine::Mesh> water;
        bool waterGlows = false;
        // The horizon all round, and its glowing parts.
        std::shared_ptr<engine::Mesh> horizon;
        std::shared_ptr<engine::Mesh> horizonGlow;
        // Where the landmark stands.
        engine::Vec3 landmark{0.f};
        // Props placed, landmark included.
        int props = 0;
        // Haze and drawing distance that keep the horizon in view.
        float fogStart = 0.f;
        float fogEnd = 0.f;
        float farClip = 0.f;
    };

    // Lays `theme` out round `course`.
    static Batches Build(const RoadCourse& course, const SceneryTheme& theme);
    // Puts a layout on children of `root` and the theme's sky on `root` (SceneryAtmosphere).
    static void Dress(engine::Node& root, const RoadCourse& course, const SceneryTheme& theme);
};

}  // namespace game::looks
