// The road look-up every car, pickup and weapon calls: GetPointByLen at random lengths (pickup
// placement, weapons) and at steadily growing lengths (a car driving, one call per physics step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/data/RoadData.h"
#include "game/track/RoadPathManager.h"

namespace {

using game::RoadPathManager;

// A wobbly loop of 24 control points, about 2,000 units round: 2,501 smoothed points, the size
// of a shipped track.
std::string LoopTable() {
    std::string cell;
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.f;
        const float r = 320.f + 40.f * std::sin(3.f * a);
        if (i > 0) cell += "^";
        cell += std::to_string(r * std::cos(a)) + "*" + std::to_string(5.f * std::sin(2.f * a)) + "*" +
                std::to_string(r * std::sin(a));
    }
    return "Id,Note,Type,Content\r\n1,bench,," + cell + "\r\n";
}

// A built road in its own world, torn down with the fixture.
struct Road {
    Road() : text(LoopTable()) {
        game::RoadData::ResetInstance(std::make_unique<game::RoadData>(game::TableText{text}));
        engine::Node* n = world.CreateNode("RoadPath");
        n->SetActive(false);
        road = n->AddComponent<RoadPathManager>();
        road->pathId = 1;
        road->isShowDebugLine = false;
        n->SetActive(true);
    }
    ~Road() { game::RoadData::ResetInstance(); }
    std::string text;
    engine::World world;
    RoadPathManager* road = nullptr;
};

void BM_RoadPathGetPointByLenRandom(benchmark::State& state) {
    Road r;
    engine::Random::InitState(3);
    std::vector<float> lens(4096);
    for (float& l : lens) l = engine::Random::Range(0.f, 3.f * r.road->pathLen);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.road->GetPointByLen(lens[i], 2.f));
        i = (i + 1) & 4095;
    }
    state.counters["points"] = static_cast<double>(r.road->smoothPointList.size());
}
BENCHMARK(BM_RoadPathGetPointByLenRandom);

// One car at 30 units per second, 50 steps per second, over several laps, keeping its hint.
void BM_RoadPathGetPointByLenSequential(benchmark::State& state) {
    Road r;
    float len = 0.f;
    int hint = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.road->GetPointByLen(len, 2.f, hint));
        len += 0.6f;
        if (len > 8.f * r.road->pathLen) len = 0.f;
    }
}
BENCHMARK(BM_RoadPathGetPointByLenSequential);

// The same drive without a hint: every query bisects.
void BM_RoadPathGetPointByLenSequentialNoHint(benchmark::State& state) {
    Road r;
    float len = 0.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.road->GetPointByLen(len, 2.f));
        len += 0.6f;
        if (len > 8.f * r.road->pathLen) len = 0.f;
    }
}
BENCHMARK(BM_RoadPathGetPointByLenSequentialNoHint);

}  // namespace
