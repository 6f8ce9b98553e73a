#pragma once
// What a front end asks of the game: the run (a race of its own, an endless run, a soak, a
// campaign through the menus, or the menu alone), the profile's folder, the seed, the wall
// clock, the script, and who is at the wheel. Plain values, read from the command line by the
// program; the game never reads the command line itself.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct FrontOptions {
    bool dev = false;
    int frames = -1;  // -1: until the game quits
    uint32_t seed = 0;
    bool seedSet = false;
    std::string dataDir;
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
    // `--now YYYY-MM-DDTHH:MM:SS`: the wall clock starts at this local time (Unix seconds) and
    // runs on with the game's clock; without it the game reads the system clock.
    int64_t now = 0;
    bool nowSet = false;
};

// Which front end runs the game.
enum class SessionKind {
    // No window, no sound device, simulated clock; ends when the race (or the script) is done.
    Headless,
    // The player's window: real clock, sound device, the player's own profile; ends when the
    // game quits or the window closes.
    Window,
    // Frames drawn offscreen on the simulated clock into a picture; a throw-away profile.
    Screenshot,
    // A window running an autopiloted race back to back for frame timings; a throw-away profile.
    Bench,
};

}  // namespace game
