// The physics step as a race has it: 300 box colliders along a road (pickups, traffic, cars and
// their collectors), 50 of them moving every fixed step.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr int kColliders = 300;
constexpr int kMoving = 50;
constexpr float kStep = 0.02f;
constexpr float kRoadLength = 1500.f;

struct RaceScene {
    World world;
    std::vector<Node*> movers;
    std::vector<float> speeds;

    RaceScene() {
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> along(0.f, kRoadLength);
        std::uniform_real_distribution<float> across(-18.f, 18.f);
        std::uniform_real_distribution<float> speed(40.f, 90.f);
        for (int i = 0; i < kColliders; ++i) {
            Node* n = world.CreateNode(i < kMoving ? "Car" : "Item");
            n->SetPosition(Vec3(across(rng), 0.5f, along(rng)));
            auto* c = n->AddComponent<Collider>();
            if (i < kMoving) {
                // Cars: a kinematic body with a car-sized trigger.
                c->isTrigger = true;
                c->size = Vec3(2.f, 1.5f, 4.f);
                n->AddComponent<Rigidbody>()->isKinematic = true;
                movers.push_back(n);
                speeds.push_back(speed(rng));
            } else {
                // Pickups and road props: small triggers, some solid.
                c->isTrigger = i % 3 != 0;
                c->size = Vec3(1.f);
            }
        }
        world.Step(kStep);
    }

    // Drives every car along the road with a little weaving, wrapping at the end of the loop.
    void MoveCars(int step) {
        for (size_t i = 0; i < movers.size(); ++i) {
            Vec3 p = movers[i]->position();
            p.z += speeds[i] * kStep;
            if (p.z > kRoadLength) p.z -= kRoadLength;
            p.x += 0.05f * ((step + static_cast<int>(i)) % 20 < 10 ? 1.f : -1.f);
            movers[i]->SetPositionAndRotation(p, math::Euler(0.f, static_cast<float>(step % 30) - 15.f, 0.f));
        }
    }
};

void BM_PhysicsStep300Colliders50Moving(benchmark::State& state) {
    RaceScene scene;
    int step = 0;
    for (auto _ : state) {
        scene.MoveCars(step++);
        scene.world.physics().Step(kStep);
    }
    state.counters["pairs"] = scene.world.physics().OverlappingPairCount();
}
BENCHMARK(BM_PhysicsStep300Colliders50Moving);

// The same scene with nothing moving: the price of the per-step change scan alone.
void BM_PhysicsStep300CollidersIdle(benchmark::State& state) {
    RaceScene scene;
    for (auto _ : state) scene.world.physics().Step(kStep);
}
BENCHMARK(BM_PhysicsStep300CollidersIdle);

// What opponents and weapons ask of the physics: short forward rays and blast spheres.
void BM_PhysicsQueries(benchmark::State& state) {
    RaceScene scene;
    const int carMask = ~0;
    size_t i = 0;
    for (auto _ : state) {
        Node* car = scene.movers[i++ % scene.movers.size()];
        RaycastHit hit;
        benchmark::DoNotOptimize(
            Physics::Raycast(car->position() + Vec3(0.7f, 0.8f, 0.f), car->forward(), hit, 10.f, carMask));
        benchmark::DoNotOptimize(Physics::OverlapSphere(car->position(), 20.f));
    }
}
BENCHMARK(BM_PhysicsQueries);

}  // namespace
