// One full physics step of a race: five racing cars and the level's traffic on a shipped road,
// the player's car on the autopilot (a frame of exactly one fixed step: the cars' steps, the
// race controller's rule check, rubber band and tip, the physics with its trigger contacts).
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/race/RaceDriver.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// An endless run: five cars and traffic on every lane, and no finish line to end it early.
std::unique_ptr<racetest::RaceDriver> StartRace() {
    racetest::DriverOptions options;
    options.endless = true;
    options.endlessPathRow = 1;
    options.hero = 101;
    options.seed = 3;
    options.frameSeconds = engine::Time::fixedDeltaTime;
    auto driver = std::make_unique<racetest::RaceDriver>(options);
    // Out of the start, with the traffic laid ahead.
    for (int i = 0; i < 20 * 50 && driver->Ready(); ++i) driver->Frame();
    return driver;
}

void BM_RacePhysicsStep(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto driver = StartRace();
    if (!driver->Ready() || driver->scene().carManager->carMoveList.size() != 5) {
        state.SkipWithError("the race did not start with five cars");
        return;
    }
    size_t traffic = 0;
    for (auto _ : state) {
        if (driver->scene().controller->Decided()) {
            state.PauseTiming();
            driver.reset();
            driver = StartRace();
            state.ResumeTiming();
        }
        driver->Frame();
        traffic += driver->traffic()->live.size();
    }
    state.counters["components"] = static_cast<double>(driver->world().ComponentCount());
    state.counters["traffic"] =
        benchmark::Counter(static_cast<double>(traffic), benchmark::Counter::kAvgIterations);
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * engine::Time::fixedDeltaTime, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RacePhysicsStep);

}  // namespace

namespace {

// A whole shipped 3-lap Rank race (level 27: five cars and traffic) at 30 frames per second, from
// the start to the player's finish. Reports simulated race seconds per wall second.
void BM_WholeRaceWithTraffic(benchmark::State& state) {
    engine::Log::SetConsole(false);
    double simulated = 0.0;
    for (auto _ : state) {
        racetest::DriverOptions options;
        options.level = 27;
        options.hero = 105;
        options.seed = 5;
        racetest::RaceDriver driver(options);
        const racetest::RaceResult r = driver.Run();
        if (!r.decided || r.cars != 5) {
            state.SkipWithError("the race did not run to its end with five cars");
            return;
        }
        simulated += r.raceSeconds;
    }
    state.counters["race_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRaceWithTraffic)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same 3-lap race (level 27, five cars) with everything on: the pickup layout with coins,
// prop boxes, pads and traffic, the autopilot taking pickups and firing its props and skill
// buttons, the opponents using theirs, weapons in flight, car and scene effects, the camera and
// the race flow from the camera sweep and countdown to the finish. Reports simulated race seconds
// per wall second; the scene's build, the camera sweep and the countdown are left out of the time.
void BM_WholeRaceWithPickupsAndWeapons(benchmark::State& state) {
    engine::Log::SetConsole(false);
    double simulated = 0.0;
    double used = 0.0;
    double coins = 0.0;
    double components = 0.0;
    for (auto _ : state) {
        racetest::DriverOptions options;
        options.level = 27;
        options.hero = 105;
        options.seed = 5;
        options.props = true;
        // Building the scene, the camera sweep and the countdown are not the race.
        state.PauseTiming();
        auto driver = std::make_unique<racetest::RaceDriver>(options);
        state.ResumeTiming();
        const racetest::RaceResult r = driver->Run();
        if (!r.decided || r.cars != 5) {
            state.SkipWithError("the race did not run to its end with five cars");
            return;
        }
        simulated += r.raceSeconds;
        used += r.propsUsed;
        coins += r.coins;
        components += driver->world().ComponentCount();
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
    }
    state.counters["race_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["props_used"] = benchmark::Counter(used, benchmark::Counter::kAvgIterations);
    state.counters["coins"] = benchmark::Counter(coins, benchmark::Counter::kAvgIterations);
    state.counters["components"] = benchmark::Counter(components, benchmark::Counter::kAvgIterations);
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRaceWithPickupsAndWeapons)->Unit(benchmark::kMillisecond);

}  // namespace
