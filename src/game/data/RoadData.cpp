/*
 * Loads the road path table and turns a path's Content cell into a list of 3D points. GetPointList
 * fetches the cell, ParsePoints does the parsing without logging, and the error text travels back
 * to be logged with the path id.
 */
#include "game/data/RoadData.h"

#include "engine/Log.h"
#include "game/data/ConvertTool.h"

namespace game {

RoadData::RoadData() {
    InitData(kFileName);
}

RoadData::RoadData(TableText text) {
    InitData(kFileName, text.text);
}

std::string RoadData::GetNote(int id) const {
    return GetProperty("Note", id);
}

std::string RoadData::GetType(int id) const {
    return GetProperty("Type", id);
}

std::string RoadData::GetContent(int id) const {
    return GetProperty("Content", id);
}

std::vector<engine::Vec3> RoadData::GetPointList(int id) const {
    std::vector<engine::Vec3> points;
    std::string error;
    if (!ParsePoints(GetProperty("Content", id), points, error)) {
        engine::Log::Error(FileName + ": road path " + std::to_string(id) + " cannot be read: " + error);
        // ParsePoints can fail midway with the earlier points already in the list; clearing it
        // keeps half a path from reaching the caller.
        points.clear();
    }
    return points;
}

bool RoadData::ParsePoints(std::string_view content, std::vector<engine::Vec3>& points, std::string& error) {
    points.clear();
    if (ConvertTool::Trim(content).empty()) {
        error = "no control points";
        return false;
    }
    // For example "0*0*5^10*0*5" splits into two pieces and gives the points (0, 0, 5) and (10, 0,
    // 5).
    std::vector<std::string_view> pieces = ConvertTool::Split(content, '^');
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::vector<std::string_view> xyz = ConvertTool::Split(pieces[i], '*');
        float v[3] = {0.f, 0.f, 0.f};
        // Fields past the third are ignored, so "1*2*3*4" reads as (1, 2, 3); the loop below stops
        // at the first number that fails.
        bool ok = xyz.size() >= 3;
        for (size_t k = 0; ok && k < 3; ++k) ok = ConvertTool::TryParseFloat(xyz[k], v[k]);
        if (!ok) {
            error = "point " + std::to_string(i + 1) + " '" + std::string(pieces[i]) + "' is not x*y*z";
            return false;
        }
        points.emplace_back(v[0], v[1], v[2]);
    }
    return true;
}

}  // namespace game
