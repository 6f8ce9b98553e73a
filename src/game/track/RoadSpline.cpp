/*
 * Fits a Catmull-Rom curve through a list of points and measures polylines. Smooth pads the points
 * with one extra control at each end, then calls Evaluate at evenly spaced t to build the dense
 * line. CumulativeLengths works on any point list and shares no state with the other two.
 */
#include "game/track/RoadSpline.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

std::vector<Vec3> RoadSpline::Smooth(const std::vector<Vec3>& points) {
    std::vector<Vec3> out;
    const size_t m = points.size();
    if (m < 2) return out;

    // The points sit at c[1] to c[m]; c[0] and c[m + 1] only shape the first and last sections.
    std::vector<Vec3> c(m + 2);
    std::copy(points.begin(), points.end(), c.begin() + 1);
    const Vec3 join = c[1] - c[m];
    if (glm::dot(join, join) < 1e-10f) {
        // A closed loop: the end controls wrap round so the join is as smooth as the rest.
        c[0] = c[m - 1];
        c[m + 1] = c[2];
    } else {
        // An open line continues straight past its ends: points at 0 and 10 give an extra control
        // at -10.
        c[0] = c[1] + (c[1] - c[2]);
        c[m + 1] = c[m] + (c[m] - c[m - 1]);
    }

    // The samples are spread over m - 1 sections, so 5 points give 501 samples and 125 steps per
    // section.
    const size_t n = static_cast<size_t>(kSamplesPerPoint) * m;
    out.reserve(n + 1);
    for (size_t i = 0; i <= n; ++i) {
        out.push_back(Evaluate(c, static_cast<float>(i) / static_cast<float>(n)));
    }
    return out;
}

Vec3 RoadSpline::Evaluate(const std::vector<Vec3>& controls, float t) {
    if (controls.size() < 4) return controls.empty() ? Vec3(0.f) : controls[controls.size() / 2];
    const int sections = static_cast<int>(controls.size()) - 3;
    const float scaled = t * static_cast<float>(sections);
    // The clamp matters at t = 1: with 7 controls there are 4 sections, scaled is 4, and s stays 3
    // with u = 1, which lands exactly on the last real point.
    const int s = std::clamp(static_cast<int>(std::floor(scaled)), 0, sections - 1);
    const float u = scaled - static_cast<float>(s);
    const Vec3& a = controls[static_cast<size_t>(s)];
    const Vec3& b = controls[static_cast<size_t>(s) + 1];
    const Vec3& c = controls[static_cast<size_t>(s) + 2];
    const Vec3& d = controls[static_cast<size_t>(s) + 3];
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                   (-a + c) * u + 2.f * b);
}

std::vector<float> RoadSpline::CumulativeLengths(const std::vector<Vec3>& points) {
    std::vector<float> lengths;
    if (points.empty()) return lengths;
    lengths.reserve(points.size());
    float total = 0.f;
    lengths.push_back(total);
    for (size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
        lengths.push_back(total);
    }
    return lengths;
}

}  // namespace game
