#pragma once
// GameFront: the one way into the game for the front ends (the window, the headless game, the
// screenshots and the frame bench). A front end hands it what was asked for (FrontOptions: a
// race of its own, an endless run, a soak, a campaign, a script, or the menu alone) and what the
// platform gives (FrontPlatform: where lines go, the sound device), then boots it, runs its
// frames between BeforeFrame (the script's and the pilots' presses for the frame) and AfterFrame
// (the race watched, results handed out), and asks whether a race is in view. Everything that
// drives or reads the game's boxes stays behind it; the front ends own only the window, the
// graphics device, the player's input devices, the clock they run frames on and the exit code.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/front/FrontOptions.h"
#include "game/services/DeviceInfo.h"

namespace engine {
class AudioBank;
class World;
}  // namespace engine

namespace game {

class GameSession;

// What the program gives the game to run on.
struct FrontPlatform {
    // A race's one-line JSON result, written out (and flushed) at once.
    std::function<void(const std::string&)> result;
    // A line the run ends with on standard output (a summary, the frames run).
    std::function<void(const std::string&)> line;
    // What stops the run or is wrong with what was asked, for standard error.
    std::function<void(const std::string&)> problem;
    // Opens the sound device; null: the game keeps its sound bookkeeping on a silent back-end.
    std::function<void()> openSoundDevice;
};

// What the content check found in the installed tables.
struct ContentFindings {
    // One line per broken reference.
    std::vector<std::string> problems;
    // What was checked, in a few words.
    std::string summary;
};

class GameFront {
  public:
    GameFront(const FrontOptions& opts, SessionKind kind, FrontPlatform platform);
    ~GameFront();
    GameFront(const GameFront&) = delete;
    GameFront& operator=(const GameFront&) = delete;

    // Prepares the data folder, the seed, the script, the sound and the world with its scenes;
    // 0, or the exit code to leave with (the reason went to `problem`).
    int Prepare();
    // Why Prepare refused the data folder ("" when it did not), for a message box.
    const std::string& startupProblem() const;
    // Loads the menu scene, as the game starts on the device. A front end with a graphics device
    // calls it once the device has been described (DescribeDevice).
    void Boot();
    // Before each frame: the script's and the pilots' presses for it. False: stop now.
    bool BeforeFrame();
    // After each frame: watches the race, chooses the race asked for once the menu is up and
    // hands out results. False: stop now.
    bool AfterFrame();
    // Hands out what the run ends with (a summary, the frames line); the exit code.
    int Finish(int framesRun);
    // Ends the game: the world goes (writing the profile), then the back-ends and a throw-away
    // profile folder. The destructor does it too.
    void Close();

    // The world the front end runs frames of and draws.
    engine::World& world();
    // The race scene is up and the loading screen has gone (countdown to score screen).
    bool RaceInView() const;
    // The race itself runs: past the countdown, not paused and not yet over.
    bool Racing() const;
    // The menu scene is up with its boxes and the loading screen has gone: a player can press.
    bool MenuReady() const;

    // The player closes the game (the window's close): it leaves as through its own exit, the
    // profile saved first.
    static void Quit();
    // The graphics device the front end draws with, for the quality tier.
    static void DescribeDevice(const DeviceInfo& info);
    // Whether a graphics API version text is of the OpenGL ES 3 class.
    static bool IsOpenGLES3Class(std::string_view versionText);
    // The quality tier is Low: the front end may draw the 3D view smaller.
    static bool LowQuality();
    // Whether `name` names a quality tier (high, middle, low).
    static bool IsQualityName(const std::string& name);
    // Checks that the installed tables fit together.
    static ContentFindings CheckContent();
    // The game's synthesised sounds, for the sound test.
    static std::shared_ptr<const engine::AudioBank> SoundBank();

  private:
    std::unique_ptr<GameSession> session_;
};

}  // namespace game
