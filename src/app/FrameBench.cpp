/*
 * Keeps every frame's length but only running totals of the renderer's figures, since the
 * percentiles need the whole list and the means do not.
 */
#include "app/FrameBench.h"

#include <algorithm>
#include <cmath>

namespace app {

void FrameBench::Add(double seconds, int drawCalls, int triangles) {
    millis_.push_back(seconds * 1000.0);
    drawCalls_ += drawCalls;
    triangles_ += triangles;
}

// Takes its own copy because it sorts, which leaves the recorded frame order alone.
double FrameBench::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank =
        std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    // With 10 values, 95 percent gives ceil(9.5), rank 10, index 9; 0 percent gives rank 0 and
    // takes index 0.
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

FrameBenchSummary FrameBench::Summary() const {
    FrameBenchSummary s;
    s.frames = frames();
    if (millis_.empty()) return s;
    s.p50Ms = Percentile(millis_, 50.0);
    s.p95Ms = Percentile(millis_, 95.0);
    s.p99Ms = Percentile(millis_, 99.0);
    double total = 0.0;
    for (double ms : millis_) total += ms;
    const double n = static_cast<double>(millis_.size());
    s.meanMs = total / n;
    s.worstMs = *std::max_element(millis_.begin(), millis_.end());
    s.drawCalls = drawCalls_ / n;
    s.triangles = triangles_ / n;
    return s;
}

}  // namespace app
