#include "engine/PhysicsGrid.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kReach = PhysicsGrid::kReach;

int CellOf(float v, float inverseCell) {
    // Clamped first so the cast is defined; then rounded down by hand, which is much cheaper
    // than a floor call on targets without a rounding instruction.
    float c = std::clamp(v * inverseCell, -static_cast<float>(kReach), static_cast<float>(kReach));
    int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}
}  // namespace

int64_t PhysicsGrid::Range::Count() const {
    if (x1 < x0 || y1 < y0 || z1 < z0) return 0;
    return int64_t{x1 - x0 + 1} * (y1 - y0 + 1) * (z1 - z0 + 1);
}

PhysicsGrid::PhysicsGrid(float cellSize, float cellHeight)
    : inverseCell_(1.f / cellSize), inverseHeight_(1.f / cellHeight) {}

PhysicsGrid::Range PhysicsGrid::RangeOf(const Aabb& box) const {
    Range r;
    r.x0 = CellOf(box.min.x, inverseCell_);
    r.y0 = CellOf(box.min.y * inverseHeight_ + 0.5f, 1.f);
    r.z0 = CellOf(box.min.z, inverseCell_);
    r.x1 = CellOf(box.max.x, inverseCell_);
    r.y1 = CellOf(box.max.y * inverseHeight_ + 0.5f, 1.f);
    r.z1 = CellOf(box.max.z, inverseCell_);
    return r;
}

void PhysicsGrid::Insert(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int z = range.z0; z <= range.z1; ++z) {
                auto& ids = cells_[Key(x, y, z)];
                if (ids.empty() && ids.capacity() > 0) --emptyCells_;
                ids.push_back(id);
            }
}

void PhysicsGrid::Remove(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int z = range.z0; z <= range.z1; ++z) {
                auto it = cells_.find(Key(x, y, z));
                if (it == cells_.end()) continue;
                auto& ids = it->second;
                auto pos = std::find(ids.begin(), ids.end(), id);
                if (pos != ids.end()) {
                    *pos = ids.back();
                    ids.pop_back();
                }
                if (ids.empty()) ++emptyCells_;
            }
    if (emptyCells_ > 256 && emptyCells_ * 2 > static_cast<int>(cells_.size())) DropEmptyCells();
}

void PhysicsGrid::DropEmptyCells() {
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->second.empty()) {
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    emptyCells_ = 0;
}

}  // namespace engine
