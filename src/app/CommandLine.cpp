/*
 * Turns the words of the command line into an Options value, or into a message that says why they
 * are refused. ParseCommandLine looks each option up in a table; its row either switches on a bool
 * or hands the next word to a reader that checks and stores it. Once all words are read,
 * CheckCombination tests the options against each other. It takes an empty text, a zero count or a
 * negative frame number to mean "not given", so the readers refuse such values wherever they would
 * be mistaken for that. The help text is kept by hand beside the table.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/Http.h"
#include "engine/WallClock.h"
#include "game/front/GameFront.h"

namespace app {
namespace {

// Largest window or picture side accepted, in pixels.
constexpr long long kMaxWindowSide = 8192;

// Accepts the text only if all of it is one decimal number within lo and hi, both included.
// from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail; "12x" fails because
// the end pointer stops at the x, and a number too large for long long fails through the error
// code. `out` is written on success only.
bool ParseInt(std::string_view text, long long lo, long long hi, long long& out) {
    long long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Reads a whole number from lo to hi into `field`; otherwise "WHAT, not 'VALUE'" in `error`.
template <typename T>
bool Whole(const char* v, long long lo, long long hi, const char* what, T& field, std::string& error) {
    // The value goes through long long, so a number too large for the field's own type is compared
    // with `hi` before it is narrowed. For --seed, 4294967296 is still read exactly here and then
    // refused.
    long long n = 0;
    if (!ParseInt(v, lo, hi, n)) {
        error = std::string(what) + ", not '" + v + "'";
        return false;
    }
    // The cast is not checked, so a caller has to pass limits that fit the type of its field.
    field = static_cast<T>(n);
    return true;
}

// Stores a text that may not be empty into `field`; otherwise `what` in `error`.
bool Text(const char* v, const char* what, std::string& field, std::string& error) {
    // The first character is read straight away, so `v` must not be null and a row with an
    // optional value cannot use this reader. Empty text is refused because CheckCombination reads
    // an empty file or directory name as the option not being given.
    if (!*v) {
        error = what;
        return false;
    }
    field = v;
    return true;
}

// A window or picture side in pixels, for `name` (--width or --height).
bool Pixels(const char* v, std::string_view name, int& field, Options& out, std::string& error) {
    long long n = 0;
    if (!ParseInt(v, 1, kMaxWindowSide, n)) {
        error = std::string(name) + " needs a number of pixels from 1 to " + std::to_string(kMaxWindowSide) +
                ", not '" + std::string(v) + "'";
        return false;
    }
    field = static_cast<int>(n);
    // Records that a size was asked for, even one equal to the default, so that CheckCombination
    // can refuse it together with --headless.
    out.sizeSet = true;
    return true;
}

// One option: a switch that turns on `flag`, or an option whose value `read` checks and stores
// (false with a message in `error`). An `optionalValue` may be left out: `read` gets nullptr.
struct OptionRow {
    // Matched as a whole and with its dashes, so a second spelling such as -h needs a row of its
    // own.
    std::string_view name;
    // A pointer to a member, not to a variable: the constant table can then serve whichever
    // Options object the caller passes in.
    bool Options::*flag = nullptr;
    // A row needs either this or `flag`. With both set the flag wins and the reader is never
    // called; with neither, ParseCommandLine would call a null pointer. It is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    bool (*read)(const char* v, Options& out, std::string& error) = nullptr;
    // Only a reader that copes with nullptr may set this.
    bool optionalValue = false;
};

// Every option, one row each (the --help text describes them; keep both in step).
const OptionRow kOptions[] = {
    {.name = "--help", .flag = &Options::help},
    {.name = "-h", .flag = &Options::help},
    {.name = "--version", .flag = &Options::version},
    {.name = "--headless", .flag = &Options::headless},
    {.name = "--dev", .flag = &Options::dev},
    {.name = "--check-content", .flag = &Options::checkContent},
    {.name = "--sound-test",
     .read =
         [](const char* v, Options& o, std::string&) {
             // The switch is set with or without an id. Without one, soundTestId keeps the value
             // it had.
             o.soundTest = true;
             if (v) o.soundTestId = v;
             return true;
         },
     .optionalValue = true},
    {.name = "--wav-dir",
     .read = [](const char* v, Options& o,
                std::string& e) { return Text(v, "--wav-dir needs a directory", o.wavDir, e); }},
    {.name = "--uncapped", .flag = &Options::uncapped},
    {.name = "--frames",
     .read =
         [](const char* v, Options& o, std::string& e) {
             // Zero is allowed and counts as given: CheckCombination takes only a negative frame
             // number to mean that --frames was left out.
             return Whole(v, 0, 100000000, "--frames needs a whole number of frames", o.frames, e);
         }},
    {.name = "--seed",
     .read =
         [](const char* v, Options& o, std::string& e) {
             if (!Whole(v, 0, 4294967295LL, "--seed needs a number from 0 to 4294967295", o.seed, e))
                 return false;
             // Zero is a valid seed, so the number alone could not tell a given seed from a
             // missing one.
             o.seedSet = true;
             return true;
         }},
    {.name = "--fps",
     .read =
         [](const char* v, Options& o, std::string& e) {
             return Whole(v, 0, 1000, "--fps needs a frame rate from 0 to 1000", o.fps, e);
         }},
    {.name = "--now",
     .read =
         [](const char* v, Options& o, std::string& e) {
             std::optional<int64_t> when = engine::WallClock::ParseLocal(v);
             if (!when) {
                 e = "--now needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + std::string(v) + "'";
                 return false;
             }
             // Stored only after the text has parsed, and marked with nowSet because no time value
             // by itself could mean "not given".
             o.now = *when;
             o.nowSet = true;
             return true;
         }},
    {.name = "--data-dir",
     .read = [](const char* v, Options& o,
                std::string& e) { return Text(v, "--data-dir needs a directory", o.dataDir, e); }},
    {.name = "--host-message",
     .read =
         [](const char* v, Options& o, std::string& e) {
             std::string_view text = v;
             // Splits at the first equals sign, so the argument may hold more of them: "Name=a=b"
             // gives Name and "a=b". "Name=" gives an empty argument, while "=2" is refused
             // because a message needs a name.
             size_t eq = text.find('=');
             if (eq == std::string_view::npos || eq == 0) {
                 e = "--host-message needs Name=Argument, not '" + std::string(text) + "'";
                 return false;
             }
             // Appends, so repeated messages are all kept, in the order they were given.
             o.hostMessages.emplace_back(std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)));
             return true;
         }},
    {.name = "--leaderboard-url",
     .read =
         [](const char* v, Options& o, std::string& e) {
             std::string why;
             // CheckAddress puts its reason into `why`, which becomes the middle of the message.
             if (!engine::Http::CheckAddress(v, &why)) {
                 e = "--leaderboard-url needs an http:// or https:// address: " + why + " ('" +
                     std::string(v) + "')";
                 return false;
             }
             o.leaderboardUrl = v;
             return true;
         }},
    {.name = "--race",
     .read =
         [](const char* v, Options& o, std::string& e) {
             // The word next is tested before the number reader, which would refuse it. Each form
             // clears the other's field, so the last --race wins: "--race 5 --race next" leaves
             // raceNext true and raceLevel 0.
             if (std::string_view(v) == "next") {
                 o.raceNext = true;
                 o.raceLevel = 0;
                 return true;
             }
             if (!Whole(v, 1, 100000, "--race needs a level number from 1 (or next)", o.raceLevel, e))
                 return false;
             o.raceNext = false;
             return true;
         }},
    {.name = "--endless", .flag = &Options::endless},
    {.name = "--hero",
     .read =
         [](const char* v, Options& o, std::string& e) {
             // Only the range is checked here, not whether such a model exists. Starting at 101
             // also keeps 0 free, which CheckCombination reads as no hero chosen.
             return Whole(v, 101, 99999, "--hero needs a model id (type x 100 + level, e.g. 101)", o.hero, e);
         }},
    {.name = "--autopilot", .flag = &Options::autopilot},
    {.name = "--tutorial", .flag = &Options::tutorial},
    {.name = "--casual", .flag = &Options::casual},
    {.name = "--script",
     .read = [](const char* v, Options& o,
                std::string& e) { return Text(v, "--script needs a file", o.scriptFile, e); }},
    {.name = "--soak",
     .read =
         [](const char* v, Options& o, std::string& e) {
             // The lower limit of 1 matters: CheckCombination takes 0 to mean no soak run. The
             // same holds for --campaign and --bench-frames.
             return Whole(v, 1, 1000000, "--soak needs a number of races from 1", o.soakRaces, e);
         }},
    {.name = "--bench-menu", .flag = &Options::benchMenu},
    {.name = "--campaign",
     .read =
         [](const char* v, Options& o, std::string& e) {
             return Whole(v, 1, 100000, "--campaign needs a number of races from 1", o.campaignRaces, e);
         }},
    {.name = "--quality",
     .read =
         [](const char* v, Options& o, std::string& e) {
             // The name is checked before it is stored, so a value that came from this option is
             // one that GameFront accepts.
             if (!game::GameFront::IsQualityName(v)) {
                 e = "--quality needs high, middle or low, not '" + std::string(v) + "'";
                 return false;
             }
             o.quality = v;
             return true;
         }},
    {.name = "--max-seconds",
     .read =
         [](const char* v, Options& o, std::string& e) {
             return Whole(v, 1, 100000000, "--max-seconds needs a whole number of seconds from 1",
                          o.maxSeconds, e);
         }},
    {.name = "--width",
     .read = [](const char* v, Options& o, std::string& e) { return Pixels(v, "--width", o.width, o, e); }},
    {.name = "--height",
     .read = [](const char* v, Options& o, std::string& e) { return Pixels(v, "--height", o.height, o, e); }},
    {.name = "--fullscreen", .flag = &Options::fullscreen},
    {.name = "--screenshot",
     .read = [](const char* v, Options& o,
                std::string& e) { return Text(v, "--screenshot needs a file name", o.screenshotFile, e); }},
    {.name = "--bench-frames",
     .read =
         [](const char* v, Options& o, std::string& e) {
             return Whole(v, 1, 10000000, "--bench-frames needs a number of frames from 1", o.benchFrames, e);
         }},
};

// Compares whole names, so abbreviations and the form "--frames=10" are not found; a value has to
// be a word of its own. Returns nullptr for an unknown name, otherwise a pointer into the constant
// table, which stays valid for the whole run. If two rows shared a name, the first would be used.
const OptionRow* FindOption(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace

// The adjacent literals join into one string, so each piece has to bring its own line break.
// Limits, defaults and option names are typed out here and not taken from the table, so a change
// to a row does not show up until this text is changed as well.
std::string HelpText() {
    return "Usage: mecharally [options]\n"
           "\n"
           "Mecha Rally: a kart-racing game with robots, props and traffic.\n"
           "\n"
           "Options:\n"
           "  --help              show this text and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window or sound device, on a simulated clock;\n"
           "                      needs --race, --endless, --soak, --campaign, --script or\n"
           "                      --frames to end the run\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed the random source (repeatable runs)\n"
           "  --fps N             target frame rate (0 = paced by the display)\n"
           "  --uncapped          run frames back to back (benchmarks)\n"
           "  --data-dir DIR      keep the profile and settings in DIR\n"
           "  --dev               developer mode: the log goes to the console\n"
           "  --check-content     check that the installed data tables fit together and exit\n"
           "                      (1 when a reference is broken)\n"
           "  --sound-test [ID]   play one sound id, or every id in turn, and exit\n"
           "  --wav-dir DIR       with --sound-test: write the clips as WAV files into DIR\n"
           "  --host-message Name=Argument\n"
           "                      send a host message to the build configuration at the start\n"
           "                      (repeatable), e.g. SetPayVersionType=2\n"
           "  --leaderboard-url URL\n"
           "                      the leaderboard service's base address for this run\n"
           "  --quality high|middle|low\n"
           "                      fix the device quality tier (box animations run on high only;\n"
           "                      low draws the 3D view at three quarters of the size)\n"
           "  --now YYYY-MM-DDTHH:MM:SS\n"
           "                      the game's date and time (local) at the start; it runs on with\n"
           "                      the game's clock (simulated when headless). Default: the system\n"
           "                      clock\n"
           "\n"
           "The window (without --headless):\n"
           "  --width W --height H  window size (default 1280 x 720); F11 toggles fullscreen\n"
           "  --fullscreen        start fullscreen\n"
           "  --screenshot FILE   run --frames N frames offscreen on the simulated clock and save\n"
           "                      the last one as a PNG of --width x --height pixels\n"
           "  --bench-frames N    time N racing frames (after the countdown) of an autopiloted race in\n"
           "                      an uncapped window and print the frame-time percentiles, the worst\n"
           "                      frame and what it did, draw calls, triangles, peak memory and the\n"
           "                      time to the first frame\n"
           "  --bench-menu        open the window, print the time from launch to the first\n"
           "                      frame and to the main menu taking presses, and exit\n"
           "  Without --race or --endless the game opens on the main menu. Keys: arrows steer and\n"
           "  move the focus, Space fires the held prop, 1/2/3 the skill buttons, Esc is Back /\n"
           "  pause, Enter confirms; mouse, touch and game controllers work too.\n"
           "\n"
           "The game's race (headless, in the window and in screenshots):\n"
           "  --race LEVEL        boot, race level LEVEL through the loading screen and its boxes,\n"
           "                      and print one JSON result line when the score screen has credited\n"
           "                      the rewards and the profile holding them is saved (headless: then\n"
           "                      exit; 1 when it could not be saved); LEVEL next races the highest\n"
           "                      level the profile has unlocked\n"
           "  --endless           the same for an endless run\n"
           "  --hero MODELID      race with this hero model (type x 100 + level, e.g. 101)\n"
           "  --autopilot         a computer driver at the wheel of the player's car (steering, the\n"
           "                      held prop, the skill buttons); with a --script alone, in every\n"
           "                      race the script's presses start\n"
           "  --tutorial          such a race plays the tutorial as the profile has it (races started\n"
           "                      from the command line play as a returning player: no tutorial step,\n"
           "                      every HUD button); the menus always play it\n"
           "  --casual            with --autopilot: drive as a less able player would (sees traffic\n"
           "                      late, turns late, fires props at random moments, no skills)\n"
           "  --script FILE       scripted presses, one per line: TIME ACTION KIND NAME\n"
           "                        TIME    seconds of game time from the start (12.5), or after\n"
           "                                the line before (+0.5)\n"
           "                        ACTION  press, release or tap (press, release a frame later)\n"
           "                                with KIND key, pad or button; wait with KIND box,\n"
           "                                button, node, racing or result; or quit\n"
           "                        NAME    a key (Space, LeftArrow, Alpha1, Escape, Return...),\n"
           "                                a gamepad button (A, B, DPadLeft...), a UI button's\n"
           "                                or any node's name, or a box id (GameEndingScore...)\n"
           "                      e.g. '+0 wait box GameSkill', '+1.5 tap key Space',\n"
           "                      '+0.2 press button LeftBtn'; # starts a comment; see\n"
           "                      docs/script-format.md\n"
           "  --soak N            headless: N autopiloted races over random levels, heroes and\n"
           "                      seeds (with --seed S), a result line each and a summary line\n"
           "  --campaign N        headless: boot into the main menu and play N races through the\n"
           "                      menus from the profile's current level, pressing the real\n"
           "                      buttons (level map, level info, Start, the race with the\n"
           "                      autopilot, standings, score screen, Next level); it claims\n"
           "                      the sign-in, achievements and daily missions and converts\n"
           "                      fruit, buys the cheapest hero it can afford, otherwise\n"
           "                      upgrades the hero it races, spins the lucky wheel when its\n"
           "                      red dot is lit and waits for strength; a result line per\n"
           "                      race (with strength, coins_total, jewels_total) and a\n"
           "                      summary line\n"
           "  --max-seconds S     give up (exit 1) after S seconds of game time (a headless race:\n"
           "                      3600 by default, per race in a soak); it bounds a headless\n"
           "                      --frames run too\n"
           "  Without --data-dir the headless game, screenshots and benchmarks use a fresh\n"
           "  temporary profile and remove it afterwards; the window plays the player's own.\n";
}

// Walks the words after the program name and stops at the first one it refuses. `out` is filled as
// it goes, so after a false return it may hold the options read before the refused one, and a
// switch already on stays on. With "--headless --frames 10", the first word sets a flag, the
// second takes "10" and moves `i` past it, and the loop ends with both stored.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const OptionRow* row = FindOption(a);
        if (!row) {
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
        if (row->flag) {
            out.*(row->flag) = true;
            continue;
        }
        // Stays null when an optional value is left out, which is how the reader learns of it.
        const char* v = nullptr;
        // "--sound-test --wav-dir out" leaves the id out because the next word starts with a dash.
        // An empty word does count as a value, since its first character is the terminator and not
        // a dash.
        if (row->optionalValue) {
            // The value may be left out: take the next word unless it is another option.
            if (i + 1 < argc && argv[i + 1][0] != '-') v = argv[++i];
        } else {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            // A required value is taken even when it starts with a dash. That way "--fps -5"
            // reaches the reader and is refused with the message about its range. The increment
            // keeps the loop from reading the value as an option.
            v = argv[++i];
        }
        if (!row->read(v, out, error)) return false;
    }
    // Runs after the last word, so a rule sees the complete set and does not depend on the order
    // in which the options were written.
    return CheckCombination(out, error);
}

// Changes nothing in the options, so it can be called again on the same set with the same answer.
// The first rule broken decides the message; when all of them hold, `error` is left as it was.
bool CheckCombination(const Options& out, std::string& error) {
    // Both forms of --race count: a level number, or next, which leaves the level at 0.
    const bool race = out.raceLevel > 0 || out.raceNext;
    // True for the options that start races directly. --campaign is not among them because it goes
    // through the menus, so the rules below name it separately where it matters.
    const bool game = race || out.endless || out.soakRaces > 0;
    if (race && out.endless) {
        error = "--race and --endless cannot be combined; pick one";
        return false;
    }
    if (out.soakRaces > 0 && (race || out.endless || !out.scriptFile.empty() || out.hero != 0)) {
        error = "--soak picks its own levels and heroes; it takes no --race, --endless, --hero or --script";
        return false;
    }
    if (out.soakRaces > 0 && !out.headless) {
        error = "--soak runs the headless game; add --headless";
        return false;
    }
    // `game` already stands for --race, --endless and --soak, so only the remaining options are
    // listed one by one.
    if (out.campaignRaces > 0 &&
        (!out.headless || game || out.hero != 0 || out.autopilot || !out.scriptFile.empty())) {
        error =
            "--campaign plays through the menus by itself: it needs --headless and takes no --race, "
            "--endless, --soak, --hero, --autopilot or --script";
        return false;
    }
    // A soak run is let through without --autopilot because its races are autopiloted anyway. A
    // campaign gets no such exception: the rule above refuses --autopilot with it, so --casual
    // cannot go with --campaign either.
    if (out.casual && !out.autopilot && out.soakRaces == 0) {
        error = "--casual says how the autopilot drives: add --autopilot";
        return false;
    }
    // A script may drive the menus (and the autopilot the races it starts); a hero or the
    // autopilot alone need a race to drive in.
    if (!game && (out.hero != 0 || (out.autopilot && out.scriptFile.empty()))) {
        // A script excuses the autopilot but not the hero: "--script FILE --autopilot" passes,
        // while "--script FILE --hero 101" without a race ends here.
        error =
            "--hero and --autopilot need --race LEVEL, --endless or --soak N (--autopilot also goes with "
            "--script)";
        return false;
    }
    const bool screenshot = !out.screenshotFile.empty();
    const bool bench = out.benchFrames > 0;
    // The size is judged by sizeSet and not by its numbers, so giving the default size is refused
    // here as well.
    if (out.headless && (screenshot || bench || out.sizeSet || out.fullscreen)) {
        error =
            "--screenshot, --bench-frames, --width, --height and --fullscreen draw the game; drop --headless";
        return false;
    }
    // A headless run has no window to close: something on the command line must end it.
    if (out.headless && !game && out.campaignRaces == 0 && out.scriptFile.empty() && out.frames < 0 &&
        !out.checkContent && !out.soundTest) {
        // "--frames 0" is enough to pass this rule, as are --check-content and --sound-test, which
        // exit by themselves.
        error =
            "--headless needs something that ends the run: --race LEVEL, --endless, --soak N, "
            "--campaign N, --script FILE or --frames N";
        return false;
    }
    if (!out.wavDir.empty() && !out.soundTest) {
        error = "--wav-dir writes the clips of --sound-test; add --sound-test";
        return false;
    }
    if (screenshot && bench) {
        error = "--screenshot and --bench-frames cannot be combined; pick one";
        return false;
    }
    // Catches both a missing --frames, which is negative, and "--frames 0", which would leave no
    // last frame to save.
    if (screenshot && out.frames < 1) {
        error = "--screenshot needs --frames N (at least 1): the picture is the last of those frames";
        return false;
    }
    if (screenshot && out.fullscreen) {
        error = "--screenshot draws offscreen; it takes no --fullscreen";
        return false;
    }
    // `game` covers --race, --endless and --soak here; the campaign has to be named because it is
    // not part of it.
    if (out.benchMenu && (out.headless || screenshot || bench || game || out.campaignRaces > 0)) {
        error =
            "--bench-menu times the window's start on its own; it takes no --headless, --screenshot, "
            "--bench-frames, --race, --endless, --soak or --campaign";
        return false;
    }
    // Any frame number from 0 up means that --frames was given, so even "--frames 0" is refused
    // beside the benchmark's own count.
    if (bench && (out.frames >= 0 || !out.scriptFile.empty())) {
        error =
            "--bench-frames counts its own frames with the autopilot driving; it takes no --frames or "
            "--script";
        return false;
    }
    return true;
}

}  // namespace app
