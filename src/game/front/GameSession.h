#pragma once
// GameSession: the game as every front end runs it. It prepares the profile, the seed, the script
// and the world, boots into the menu scene the way the game starts, then chooses the race in the
// profile as the level box would (the one asked for on the command line, or the highest level the
// profile has unlocked) and loads the race scene through the loading screen; the countdown, the
// race and the end boxes run as they do for a player (pressed by the player, by the script, or by
// a box pilot that presses Enter on each end box), and one JSON line is handed to the platform
// (FrontPlatform::result) when the score screen has credited the rewards. A soak runs many such
// races in one process. The front ends reach it through GameFront and differ only in how frames
// are run and shown: headless on the simulated clock, in a window on the real clock, or
// offscreen into a picture.

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/front/FrontOptions.h"
#include "game/front/GameFront.h"
#include "game/front/RaceWatcher.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class BoxPilot;
class CampaignPilot;
class NoticeBox;
class ScriptPlayer;
class TempProfile;

class GameSession {
  public:
    GameSession(const FrontOptions& opts, SessionKind kind, FrontPlatform platform);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Prepares the data directory, the seed, the script, the sound back-end and the world with
    // its scenes; 0, or the exit code to leave with (the reason goes to the platform's problem).
    int Prepare();
    // Loads the menu scene: the game starts as on the device. Front ends with a graphics device
    // call it once the device has been described to the game.
    void Boot();
    // Before each frame: the script's and the pilot's presses for it. False: stop now.
    bool BeforeFrame();
    // After each frame: watches the race, chooses the race once the menu is up and reports
    // results. False: stop now.
    bool AfterFrame();
    // Hands out what the run ends with (the soak summary, a frames line); the exit code.
    int Finish(int framesRun);
    // Ends the game: the world goes (writing the profile as it does), then the profile, the
    // back-ends and a temporary profile folder. The destructor does it too.
    void Close();
    // Why Prepare refused to start on the data folder ("" when it did not): the folder is
    // unusable, or another game holds it.
    const std::string& startupProblem() const { return startupProblem_; }
    // Results that could not be stored.
    int unsaved() const { return unsaved_; }

    engine::World& world() { return *world_; }
    // 0 so far, or the exit code of a failure (1 the run failed).
    int rc() const { return rc_; }
    // The race scene is up and the loading screen has gone: what a player sees is the race (from
    // the countdown to the score screen).
    bool RaceInView() const;
    // The race itself runs: past the countdown, not paused and not yet over.
    bool Racing() const;
    // Results handed out so far.
    int results() const { return results_; }
    // The menu scene is up with its boxes and the loading screen has gone: a player can press.
    bool MenuReady() const;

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
        // Resident memory of the process when the race scene has just been loaded, in kB.
        long rssKb = 0;
    };

    bool UsesTempProfile() const;
    // Whether this run plays the tutorial: the menu path does; a race started from the command
    // line (and a picture or benchmark run) does only with --tutorial.
    bool PlaysTutorial() const;
    // Checks and locks the data folder; false (with the problem handed out) when the game must not
    // start on it.
    bool TakeDataDirectory();
    bool ValidateChoice(std::string& error) const;
    RaceRequest FirstRace();
    void RequestRace(const RaceRequest& request);
    RaceRequest NextSoakRace();
    void OnSceneLoaded(const std::string& name);
    void ReportResult();
    bool OverBudget();
    int PersistentComponents() const;
    bool PersistentFlat() const;
    bool PoolsFlat() const;
    int PoolInstances() const;
    std::string SoakSummary(bool ok) const;
    std::string CampaignSummary() const;
    double WallSeconds() const;
    // What stops the run, and the lines it ends with, handed to the platform.
    void Problem(const std::string& text) const;
    void Line(const std::string& text) const;

    const FrontOptions& opts_;
    SessionKind kind_;
    FrontPlatform platform_;
    // A race is chosen once the menu is up.
    bool game_ = false;
    int rc_ = 0;
    uint32_t seed_ = 0;
    std::unique_ptr<TempProfile> temp_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<BoxPilot> pilot_;
    // `--campaign N`: the menus are pressed through by the campaign pilot.
    std::unique_ptr<CampaignPilot> campaign_;
    long long campaignCoins_ = 0;
    double lastResultAt_ = 0.0;
    RaceWatcher watcher_;
    bool raceRequested_ = false;
    bool raceInView_ = false;
    // The main menu has taken presses once (logged the first time).
    bool menuSeen_ = false;
    // The scene loaded last is the race scene (its score screen included).
    bool raceSceneLoaded_ = false;
    int results_ = 0;
    int unsaved_ = 0;
    bool closed_ = false;
    std::string startupProblem_;
    NoticeBox* notice_ = nullptr;
    double raceStartedAt_ = 0.0;
    std::mt19937 soakRandom_;
    int soakDone_ = 0;
    std::vector<SoakRecord> soakRecords_;
    std::chrono::steady_clock::time_point wallStart_;
};

}  // namespace game
