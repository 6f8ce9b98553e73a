#pragma once
// FrameBench: the figures of a frame-time benchmark: each frame's length and what it cost the
// renderer, summed up as percentiles and means.

#include <string>
#include <vector>

namespace app {

// What a benchmark run measured.
struct FrameBenchSummary {
    int frames = 0;
    // Frame lengths in milliseconds: nearest-rank percentiles, the mean and the longest.
    double p50Ms = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    double meanMs = 0.0;
    double worstMs = 0.0;
    // Mean draw calls and triangles per frame.
    double drawCalls = 0.0;
    double triangles = 0.0;
};

class FrameBench {
  public:
    // One frame: its length in seconds and the renderer's figures for it.
    void Add(double seconds, int drawCalls, int triangles);
    int frames() const { return static_cast<int>(millis_.size()); }
    FrameBenchSummary Summary() const;
    // The nearest-rank `percent` percentile of `values` (0 when empty).
    static double Percentile(std::vector<double> values, double percent);

  private:
    std::vector<double> millis_;
    double drawCalls_ = 0.0;
    double triangles_ = 0.0;
};

}  // namespace app
