#pragma once
// SceneryProps: the things that stand beside the road, each a small low-poly mesh built round
// its foot (ground at y = 0) for the scenery to copy into its batches: trees, rocks, cacti,
// mesas, harbour sheds and containers, cranes, city towers, lamps, ice spires, lava rocks, and
// the landmarks that make each track recognisable.

#include <cstdint>

#include "engine/Math.h"

namespace engine {
class Mesh;
}

namespace game::looks {

enum class PropKind {
    Pine,
    SnowPine,
    RoundTree,
    Bush,
    Rock,
    Cactus,
    Mesa,
    Spire,
    Shed,
    Containers,
    Crane,
    Lamp,
    Tower,
    IceSpire,
    LavaRock,
    // Landmarks, one per theme.
    Lighthouse,
    StoneArch,
    Observatory,
    GiantTree,
    SkyNeedle,
    Volcano,
};

// The colours a prop is painted in: its main colour, a second one and an accent.
struct PropColors {
    engine::Vec4 main;
    engine::Vec4 second;
    engine::Vec4 accent;
};

class SceneryProps {
  public:
    // Adds prop `kind` to `lit` (and its glowing parts, window bands and lava, to `glow`, drawn
    // unlit), placed by `at`. `seed` varies its shape; the same seed gives the same prop.
    static void Add(PropKind kind, const engine::Mat4& at, const PropColors& colors, uint32_t seed,
                    engine::Mesh& lit, engine::Mesh& glow);
    // How far the prop reaches from its foot, at scale 1 (for spacing props apart).
    static float Footprint(PropKind kind);
};

}  // namespace game::looks
