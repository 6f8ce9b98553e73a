/*
 * Checks how app::ParseCommandLine turns arguments into app::Options or refuses them with a
 * reason, and what app::HelpText mentions. The parsing tests go through Parse, which builds an
 * argv the way a program receives it and hands back verdict, options and message together. A test
 * then reads the fields of an accepted line or searches the message of a refused one. The file
 * names and directories are plain strings here; no test creates them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/WallClock.h"

namespace {

// The outcome of one parse. Each Parse call starts from a fresh app::Options, so an option that
// was not given shows its default.
struct Parsed {
    bool ok = false;
    app::Options opts;
    std::string error;
};

Parsed Parse(std::vector<std::string> args) {
    // Slot 0 of argv is the program name, so the first real argument has to stand at index 1.
    args.insert(args.begin(), "mecharally");
    std::vector<char*> argv;
    // The pointers are taken only after the insert, which may move the strings. They point into
    // args, the function's own copy, and stay valid until it returns.
    for (std::string& a : args) argv.push_back(a.data());
    Parsed p;
    p.ok = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.opts, p.error);
    return p;
}

}  // namespace

TEST(CommandLine, TheWindowOptionsAreRead) {
    Parsed p = Parse({"--width", "800", "--height", "600", "--fullscreen", "--race", "3", "--autopilot"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.opts.width, 800);
    EXPECT_EQ(p.opts.height, 600);
    EXPECT_TRUE(p.opts.fullscreen);
    EXPECT_EQ(p.opts.raceLevel, 3);
    EXPECT_FALSE(p.opts.headless);

    // An empty line is valid too. An empty screenshotFile and a benchFrames of 0 then mean that
    // neither was asked for.
    Parsed plain = Parse({});
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.opts.width, 1280);
    EXPECT_EQ(plain.opts.height, 720);
    EXPECT_FALSE(plain.opts.fullscreen);
    EXPECT_TRUE(plain.opts.screenshotFile.empty());
    EXPECT_EQ(plain.opts.benchFrames, 0);
}

TEST(CommandLine, AScreenshotAndABenchmarkAreRead) {
    // --screenshot stands before the --frames it needs, so the pair can only be judged once the
    // whole line has been read.
    Parsed shot = Parse({"--screenshot", "/tmp/x.png", "--frames", "90", "--race", "2", "--autopilot",
                         "--width", "640", "--height", "360", "--seed", "4"});
    ASSERT_TRUE(shot.ok) << shot.error;
    EXPECT_EQ(shot.opts.screenshotFile, "/tmp/x.png");
    EXPECT_EQ(shot.opts.frames, 90);
    EXPECT_EQ(shot.opts.width, 640);

    Parsed bench = Parse({"--bench-frames", "300", "--race", "5"});
    ASSERT_TRUE(bench.ok) << bench.error;
    EXPECT_EQ(bench.opts.benchFrames, 300);
    EXPECT_EQ(bench.opts.raceLevel, 5);
}

TEST(CommandLine, WithoutARaceAScriptDrivesTheMenusButAHeroOrTheAutopilotAloneNeedARace) {
    // The game opens on the main menu: a script can press its way on from there.
    EXPECT_TRUE(Parse({"--script", "menus.script"}).ok);
    EXPECT_TRUE(Parse({"--headless", "--script", "menus.script"}).ok);
    // The autopilot drives the races the script's presses start.
    Parsed driven = Parse({"--headless", "--script", "menus.script", "--autopilot"});
    EXPECT_TRUE(driven.ok) << driven.error;
    EXPECT_TRUE(driven.opts.autopilot);
    // A race of the command line plays as a returning player unless --tutorial asks otherwise.
    EXPECT_FALSE(Parse({"--headless", "--race", "1"}).opts.tutorial);
    Parsed tutorial = Parse({"--headless", "--race", "1", "--tutorial"});
    ASSERT_TRUE(tutorial.ok) << tutorial.error;
    EXPECT_TRUE(tutorial.opts.tutorial);
    // The first list spells out its type because the loop deduces the element type from it; bare
    // braces alone would not compile.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--hero", "101"}, {"--autopilot"}, {"--headless", "--autopilot"}}) {
        Parsed p = Parse(args);
        EXPECT_FALSE(p.ok) << args.front();
        EXPECT_NE(p.error.find("need --race LEVEL"), std::string::npos) << p.error;
    }
}

TEST(CommandLine, OptionsThatDoNotFitAreRefusedWithTheReason) {
    // The message is a fragment that must occur somewhere in the error, so a row can leave out the
    // rest of the wording.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The rows cover single values first, such as 0 and 9000 on either side of the range 1 to
    // 8192, then options that need a partner or exclude each other. The message matters as much as
    // the refusal: a line turned down for a different reason fails its row.
    const std::vector<Case> cases = {
        {{"--width", "0"}, "--width needs a number of pixels from 1 to 8192, not '0'"},
        {{"--headless", "--race", "3", "--casual"},
         "--casual says how the autopilot drives: add --autopilot"},
        {{"--height", "wide"}, "--height needs a number of pixels"},
        {{"--width", "9000"}, "--width needs a number of pixels"},
        {{"--width"}, "--width needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--screenshot", "a.png", "--frames", "0"}, "--screenshot needs --frames N"},
        {{"--screenshot", "a.png", "--frames", "3", "--fullscreen"}, "it takes no --fullscreen"},
        {{"--screenshot", "a.png", "--frames", "3", "--headless"}, "drop --headless"},
        {{"--screenshot", "a.png", "--frames", "3", "--bench-frames", "9"}, "cannot be combined"},
        {{"--bench-frames", "0"}, "--bench-frames needs a number of frames from 1"},
        {{"--bench-frames", "10", "--frames", "5"}, "it takes no --frames or --script"},
        {{"--bench-frames", "10", "--headless"}, "drop --headless"},
        {{"--headless", "--fullscreen"}, "drop --headless"},
        {{"--soak", "3"}, "--soak runs the headless game; add --headless"},
        // Nothing would ever end these runs.
        {{"--headless"}, "--headless needs something that ends the run"},
        {{"--headless", "--seed", "4", "--max-seconds", "10"},
         "--headless needs something that ends the run"},
        {{"--wav-dir", "/tmp/clips"}, "--wav-dir writes the clips of --sound-test; add --sound-test"},
        {{"--headless", "--frames", "5", "--wav-dir", "/tmp/clips"}, "add --sound-test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Parsed p = Parse(c.args);
        EXPECT_FALSE(p.ok);
        EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    }
}

TEST(CommandLine, EveryHeadlessRunThatEndsIsAccepted) {
    // Each row has something that ends the run: a frame count, a race, a time limit on an endless
    // race, a soak count, a content check or a sound test. A time limit ends an endless race but
    // is not enough by itself: --headless with only --seed and --max-seconds is refused above.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--headless", "--frames", "5"},
                                               {"--headless", "--race", "1"},
                                               {"--headless", "--endless", "--max-seconds", "60"},
                                               {"--headless", "--soak", "2"},
                                               {"--headless", "--check-content"},
                                               {"--sound-test", "--wav-dir", "/tmp/clips"}}) {
        // The second argument labels the row, since the first is nearly always --headless. A new
        // row therefore needs at least two arguments.
        SCOPED_TRACE(args[1]);
        Parsed p = Parse(args);
        EXPECT_TRUE(p.ok) << p.error;
    }
}

TEST(CommandLine, HelpNamesTheWindowOptionsAndTheControls) {
    const std::string help = app::HelpText();
    for (const char* needle : {"--width W --height H", "--fullscreen", "--screenshot FILE",
                               "--bench-frames N", "F11", "arrows steer", "Space fires"})
        EXPECT_NE(help.find(needle), std::string::npos) << needle;
}

TEST(CommandLine, NowTakesALocalDateAndTime) {
    Parsed p = Parse({"--headless", "--frames", "1", "--now", "2026-01-15T10:00:00"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.opts.nowSet);
    // The expected value comes from the same local conversion, so the test holds in any time zone.
    // The -1 stands in if the conversion yields nothing, instead of reading an empty optional.
    EXPECT_EQ(p.opts.now, engine::WallClock::ParseLocal("2026-01-15T10:00:00").value_or(-1));
    EXPECT_FALSE(Parse({}).opts.nowSet);
    // A date without a time, a word, and a day that does not exist: February 30 must be refused,
    // not rolled over into March.
    for (const char* bad : {"2026-01-15", "tomorrow", "2026-02-30T10:00:00"}) {
        Parsed refused = Parse({"--now", bad});
        EXPECT_FALSE(refused.ok) << bad;
        EXPECT_NE(refused.error.find("--now needs a local date and time YYYY-MM-DDTHH:MM:SS"),
                  std::string::npos)
            << refused.error;
    }
    EXPECT_NE(app::HelpText().find("--now YYYY-MM-DDTHH:MM:SS"), std::string::npos);
}

TEST(CommandLine, RaceNextIsTheHighestUnlockedLevel) {
    Parsed p = Parse({"--headless", "--race", "next", "--autopilot"});
    ASSERT_TRUE(p.ok) << p.error;
    // The parser only records the wish in raceNext and leaves raceLevel at 0; it does not work out
    // a level itself.
    EXPECT_TRUE(p.opts.raceNext);
    EXPECT_EQ(p.opts.raceLevel, 0);
    // A later --race has to clear the flag as well as set the level, or both raceNext and level 4
    // would be in force.
    Parsed last = Parse({"--headless", "--race", "next", "--race", "4"});
    ASSERT_TRUE(last.ok) << last.error;
    EXPECT_FALSE(last.opts.raceNext) << "the last --race counts";
    EXPECT_EQ(last.opts.raceLevel, 4);
    // "next" does not go together with --endless, and a misspelt word is an error, not level 0.
    EXPECT_FALSE(Parse({"--headless", "--race", "next", "--endless"}).ok);
    EXPECT_FALSE(Parse({"--headless", "--race", "nxt"}).ok);
}

TEST(CommandLine, TheSoundTestsIdIsOptionalAndValuesLandInTheirFields) {
    Parsed one = Parse({"--sound-test", "CountDown", "--wav-dir", "/tmp/clips"});
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_TRUE(one.opts.soundTest);
    EXPECT_EQ(one.opts.soundTestId, "CountDown");
    EXPECT_EQ(one.opts.wavDir, "/tmp/clips");
    // The argument after --sound-test counts as the id only if it is not itself an option; here
    // --wav-dir must still receive its own value.
    Parsed every = Parse({"--sound-test", "--wav-dir", "/tmp/clips"});
    ASSERT_TRUE(every.ok) << every.error;
    EXPECT_TRUE(every.opts.soundTestId.empty()) << "the next option is not taken for the id";
    EXPECT_EQ(every.opts.wavDir, "/tmp/clips");

    // -h does not cut the reading short: everything after it still reaches its field. Repeated
    // --host-message options add up in order, each split at the equals sign, so "B=" becomes the
    // name B with an empty value.
    Parsed p = Parse({"-h", "--headless", "--race", "2", "--seed", "4294967295", "--max-seconds", "90",
                      "--host-message", "A=1", "--host-message", "B=", "--quality", "low", "--hero", "203"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.opts.help);
    EXPECT_TRUE(p.opts.seedSet);
    // This is 2^32 - 1, the largest 32-bit unsigned value; reading it through a signed int would
    // not preserve it.
    EXPECT_EQ(p.opts.seed, 4294967295u);
    EXPECT_EQ(p.opts.maxSeconds, 90.0);
    // Asserted, not just expected, because the next line indexes the second element.
    ASSERT_EQ(p.opts.hostMessages.size(), 2u);
    EXPECT_EQ(p.opts.hostMessages[1], (std::pair<std::string, std::string>{"B", ""}));
    EXPECT_EQ(p.opts.quality, "low");
    EXPECT_EQ(p.opts.hero, 203);
    EXPECT_FALSE(Parse({"--headless", "--frames", "1"}).opts.seedSet);
    // Compared as whole texts, so the quoted offending argument is checked along with the wording.
    EXPECT_EQ(Parse({"--frames", "x"}).error, "--frames needs a whole number of frames, not 'x'");
    EXPECT_EQ(Parse({"--nope"}).error, "unknown option '--nope'");
}
