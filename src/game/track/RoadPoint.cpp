/*
 * Turns the marker nodes under this component's node into a smoothed line and into a text cell.
 * GetPointList has to run after children are added or removed, because smoothing and snapping read
 * pointTranList and not the children. The snapping methods move markers in place and end by
 * smoothing again. GetSamplePoint goes the other way: it builds new markers from smoothPath, then
 * refreshes both lists. ControlPoints and GetContent read the children directly, so they don't
 * depend on pointTranList.
 */
#include "game/track/RoadPoint.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/track/RoadSpline.h"

namespace game {

using engine::Log;
using engine::Vec3;

namespace {

// How far to each side the horizontal rays start (units).
constexpr float kSideRayDistance = 60.f;

// One coordinate with at most `decimals` places, without trailing zeros or a negative zero.
std::string FormatNumber(float v, int decimals) {
    // The largest float has 39 digits before the point; with a sign, the point and the 9 decimals
    // FormatContent allows, that is 50 characters, so 64 hold any finite value.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string text(buf, res.ptr);
    // Zeros are cut only behind a point, or "100" written with 0 decimals would shrink to "1".
    // With 3 decimals 12.5 goes from "12.500" to "12.5", and 7 from "7.000" over "7." to "7".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0004 prints as "-0.000" at 3 decimals and has been cut to "-0" by
    // now.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

void RoadPoint::GetPointList() {
    pointTranList.clear();
    engine::Node* self = node();
    for (int i = 0; i < self->childCount(); ++i) pointTranList.push_back(self->GetChild(i));
    // The closing entry is the same node as the first, so moving either entry moves both ends of
    // the loop.
    if (isLoop && !pointTranList.empty()) pointTranList.push_back(pointTranList.front());
}

// Reads the markers' positions as they are now, so it must run again after any marker has moved.
void RoadPoint::UpdateSmoothPath() {
    std::vector<Vec3> positions;
    positions.reserve(pointTranList.size());
    for (engine::Node* marker : pointTranList) positions.push_back(marker->position());
    smoothPath = RoadSpline::Smooth(positions);
}

void RoadPoint::MoveMarker(size_t index, const Vec3& position) {
    pointTranList[index]->SetPosition(position);
}

void RoadPoint::AdjustPointVetical() {
    if (engine::World* w = world()) AdjustPointVetical(PhysicsSurfaceRay(*w));
}

void RoadPoint::AdjustPointVetical(const SurfaceRay& ray) {
    // Calling an empty std::function would throw, so a missing ray leaves markers and line as they
    // are.
    if (!ray) return;
    for (size_t k = 0; k < pointTranList.size(); ++k) {
        const Vec3 from = pointTranList[k]->position();
        const auto up = ray(from, engine::kUp);
        const auto down = ray(from, -engine::kUp);
        if (up && down) {
            // With hits 3 units above and 5 below, the marker goes up; a tie also goes up. A
            // marker with no hit either way stays put.
            const bool upNearer = glm::distance(from, *up) <= glm::distance(from, *down);
            MoveMarker(k, upNearer ? *up : *down);
        } else if (up) {
            MoveMarker(k, *up);
        } else if (down) {
            MoveMarker(k, *down);
        }
    }
    UpdateSmoothPath();
}

void RoadPoint::AdjustPointHorizontal() {
    if (engine::World* w = world()) AdjustPointHorizontal(PhysicsSurfaceRay(*w));
}

void RoadPoint::AdjustPointHorizontal(const SurfaceRay& ray) {
    if (!ray) return;
    // The road's direction comes from the marker before, so the first entry is passed over. In a
    // loop that marker is still reached as the last entry. The previous marker has already been
    // centred when its position is read.
    for (size_t k = 1; k < pointTranList.size(); ++k) {
        const Vec3 target = pointTranList[k]->position();
        const Vec3 prev = pointTranList[k - 1]->position();
        // The cross product with up is level and at right angles to the road; unit length makes
        // the ray starts lie exactly kSideRayDistance away.
        const Vec3 side = engine::math::Normalized(engine::math::Cross(target - prev, engine::kUp));
        const Vec3 left = target + side * kSideRayDistance;
        const Vec3 right = target - side * kSideRayDistance;
        const auto hitA = ray(left, engine::math::Normalized(target - left));
        const auto hitB = ray(right, engine::math::Normalized(target - right));
        if (hitA && hitB) {
            // Hits at x = -4 and x = 10 put the marker at x = 3; swapping the two sides would give
            // the same middle.
            MoveMarker(k, (*hitA + *hitB) * 0.5f);
        } else {
            Log::Warning("Point check Error");
        }
    }
    UpdateSmoothPath();
}

// The name takes the child count before the new node exists, so the first marker is "Point0".
// pointTranList is not touched; call GetPointList to bring the marker into the smoothing.
engine::Node* RoadPoint::AddMarker(const Vec3& position) {
    engine::Node* marker = engine::Node::Create("Point" + std::to_string(node()->childCount()), node());
    marker->SetPosition(position);
    return marker;
}

void RoadPoint::GetSamplePoint() {
    engine::Node* self = node();
    engine::World* w = self->world();
    while (self->childCount() > 0) w->DestroyImmediate(self->GetChild(self->childCount() - 1));
    // The nodes behind these pointers have just been destroyed, so the list is emptied before the
    // early return below.
    pointTranList.clear();
    if (smoothPath.empty()) {
        Log::Warning("no smoothed path to sample");
        return;
    }
    auto place = [self](size_t index, const Vec3& at) {
        engine::Node* marker = engine::Node::Create("Point" + std::to_string(index), self);
        marker->SetPosition(at);
    };
    place(0, smoothPath[0]);
    float acc = 0.f;
    int k = 1;
    for (size_t i = 0; i + 1 < smoothPath.size(); ++i) {
        acc += glm::distance(smoothPath[i], smoothPath[i + 1]);
        // The threshold is a multiple of sampleDis, not the last marker plus sampleDis, so
        // overshoot does not add up. With 10 units, a marker set at 10.3 is followed by the first
        // point past 20, not past 20.3.
        if (acc > static_cast<float>(k) * sampleDis) {
            place(i + 1, smoothPath[i + 1]);
            ++k;
        }
    }
    GetPointList();
    UpdateSmoothPath();
}

std::vector<Vec3> RoadPoint::ControlPoints() const {
    std::vector<Vec3> points;
    const engine::Node* self = node();
    points.reserve(static_cast<size_t>(self->childCount()));
    for (int i = 0; i < self->childCount(); ++i) points.push_back(self->GetChild(i)->position());
    // With sampleDis 10, a last marker 4 units from the first is dropped and one 6 units away is
    // kept.
    if (isLoop && points.size() > 2 && glm::distance(points.back(), points.front()) < sampleDis * 0.5f) {
        // The race repeats the first point itself; a closing marker on top of it would give the
        // road a knot at the start line.
        points.pop_back();
    }
    return points;
}

std::string RoadPoint::GetContent(int decimals) const {
    return FormatContent(ControlPoints(), decimals);
}

// Points (1.5, 0, -2) and (3, 0, 4) give "1.5*0*-2^3*0*4". One non-finite coordinate gives up the
// whole cell, and an empty list also yields an empty string.
std::string RoadPoint::FormatContent(const std::vector<Vec3>& points, int decimals) {
    if (decimals < 0 || decimals > 9) {
        Log::Warning("road point decimals " + std::to_string(decimals) + " out of 0 … 9; using 3");
        decimals = 3;
    }
    std::string cell;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            Log::Error("road point " + std::to_string(i) + " is not a finite position; no cell written");
            return "";
        }
        if (i > 0) cell += '^';
        cell += FormatNumber(p.x, decimals) + '*' + FormatNumber(p.y, decimals) + '*' +
                FormatNumber(p.z, decimals);
    }
    return cell;
}

}  // namespace game
