/*
 * Keeps lists of ids per grid cell and finds a cell through a hash table of packed coordinates.
 * RangeOf turns a box into a block of cells, which Insert and Remove then walk. The table holds
 * places in cellIds_ and cellKeys_, two arrays that run in parallel, so whatever moves entries
 * there must rebuild the table. Remove needs the same range that Insert was given.
 */
#include "engine/PhysicsGrid.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kReach = PhysicsGrid::kReach;

int CellOf(float v, float inverseCell) {
    // Clamped first so the cast is defined; then rounded down by hand, which is much cheaper
    // than a floor call on targets without a rounding instruction.
    float c = std::clamp(v * inverseCell, -static_cast<float>(kReach), static_cast<float>(kReach));
    // The cast rounds towards zero, so negative fractions need one less: -0.5 casts to 0 and
    // belongs in cell -1.
    int i = static_cast<int>(c);
    return c < static_cast<float>(i) ? i - 1 : i;
}
}  // namespace

int64_t PhysicsGrid::Range::Count() const {
    if (x1 < x0 || y1 < y0 || z1 < z0) return 0;
    // The first factor is 64-bit, which widens the whole product; three full sides of 2^21 - 1
    // cells still fit.
    return int64_t{x1 - x0 + 1} * (y1 - y0 + 1) * (z1 - z0 + 1);
}

PhysicsGrid::PhysicsGrid(float cellSize, float cellHeight)
    : inverseCell_(1.f / cellSize), inverseHeight_(1.f / cellHeight) {}

PhysicsGrid::Range PhysicsGrid::RangeOf(const Aabb& box) const {
    Range r;
    r.x0 = CellOf(box.min.x, inverseCell_);
    // The half shifts the layers so that, with a cell height of 32, layer 0 runs from -16 up to
    // 16.
    r.y0 = CellOf(box.min.y * inverseHeight_ + 0.5f, 1.f);
    r.z0 = CellOf(box.min.z, inverseCell_);
    r.x1 = CellOf(box.max.x, inverseCell_);
    r.y1 = CellOf(box.max.y * inverseHeight_ + 0.5f, 1.f);
    r.z1 = CellOf(box.max.z, inverseCell_);
    return r;
}

std::vector<int>& PhysicsGrid::CellFor(uint64_t key) {
    // Growing before the search keeps free slots in the table, which is what ends the probe loops.
    // The returned reference holds only until another cell is added or the cells are compacted.
    if ((cellKeys_.size() + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(64, slots_.size() * 2));
    const size_t mask = slots_.size() - 1;
    size_t i = SlotOf(key);
    for (; slots_[i].cell != kNoCell; i = (i + 1) & mask)
        if (slots_[i].key == key) return cellIds_[slots_[i].cell];
    slots_[i] = {key, static_cast<uint32_t>(cellIds_.size())};
    cellKeys_.push_back(key);
    return cellIds_.emplace_back();
}

void PhysicsGrid::Rehash(size_t slotCount) {
    slots_.assign(slotCount, Slot{});
    // Leaves as many top bits as the table needs: 64 slots give a shift of 58 and places 0 to 63.
    shift_ = 64 - __builtin_ctzll(slotCount);
    const size_t mask = slotCount - 1;
    for (size_t c = 0; c < cellKeys_.size(); ++c) {
        size_t i = SlotOf(cellKeys_[c]);
        while (slots_[i].cell != kNoCell) i = (i + 1) & mask;
        slots_[i] = {cellKeys_[c], static_cast<uint32_t>(c)};
    }
}

void PhysicsGrid::Insert(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int z = range.z0; z <= range.z1; ++z) {
                auto& ids = CellFor(Key(x, y, z));
                // Spare capacity tells a cell that was emptied, and counted as such, from one just
                // created.
                if (ids.empty() && ids.capacity() > 0) --emptyCells_;
                ids.push_back(id);
            }
}

void PhysicsGrid::Remove(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int z = range.z0; z <= range.z1; ++z) {
                const uint32_t cell = FindCell(Key(x, y, z));
                if (cell == kNoCell) continue;
                auto& ids = cellIds_[cell];
                auto pos = std::find(ids.begin(), ids.end(), id);
                if (pos != ids.end()) {
                    *pos = ids.back();
                    // The last id has filled the gap, so order within a cell is not kept.
                    ids.pop_back();
                }
                if (ids.empty()) ++emptyCells_;
            }
    if (emptyCells_ > 256 && emptyCells_ * 2 > static_cast<int>(cellIds_.size())) DropEmptyCells();
}

// Moves the used cells to the front in order. Their places change, so the table is rebuilt at the
// end.
void PhysicsGrid::DropEmptyCells() {
    size_t kept = 0;
    for (size_t c = 0; c < cellIds_.size(); ++c) {
        if (cellIds_[c].empty()) continue;
        if (kept != c) {
            cellIds_[kept] = std::move(cellIds_[c]);
            cellKeys_[kept] = cellKeys_[c];
        }
        ++kept;
    }
    cellIds_.resize(kept);
    cellKeys_.resize(kept);
    emptyCells_ = 0;
    // Keep the table at most half full, at the size the cells left need.
    size_t slotCount = 64;
    while (slotCount < kept * 2 + 2) slotCount *= 2;
    Rehash(slotCount);
}

}  // namespace engine
