/*
 * Builds the callbacks a game session prints and opens sound through; none captures anything, so
 * they depend on no object's lifetime.
 */
#include "app/ProgramPlatform.h"

#include <cstdio>
#include <string>

#include "audio/SdlAudioBackend.h"

namespace app {

game::FrontPlatform ProgramPlatform() {
    game::FrontPlatform platform;
    platform.result = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Unflushed: a piped line may wait in the buffer until a later flush.
    platform.line = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    platform.problem = [](const std::string& text) {
        std::fprintf(stderr, "mecharally: %s\n", text.c_str());
    };
    platform.openSoundDevice = [] { audio::InstallDeviceBackend(); };
    return platform;
}

}  // namespace app
