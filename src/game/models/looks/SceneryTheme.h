#pragma once
// SceneryTheme: what one scenery theme is made of: its ground colours and shape, water (or
// lava), the props that grow beside the road and how thickly, the skyline on the horizon, the
// landmark, and the sky and light.

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "game/models/looks/SceneryAtmosphere.h"
#include "game/models/looks/SceneryProps.h"

namespace game::looks {

// One kind of prop and where it grows.
struct PropRule {
    PropKind kind;
    PropColors colors;
    // The band of distance from the road's centre line it grows in.
    float nearest;
    float farthest;
    // Props per 10 000 square units at the band's near edge (a third of that at the far edge);
    // for a roadside row, the spacing along the road instead.
    float density;
    float minScale;
    float maxScale;
    // Stands in a row along both sides of the road, `nearest` out, facing it (lamps).
    bool roadside = false;
};

// What stands on the horizon all round.
enum class HorizonKind { Hills, Mountains, Mesas, Skyline };

struct SceneryTheme {
    std::string_view name;
    // Open ground, its second tone, the ground near the road, the shore and steep or high ground.
    engine::Vec4 ground;
    engine::Vec4 groundAlt;
    engine::Vec4 groundNear;
    engine::Vec4 shore;
    engine::Vec4 high;
    // Open ground's height relative to the road's mean height, its hills and their size.
    float baselineOffset;
    float amplitude;
    float wavelength;
    // Beyond this distance from the road the ground falls away at dropRate per unit.
    float dropStart;
    float dropRate;
    // Water (or lava) lies this far below the road's lowest point; none when `water` is false.
    bool water;
    float waterBelow;
    // Hollows in open ground this deep, which the water fills (0: none).
    float lakeDepth;
    engine::Vec4 waterColor;
    // The water glows (lava): drawn unlit.
    bool waterGlows;
    std::vector<PropRule> props;
    HorizonKind horizon;
    PropColors horizonColors;
    PropKind landmark;
    PropColors landmarkColors;
    SkyLook sky;

    // The theme named `name` (the harbour's for other names).
    static const SceneryTheme& Get(std::string_view name);
};

}  // namespace game::looks
