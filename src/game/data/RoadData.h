#pragma once
// The road paths: the control points of each closed loop, in driving order (row id = path id).

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/IData.h"
#include "game/data/LazyInstance.h"

namespace game {

class RoadData : public IData, public LazyInstance<RoadData> {
  public:
    static constexpr const char* kFileName = "Data/RoadData";

    // Loads the shipped table.
    RoadData();
    // Loads `text` instead of the shipped table.
    explicit RoadData(TableText text);

    // Free comment of the path.
    std::string GetNote(int id) const;
    // Kind of path (text).
    std::string GetType(int id) const;
    // The raw control points: "x*y*z" points separated by "^".
    std::string GetContent(int id) const;
    // The control points as a new list; an empty or malformed cell gives an empty list and an
    // error line (the path cannot be built then). The first point is not repeated at the end.
    std::vector<engine::Vec3> GetPointList(int id) const;

    // Parses one `Content` cell; false with `error` set when it is empty or malformed.
    static bool ParsePoints(std::string_view content, std::vector<engine::Vec3>& points, std::string& error);
};

}  // namespace game
