// The frame loop with many live objects: 1,000 nodes with one component each.
#include <benchmark/benchmark.h>

#include "engine/Node.h"
#include "engine/World.h"

namespace {

// A little per-frame and per-step work, like a pickup bobbing and checking a distance.
class Spinner : public engine::Component {
  public:
    void Update() override {
        angle_ += 90.f * 0.0333f;
        node()->SetLocalRotation(engine::math::Euler(0.f, angle_, 0.f));
    }
    void FixedUpdate() override { distance_ += node()->localPosition().z * 0.02f; }

  private:
    float angle_ = 0.f;
    float distance_ = 0.f;
};

void BM_LoopFrame1000Nodes(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::Node* n = world.CreateNode("item" + std::to_string(i));
        n->SetLocalPosition({static_cast<float>(i % 40), 0.f, static_cast<float>(i)});
        n->AddComponent<Spinner>();
    }
    world.Step(1.f / 30.f);
    for (auto _ : state) {
        world.Step(1.f / 30.f);
    }
    state.counters["nodes"] = 1000;
}
BENCHMARK(BM_LoopFrame1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
