/*
 * Collects one sample per frame and reduces the run to summary figures on request. Add keeps frame
 * times and notes in parallel vectors but only running totals of draw calls and triangles, so
 * Summary can be called at any point and leaves the samples unchanged.
 */
#include "app/FrameBench.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

void FrameBench::Add(double seconds, int drawCalls, int triangles, const FrameNote& note) {
    millis_.push_back(seconds * 1000.0);
    notes_.push_back(note);
    drawCalls_ += drawCalls;
    triangles_ += triangles;
}

// Takes its own copy to sort, so the caller's samples stay in frame order, which worstFrame
// depends on.
double FrameBench::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank =
        std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * static_cast<double>(values.size()));
    // Ranks count from 1: with 10 values, 95 percent gives ceil(9.5) = 10, so index 9; 0 percent
    // gives rank 0 and takes the smallest.
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

FrameBenchSummary FrameBench::Summary() const {
    FrameBenchSummary s;
    s.frames = frames();
    // Without frames the means would divide by zero and worst would point at end().
    if (millis_.empty()) return s;
    s.p50Ms = Percentile(millis_, 50.0);
    s.p95Ms = Percentile(millis_, 95.0);
    s.p99Ms = Percentile(millis_, 99.0);
    double total = 0.0;
    for (double ms : millis_) total += ms;
    const double n = static_cast<double>(millis_.size());
    s.meanMs = total / n;
    const auto worst = std::max_element(millis_.begin(), millis_.end());
    s.worstMs = *worst;
    // On a tie, max_element gives the earliest frame.
    s.worstFrame = static_cast<int>(worst - millis_.begin());
    s.worst = notes_[static_cast<size_t>(s.worstFrame)];
    s.overBudget = static_cast<int>(
        std::count_if(millis_.begin(), millis_.end(), [](double ms) { return ms > 1000.0 / 30.0; }));
    s.drawCalls = drawCalls_ / n;
    s.triangles = triangles_ / n;
    return s;
}

std::string FrameBench::Describe(const FrameNote& note) {
    auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string text = count(note.meshUploads, "mesh uploaded", "meshes uploaded") + ", " +
                       count(note.prefabsBuilt, "prefab built", "prefabs built") + ", " +
                       count(note.particles, "particle", "particles");
    return text;
}

}  // namespace app
