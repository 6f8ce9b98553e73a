#pragma once
// The program's options.

#include <string>

#include "game/front/FrontOptions.h"

namespace app {

// The program's own options (help, the content check, the sound test, the window and picture,
// the benchmarks) over what it asks of the game.
struct Options : game::FrontOptions {
    bool help = false;
    bool version = false;
    bool headless = false;
    int fps = -1;  // -1: the game decides
    bool uncapped = false;
    // Check that the shipped tables fit together, report every broken reference and exit.
    bool checkContent = false;
    // Play one clip (or every clip when the id is empty) through the sound device and exit.
    bool soundTest = false;
    std::string soundTestId;
    // With --sound-test: write the clips as WAV files into this directory instead.
    std::string wavDir;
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
};

// Parses argv into `out`; false with a message in `error` on an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
// Whether the options parsed fit together; false with a message in `error` when they do not.
bool CheckCombination(const Options& out, std::string& error);
// The --help text.
std::string HelpText();

}  // namespace app
