#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game without a window or sound device on the simulated clock; returns the exit code.
int RunHeadless(const Options& opts);

}  // namespace app
