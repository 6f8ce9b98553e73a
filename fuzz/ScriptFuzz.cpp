// Feeds arbitrary text to the reader of `--script` files. A script it accepts reads back line by
// line as a person wrote it: every line has a finite, non-negative time and describes itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/front/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<game::ScriptLine> lines;
    std::string error;
    if (!game::ParseScript(text, lines, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const game::ScriptLine& line : lines) {
        if (!std::isfinite(line.time) || line.time < 0.0 || line.lineNumber < 1) __builtin_trap();
        if (line.Describe().empty()) __builtin_trap();
    }
    return 0;
}
