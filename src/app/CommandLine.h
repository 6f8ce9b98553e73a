#pragma once
// The program's options.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    int frames = -1;  // -1: until the game quits
    uint32_t seed = 0;
    bool seedSet = false;
    int fps = -1;  // -1: the game decides
    bool uncapped = false;
    std::string dataDir;
    // Check that the shipped tables fit together, report every broken reference and exit.
    bool checkContent = false;
    // Play one clip (or every clip when the id is empty) through the sound device and exit.
    bool soundTest = false;
    std::string soundTestId;
    // With --sound-test: write the clips as WAV files into this directory instead.
    std::string wavDir;
    // Host messages (method, argument) delivered to the build configuration at the start.
    std::vector<std::pair<std::string, std::string>> hostMessages;
    // The leaderboard service's base address for this run ("" keeps the setting).
    std::string leaderboardUrl;
    // The headless game: race level `raceLevel` (0: none) or an endless run, with the hero of
    // model id `hero` (0: the profile's choice), the autopilot at the wheel, scripted presses.
    int raceLevel = 0;
    // `--race next`: the highest level the profile has unlocked, as the level box opens on.
    bool raceNext = false;
    bool endless = false;
    int hero = 0;
    bool autopilot = false;
    // `--tutorial`: a race started from the command line plays the tutorial as the profile has it
    // (such races play as a returning player otherwise).
    bool tutorial = false;
    // `--casual`: the autopilot drives as a less able player (late turns, props fired at random).
    bool casual = false;
    std::string scriptFile;
    // `--soak N`: N autopiloted races over random levels, heroes and seeds (0: no soak).
    int soakRaces = 0;
    // `--campaign N`: N races played through the menus from the profile's current level, pressing
    // the real buttons (0: no campaign).
    int campaignRaces = 0;
    // `--quality high|middle|low` fixes the device quality tier ("" lets the game decide).
    std::string quality;
    // A headless game that has not finished after this many simulated seconds stops with an
    // error (0: the default limit).
    double maxSeconds = 0.0;
    // The window's size in screen coordinates (and the picture's, with --screenshot), and
    // whether it starts fullscreen.
    int width = 1280;
    int height = 720;
    bool sizeSet = false;
    bool fullscreen = false;
    // `--screenshot FILE`: run --frames frames offscreen on the simulated clock and save the
    // last one as a PNG ("" for none).
    std::string screenshotFile;
    // `--bench-frames N`: time N frames of an autopiloted race in an uncapped window (0: none).
    int benchFrames = 0;
    // `--bench-menu`: open the window, time launch → main menu interactive, and exit.
    bool benchMenu = false;
    // `--now YYYY-MM-DDTHH:MM:SS`: the wall clock starts at this local time (Unix seconds) and
    // runs on with the game's clock; without it the game reads the system clock.
    int64_t now = 0;
    bool nowSet = false;
};

// Parses argv into `out`; false with a message in `error` on an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
// Whether the options parsed fit together; false with a message in `error` when they do not.
bool CheckCombination(const Options& out, std::string& error);
// The --help text.
std::string HelpText();

}  // namespace app
