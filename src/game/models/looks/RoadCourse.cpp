#include "game/models/looks/RoadCourse.h"

#include <algorithm>
#include <cmath>

#include "game/track/RoadPathManager.h"

namespace game::looks {

using engine::Vec3;

namespace {

// Sample counts kept within reason whatever the table says: a lap of tens of kilometres still
// builds in a moment.
constexpr int kMaxSamples = 8000;

// The look-up grid's side, in cells, at most: a course thousands of kilometres across gets
// coarser cells instead of a grid that does not fit in memory (or in an int).
constexpr int kMaxGridSide = 1024;

int SampleCount(float length, float spacing) {
    const float steps = length / std::max(spacing, 0.5f);
    if (!(steps < static_cast<float>(kMaxSamples))) return kMaxSamples;
    return std::clamp(static_cast<int>(std::lround(steps)), 3, kMaxSamples);
}

// Horizontal distance from p to the segment a–b, and where along it (0 … 1) the nearest point is.
float SegmentDistance(float px, float pz, const Vec3& a, const Vec3& b, float& t) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    // The projection of p on the segment, held to its ends. A segment with almost no horizontal
    // length counts as the point a, which avoids dividing by zero.
    t = len2 > 1e-8f ? std::clamp(((px - a.x) * dx + (pz - a.z) * dz) / len2, 0.f, 1.f) : 0.f;
    const float ex = a.x + dx * t - px, ez = a.z + dz * t - pz;
    return std::sqrt(ex * ex + ez * ez);
}

}  // namespace

RoadCourse RoadCourse::FromRoad(const RoadPathManager& road, float spacing) {
    RoadCourse course;
    if (!road.IsReady()) return course;
    const int n = SampleCount(road.pathLen, spacing);
    const float step = road.pathLen / static_cast<float>(n);
    course.samples_.reserve(static_cast<size_t>(n));
    int hint = 0;
    for (int i = 0; i < n; ++i) {
        const float len = step * static_cast<float>(i);
        Sample s;
        s.position = road.GetPointByLen(len, 0.f, hint);
        // The offset the cars are placed by, so the road's lanes are where the cars drive.
        Vec3 left = road.GetPointByLen(len, 1.f, hint) - s.position;
        left.y = 0.f;
        // Where the offset has no horizontal length, normalizing would give no number, so the
        // sample keeps its default left.
        if (glm::dot(left, left) > 1e-8f) s.left = glm::normalize(left);
        s.length = len;
        course.samples_.push_back(s);
    }
    course.length_ = road.pathLen;
    course.Index();
    return course;
}

RoadCourse RoadCourse::FromLoop(const std::vector<Vec3>& points, float spacing) {
    RoadCourse course;
    if (points.size() < 3) return course;
    // Running distance at each point, with one more entry for the way back to the start: a square
    // of side 10 gives 0, 10, 20, 30, 40.
    std::vector<float> lengths{0.f};
    for (size_t i = 0; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i], points[(i + 1) % points.size()]));
    const float total = lengths.back();
    // Written this way round so that a total that is not a number is turned away as well as zero.
    if (!(total > 0.f)) return course;
    const int n = SampleCount(total, spacing);
    const float step = total / static_cast<float>(n);
    // Only moves forward, as `len` grows with each sample. Segments of no length, from repeated
    // points, are stepped over.
    size_t seg = 0;
    for (int i = 0; i < n; ++i) {
        const float len = step * static_cast<float>(i);
        while (seg + 1 < points.size() && lengths[seg + 1] <= len) ++seg;
        const Vec3& a = points[seg];
        const Vec3& b = points[(seg + 1) % points.size()];
        const float segLen = lengths[seg + 1] - lengths[seg];
        const float t = segLen > 0.f ? (len - lengths[seg]) / segLen : 0.f;
        Sample s;
        s.position = glm::mix(a, b, t);
        const Vec3 dir = b - a;
        // The direction turned a quarter in the ground plane: heading +z gives -x, the left side
        // when x is right.
        const Vec3 left(-dir.z, 0.f, dir.x);
        if (glm::dot(left, left) > 1e-8f) s.left = glm::normalize(left);
        s.length = len;
        course.samples_.push_back(s);
    }
    course.length_ = total;
    course.Index();
    return course;
}

void RoadCourse::Index() {
    // A path with a point that is no number gives no course: nothing can be laid along it.
    for (const Sample& s : samples_) {
        if (!std::isfinite(s.position.x) || !std::isfinite(s.position.y) || !std::isfinite(s.position.z)) {
            samples_.clear();
            length_ = 0.f;
            break;
        }
    }
    if (samples_.empty()) return;
    bounds_.min = bounds_.max = samples_.front().position;
    double sum = 0.0;
    for (const Sample& s : samples_) {
        bounds_.min = glm::min(bounds_.min, s.position);
        bounds_.max = glm::max(bounds_.max, s.position);
        sum += s.position.y;
    }
    meanHeight_ = static_cast<float>(sum / static_cast<double>(samples_.size()));
    minHeight_ = bounds_.min.y;
    maxHeight_ = bounds_.max.y;
    // Extents in double: the difference of two finite floats can pass the float range.
    const double width = static_cast<double>(bounds_.max.x) - static_cast<double>(bounds_.min.x);
    const double depth = static_cast<double>(bounds_.max.z) - static_cast<double>(bounds_.min.z);
    const double widest = std::max(width, depth);
    if (widest / static_cast<double>(cellSize_) >= static_cast<double>(kMaxGridSide))
        cellSize_ = static_cast<float>(widest / static_cast<double>(kMaxGridSide - 1));
    columns_ = std::clamp(static_cast<int>(width / static_cast<double>(cellSize_)) + 1, 1, kMaxGridSide);
    rows_ = std::clamp(static_cast<int>(depth / static_cast<double>(cellSize_)) + 1, 1, kMaxGridSide);
    cells_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), {});
    for (size_t i = 0; i < samples_.size(); ++i) {
        const Vec3& p = samples_[i].position;
        cells_[static_cast<size_t>(CellZ(p.z)) * static_cast<size_t>(columns_) +
               static_cast<size_t>(CellX(p.x))]
            .push_back(static_cast<int>(i));
    }
    // A sample stands for the segments to the samples before and after it.
    const size_t n = samples_.size();
    cellBounds_.assign(cells_.size(), CellBounds{1e30f, 1e30f, -1e30f, -1e30f});
    for (size_t c = 0; c < cells_.size(); ++c) {
        CellBounds& b = cellBounds_[c];
        for (int i : cells_[c]) {
            for (size_t k : {(static_cast<size_t>(i) + n - 1) % n, static_cast<size_t>(i),
                             (static_cast<size_t>(i) + 1) % n}) {
                const Vec3& p = samples_[k].position;
                b.minX = std::min(b.minX, p.x);
                b.maxX = std::max(b.maxX, p.x);
                b.minZ = std::min(b.minZ, p.z);
                b.maxZ = std::max(b.maxZ, p.z);
            }
        }
    }
}

namespace {

// The cell of a coordinate `offset` from the grid's edge, clamped to 0 … cells − 1 before it
// becomes an int (a point far outside the grid, or no number, lands in an edge cell).
int Cell(double offset, float cellSize, int cells) {
    const double cell = std::floor(offset / static_cast<double>(cellSize));
    if (!(cell > 0.0)) return 0;
    if (cell >= static_cast<double>(cells - 1)) return cells - 1;
    return static_cast<int>(cell);
}

}  // namespace

int RoadCourse::CellX(float x) const {
    return Cell(static_cast<double>(x) - static_cast<double>(bounds_.min.x), cellSize_, columns_);
}

int RoadCourse::CellZ(float z) const {
    return Cell(static_cast<double>(z) - static_cast<double>(bounds_.min.z), cellSize_, rows_);
}

// Radians of turn per unit of road, about 1 / radius: a bend of radius 20 gives 0.05. Headings run
// from +z towards +x, so a bend to the right is positive.
float RoadCourse::Curvature(int i) const {
    const int n = static_cast<int>(samples_.size());
    if (n < 3) return 0.f;
    const Vec3& a = samples_[static_cast<size_t>((i - 1 + n) % n)].position;
    const Vec3& b = samples_[static_cast<size_t>((i + n) % n)].position;
    const Vec3& c = samples_[static_cast<size_t>((i + 1) % n)].position;
    const float h1 = std::atan2(b.x - a.x, b.z - a.z);
    const float h2 = std::atan2(c.x - b.x, c.z - b.z);
    // Headings jump at half a turn: from 170 to -170 degrees the difference is -340, which the
    // loops below bring back to 20.
    float turn = h2 - h1;
    while (turn > glm::pi<float>()) turn -= 2.f * glm::pi<float>();
    while (turn < -glm::pi<float>()) turn += 2.f * glm::pi<float>();
    const float step = glm::distance(glm::vec2(a.x, a.z), glm::vec2(c.x, c.z)) * 0.5f;
    return step > 1e-4f ? turn / step : 0.f;
}

RoadCourse::Nearest RoadCourse::NearestTo(float x, float z) const {
    Nearest best;
    if (empty()) return best;
    const int n = static_cast<int>(samples_.size());
    auto segment = [&](int j) {
        const int a = (j + n) % n, b = (j + 1) % n;
        const Sample& sa = samples_[static_cast<size_t>(a)];
        const Sample& sb = samples_[static_cast<size_t>(b)];
        float t = 0.f;
        const float d = SegmentDistance(x, z, sa.position, sb.position, t);
        if (d < best.distance) {
            best.distance = d;
            best.height = glm::mix(sa.position.y, sb.position.y, t);
            const float end = b == 0 ? length_ : sb.length;
            best.length = glm::mix(sa.length, end, t);
        }
    };
    // Widen the search until the nearest point found is nearer than anything outside the area.
    // Each sample stands for the segments on both sides of it. A segment met again (in a cell
    // of an earlier, smaller square, or from the sample before it in the same cell) gives the
    // same distance, which never beats the best so far, so it is not measured twice.
    int px0 = 1, px1 = 0, pz0 = 1, pz1 = 0;
    for (float radius = cellSize_;; radius *= 2.f) {
        const int x0 = CellX(x - radius), x1 = CellX(x + radius);
        const int z0 = CellZ(z - radius), z1 = CellZ(z + radius);
        for (int cz = z0; cz <= z1; ++cz) {
            const bool oldRow = cz >= pz0 && cz <= pz1;
            for (int cx = x0; cx <= x1; ++cx) {
                if (oldRow && cx >= px0 && cx <= px1) continue;
                int previous = -2;
                for (int i : cells_[static_cast<size_t>(cz * columns_ + cx)]) {
                    if (previous != i - 1) segment(i - 1);
                    segment(i);
                    previous = i;
                }
            }
        }
        px0 = x0, px1 = x1, pz0 = z0, pz1 = z1;
        const bool coversAll = radius > glm::length(bounds_.max - bounds_.min) +
                                            std::fabs(x - bounds_.min.x) + std::fabs(z - bounds_.min.z);
        if (best.distance <= radius || coversAll) break;
    }
    return best;
}

float RoadCourse::DistanceTo(float x, float z) const {
    float best = 1e9f;
    if (empty()) return best;
    const int n = static_cast<int>(samples_.size());
    auto segment = [&](int j) {
        const int a = (j + n) % n, b = (j + 1) % n;
        float t = 0.f;
        best = std::min(best, SegmentDistance(x, z, samples_[static_cast<size_t>(a)].position,
                                              samples_[static_cast<size_t>(b)].position, t));
    };
    // The same squares as NearestTo, so the same segments are measured, less those in cells
    // whose bounds lie farther off than the best so far (with a margin for rounding): the
    // smallest distance is the same whatever the order.
    int px0 = 1, px1 = 0, pz0 = 1, pz1 = 0;
    for (float radius = cellSize_;; radius *= 2.f) {
        const int x0 = CellX(x - radius), x1 = CellX(x + radius);
        const int z0 = CellZ(z - radius), z1 = CellZ(z + radius);
        for (int cz = z0; cz <= z1; ++cz) {
            const bool oldRow = cz >= pz0 && cz <= pz1;
            for (int cx = x0; cx <= x1; ++cx) {
                if (oldRow && cx >= px0 && cx <= px1) continue;
                const size_t cell = static_cast<size_t>(cz * columns_ + cx);
                const std::vector<int>& ids = cells_[cell];
                if (ids.empty()) continue;
                const CellBounds& b = cellBounds_[cell];
                const float dx = std::max({b.minX - x, 0.f, x - b.maxX});
                const float dz = std::max({b.minZ - z, 0.f, z - b.maxZ});
                if (std::sqrt(dx * dx + dz * dz) > best + 1e-3f + best * 1e-5f) continue;
                int previous = -2;
                for (int i : ids) {
                    if (previous != i - 1) segment(i - 1);
                    segment(i);
                    previous = i;
                }
            }
        }
        px0 = x0, px1 = x1, pz0 = z0, pz1 = z1;
        const bool coversAll = radius > glm::length(bounds_.max - bounds_.min) +
                                            std::fabs(x - bounds_.min.x) + std::fabs(z - bounds_.min.z);
        if (best <= radius || coversAll) break;
    }
    return best;
}

}  // namespace game::looks
