#pragma once
// PhysicsGrid: the physics broad phase, a sparse uniform grid of cells. Each collider is listed in
// every cell its bounds cover, so candidates for a box are found in the few cells it covers
// instead of among all colliders. Cells are taller than wide, and the middle layer of cells is
// centred on height 0, because a race happens on a road near the ground.

#include <cstdint>
#include <vector>

#include "engine/OrientedBox.h"

namespace engine {

class PhysicsGrid {
  public:
    // Cell coordinates stay within ±kReach (21 bits each) so that three pack into one key.
    static constexpr int kReach = (1 << 20) - 1;

    // The block of cells a box covers, inclusive.
    struct Range {
        int x0 = 0, y0 = 0, z0 = 0;
        int x1 = -1, y1 = -1, z1 = -1;
        bool operator==(const Range&) const = default;
        // Number of cells in the block (0 for an empty block).
        int64_t Count() const;
    };

    // Cell width and depth (`cellSize`) and height (`cellHeight`) in world units.
    PhysicsGrid(float cellSize, float cellHeight);

    // The cells `box` covers (clamped to the grid's reach); `box` must be finite.
    Range RangeOf(const Aabb& box) const;
    // Lists `id` in every cell of `range`.
    void Insert(int id, const Range& range);
    // Takes `id` out of every cell of `range`.
    void Remove(int id, const Range& range);
    // Calls `visit(id)` for every id listed in the cells of `range`; an id listed in several
    // cells is visited once per cell.
    template <class F>
    void ForEachIn(const Range& range, F&& visit) const;
    // Number of cells that hold at least one id.
    int CellCount() const { return static_cast<int>(cellIds_.size()) - emptyCells_; }

  private:
    static uint64_t Key(int x, int y, int z) {
        auto part = [](int v) { return static_cast<uint64_t>(v + kReach) & 0x1FFFFFu; };
        return part(x) | (part(y) << 21) | (part(z) << 42);
    }
    // The place of the cell with `key` in cellIds_, or kNoCell.
    uint32_t FindCell(uint64_t key) const {
        if (slots_.empty()) return kNoCell;
        const size_t mask = slots_.size() - 1;
        for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.cell == kNoCell || slot.key == key) return slot.cell;
        }
    }
    // The ids of the cell with `key`, adding the cell when it is new.
    std::vector<int>& CellFor(uint64_t key);
    // Rebuilds the table with `slotCount` slots (a power of two) for the cells there are.
    void Rehash(size_t slotCount);
    size_t SlotOf(uint64_t key) const {
        // Fibonacci hashing: the top bits of the product spread neighbouring cells apart without
        // a division, which a look-up per cell per collider per step would feel.
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void DropEmptyCells();

    float inverseCell_;
    float inverseHeight_;
    // The cells: an open-addressed table (linear probing, at most half full) from a cell's key to
    // its place in cellIds_ / cellKeys_. Emptied cells stay allocated for the next collider
    // passing through; they are swept out once they outnumber the used ones.
    struct Slot {
        uint64_t key = 0;
        uint32_t cell = kNoCell;
    };
    static constexpr uint32_t kNoCell = ~0u;
    std::vector<Slot> slots_;
    int shift_ = 64;
    std::vector<std::vector<int>> cellIds_;
    std::vector<uint64_t> cellKeys_;
    int emptyCells_ = 0;
};

template <class F>
void PhysicsGrid::ForEachIn(const Range& range, F&& visit) const {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int y = range.y0; y <= range.y1; ++y)
            for (int z = range.z0; z <= range.z1; ++z) {
                const uint32_t cell = FindCell(Key(x, y, z));
                if (cell == kNoCell) continue;
                for (int id : cellIds_[cell]) visit(id);
            }
}

}  // namespace engine
