#pragma once
// RoadLook: the road itself, extruded along the race's smoothed path: 40 units of asphalt with
// solid edge lines and dashed lane lines between the five lanes, striped kerbs, a verge and a
// skirt that runs down into the ground, a chequered start line with a gate over it at length 0,
// and chevron boards on the outside of the tight bends. The surface (with its lines and boards)
// is cut into pieces of a couple of hundred units, so the renderer leaves those out of view
// undrawn.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Mesh;
class Node;
}  // namespace engine

namespace game::looks {

class RoadCourse;

// The colours of one road look.
struct RoadStyle {
    std::string_view name;
    engine::Vec4 asphalt;
    engine::Vec4 line;
    engine::Vec4 kerbA;
    engine::Vec4 kerbB;
    engine::Vec4 verge;
    engine::Vec4 skirt;
    // The start gate's banner.
    engine::Vec4 banner;
};

class RoadLook {
  public:
    // Half the asphalt's width: the lanes lie at −18 … 18.
    static constexpr float kHalfWidth = 20.f;
    // The kerbs run from the asphalt's edge to here.
    static constexpr float kKerbOuter = 22.5f;
    // Spacing of the road's samples, in units along the road; straights keep fewer of them.
    static constexpr float kSpacing = 5.f;
    // Length of a piece of road surface, in units along the road.
    static constexpr float kPieceLength = 200.f;

    // The style of the road model `name` (the harbour road's for other names).
    static const RoadStyle& Style(std::string_view name);
    // The pieces of road surface along `course`, in order from the start line.
    static std::vector<std::shared_ptr<engine::Mesh>> BuildSurface(const RoadCourse& course,
                                                                   const RoadStyle& style);
    // The chequered start line across the road at length 0, just above the asphalt.
    static std::shared_ptr<engine::Mesh> BuildStartLine(const RoadCourse& course);
    // The gate over the start line.
    static std::shared_ptr<engine::Mesh> BuildFurniture(const RoadCourse& course, const RoadStyle& style);
    // Puts the road's meshes on children of `root` ("RoadPiece<i>", "StartLine", "StartGate").
    static void Dress(engine::Node& root, const RoadCourse& course, const RoadStyle& style);
};

}  // namespace game::looks
