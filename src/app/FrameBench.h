#pragma once
// FrameBench: the figures of a frame-time benchmark: each frame's length and what it cost the
// renderer, summed up as percentiles and means.

#include <string>
#include <vector>

namespace app {

// What happened in one frame besides the drawing, to tell what a slow frame was doing.
struct FrameNote {
    // Game seconds at the frame.
    double gameSeconds = 0.0;
    // Meshes uploaded to the GPU, prefab instances built (a pool growing) and particles drawn.
    int meshUploads = 0;
    int prefabsBuilt = 0;
    int particles = 0;
};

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
    // The longest frame: its number among the timed frames (from 0) and what it did.
    int worstFrame = -1;
    FrameNote worst;
    // Frames over the 30 fps budget (33.3 ms).
    int overBudget = 0;
};

class FrameBench {
  public:
    // One frame: its length in seconds, the renderer's figures for it and what else it did.
    void Add(double seconds, int drawCalls, int triangles, const FrameNote& note = {});
    // What a frame did, in words ("3 meshes uploaded, 1 prefab built, 800 particles").
    static std::string Describe(const FrameNote& note);
    int frames() const { return static_cast<int>(millis_.size()); }
    FrameBenchSummary Summary() const;
    // The nearest-rank `percent` percentile of `values` (0 when empty).
    static double Percentile(std::vector<double> values, double percent);

  private:
    std::vector<double> millis_;
    std::vector<FrameNote> notes_;
    double drawCalls_ = 0.0;
    double triangles_ = 0.0;
};

}  // namespace app
