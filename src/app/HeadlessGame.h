#pragma once
// HeadlessGame: the whole game without a window or a sound device, on the simulated clock. It
// boots into the menu scene the way the game starts; with --race or --endless it then chooses
// the race in the profile as the level box would and loads the race scene through the loading
// screen; the countdown, the race and the end boxes run as they do for a player (pressed by the
// script, or by a box pilot that presses Enter on each end box), and one JSON line is printed
// when the score screen has credited the rewards. A soak runs many such races in one process.

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RaceWatcher.h"

namespace engine {
class GameLoop;
class World;
}  // namespace engine

namespace app {

class BoxPilot;
class ScriptPlayer;
class TempProfile;

class HeadlessGame {
  public:
    explicit HeadlessGame(const Options& opts);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs the game; returns the exit code (0 done, 1 the run failed, 2 bad input).
    int Run();

  private:
    // What one soak race measured, for the summary.
    struct SoakRecord {
        bool won = false;
        // Components of what outlives the scenes, when the race scene has just been loaded.
        int persistentComponents = 0;
        // Pooled instances when the race scene has just been loaded (the pools start empty with
        // every scene) and at the score screen.
        int poolsAtStart = 0;
        int poolInstances = 0;
    };

    int Setup();
    bool ValidateChoice(std::string& error) const;
    bool MenuReady() const;
    void RequestRace(const RaceRequest& request);
    RaceRequest NextSoakRace();
    void OnSceneLoaded(const std::string& name);
    bool RunFrames(int& rc);
    void ReportResult();
    int PersistentComponents() const;
    bool PersistentFlat() const;
    bool PoolsFlat() const;
    int PoolInstances() const;
    std::string SoakSummary(bool ok) const;
    double WallSeconds() const;

    const Options& opts_;
    bool game_ = false;
    uint32_t seed_ = 0;
    std::unique_ptr<TempProfile> temp_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::GameLoop> loop_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<BoxPilot> pilot_;
    RaceWatcher watcher_;
    bool raceRequested_ = false;
    int results_ = 0;
    double raceStartedAt_ = 0.0;
    std::mt19937 soakRandom_;
    int soakDone_ = 0;
    std::vector<SoakRecord> soakRecords_;
    std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace app
