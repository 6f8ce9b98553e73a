// The broad phase's grid: every id listed in the cells it covers and nowhere else, through the
// table growing, emptied cells being reused and swept out, and ranges at the grid's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/PhysicsGrid.h"

namespace {

using engine::PhysicsGrid;
using Cell = std::tuple<int, int, int>;

// What the grid should hold: the ids of each cell.
using Model = std::map<Cell, std::multiset<int>>;

std::multiset<int> Listed(const PhysicsGrid& grid, const PhysicsGrid::Range& r) {
    std::multiset<int> out;
    grid.ForEachIn(r, [&](int id) { out.insert(id); });
    return out;
}

std::multiset<int> Expected(const Model& model, const PhysicsGrid::Range& r) {
    std::multiset<int> out;
    for (const auto& [cell, ids] : model) {
        const auto [x, y, z] = cell;
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1 && z >= r.z0 && z <= r.z1)
            out.insert(ids.begin(), ids.end());
    }
    return out;
}

int UsedCells(const Model& model) {
    return static_cast<int>(
        std::count_if(model.begin(), model.end(), [](const auto& c) { return !c.second.empty(); }));
}

TEST(PhysicsGrid, ListsEveryIdInItsCellsThroughGrowthReuseAndSweeps) {
    PhysicsGrid grid(8.f, 32.f);
    Model model;
    std::mt19937 rng(11);
    struct Placed {
        int id;
        PhysicsGrid::Range range;
    };
    std::vector<Placed> placed;
    auto place = [&](int id, int x, int z, int w, int d) {
        const PhysicsGrid::Range r{x, 0, z, x + w, 0, z + d};
        grid.Insert(id, r);
        for (int cx = r.x0; cx <= r.x1; ++cx)
            for (int cz = r.z0; cz <= r.z1; ++cz) model[{cx, 0, cz}].insert(id);
        placed.push_back({id, r});
    };
    auto take = [&](size_t k) {
        const Placed p = placed[k];
        grid.Remove(p.id, p.range);
        for (int cx = p.range.x0; cx <= p.range.x1; ++cx)
            for (int cz = p.range.z0; cz <= p.range.z1; ++cz)
                model[{cx, 0, cz}].erase(model[{cx, 0, cz}].find(p.id));
        placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(k));
    };
    // Colliders driving down a long road leave thousands of emptied cells behind them, which the
    // grid reuses and sweeps out while the ones still in use keep their ids.
    for (int step = 0; step < 3000; ++step) {
        place(step, step / 2 + static_cast<int>(rng() % 4), static_cast<int>(rng() % 6) - 3,
              static_cast<int>(rng() % 3), static_cast<int>(rng() % 2));
        if (placed.size() > 20) take(rng() % placed.size());
        if (step % 97 == 0) {
            ASSERT_EQ(grid.CellCount(), UsedCells(model)) << "step " << step;
            const int x = step / 2;
            const PhysicsGrid::Range look{x - 30, -1, -8, x + 30, 1, 8};
            ASSERT_EQ(Listed(grid, look), Expected(model, look)) << "step " << step;
        }
    }
    while (!placed.empty()) take(0);
    EXPECT_EQ(grid.CellCount(), 0);
    EXPECT_TRUE(Listed(grid, {-10, -1, -10, 2000, 1, 10}).empty());
}

TEST(PhysicsGrid, CellsAtTheReachAndAcrossZeroAreKeptApart) {
    PhysicsGrid grid(8.f, 32.f);
    const int far = PhysicsGrid::kReach;
    const std::vector<PhysicsGrid::Range> cells = {
        {0, 0, 0, 0, 0, 0},          {-1, 0, 0, -1, 0, 0},           {0, -1, 0, 0, -1, 0},
        {0, 0, -1, 0, 0, -1},        {far, far, far, far, far, far}, {-far, -far, -far, -far, -far, -far},
        {far, 0, -far, far, 0, -far}};
    for (size_t i = 0; i < cells.size(); ++i) grid.Insert(static_cast<int>(i), cells[i]);
    EXPECT_EQ(grid.CellCount(), static_cast<int>(cells.size()));
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(Listed(grid, cells[i]), std::multiset<int>{static_cast<int>(i)}) << i;
    // The cell a box covers is where RangeOf puts it, on either side of zero.
    EXPECT_EQ(grid.RangeOf({engine::Vec3(-0.5f, -1.f, 7.9f), engine::Vec3(0.5f, 1.f, 8.1f)}),
              (PhysicsGrid::Range{-1, 0, 0, 0, 0, 1}));
}

}  // namespace
