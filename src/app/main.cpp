// mecharally: the game's command line.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#include "app/WindowedGame.h"
#include "audio/SdlAudioBackend.h"
#include "audio/SoundTest.h"
#include "engine/AudioBackend.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/StopSignals.h"
#include "game/front/GameFront.h"

namespace {

// `--check-content`: every broken reference of the installed tables on stderr; 1 when there is one.
int CheckContent(const app::Options& opts) {
    engine::Log::SetConsole(opts.dev);
    const game::ContentFindings report = game::GameFront::CheckContent();
    const std::vector<std::string>& problems = report.problems;
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::printf("content check of %s: %s\n", engine::Files::AssetDirectory().c_str(), report.summary.c_str());
    if (!problems.empty()) {
        std::printf("%zu problem%s found\n", problems.size(), problems.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("all references resolve\n");
    return 0;
}

// `--sound-test [ID]`: lets a person hear the synthesised clips (or write them as WAV files).
int SoundTest(const app::Options& opts) {
    engine::Log::SetConsole(true);
    if (opts.wavDir.empty()) audio::InstallDeviceBackend();
    int rc = audio::RunSoundTest(*game::GameFront::SoundBank(), opts.soundTestId, opts.wavDir);
    engine::AudioBackend::Shutdown();
    return rc;
}

// Keeps SDL's video and the OpenGL driver loaded until the process ends, instead of unloading
// them with the last window: the driver keeps some memory for good, and only while its library is
// still mapped can the leak checker of the debug build tell that memory from ours.
void HoldGraphicsDriver() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The time to the first frame is counted from here.
    const auto launched = std::chrono::steady_clock::now();
    // A file-size limit makes the write that passes it fail (and the game say so) instead of
    // killing the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef __GLIBC__
    // The software rasteriser's threads would each get a heap of their own, and every one of
    // them keeps the memory it freed: two heaps in all keep the window's peak about 10 MB lower.
    mallopt(M_ARENA_MAX, 2);
    // Blocks of 128 kB and more always get pages of their own, handed back when freed. Left to
    // itself, glibc raises that bar to the largest block freed so far (a sound's samples, a
    // mesh's vertices at a load), and the memory of later blocks below it stays with the heap
    // for good: the window's peak then lands anywhere from 158 to 174 MB from run to run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    app::Options opts;
    std::string error;
    if (!app::ParseCommandLine(argc, argv, opts, error)) {
        std::fprintf(stderr, "mecharally: %s\n", error.c_str());
        std::fprintf(stderr, "Try 'mecharally --help'.\n");
        return 2;
    }
    if (opts.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("mecharally %s\n", MR_VERSION);
        return 0;
    }
    if (opts.checkContent) return CheckContent(opts);
    if (opts.soundTest) return SoundTest(opts);
    if (opts.headless) {
        const int rc = app::RunHeadless(opts);
        // Stopped by a signal: the game has cleaned up; now leave as the signal would have.
        engine::StopSignals::ReRaise();
        return rc;
    }
    HoldGraphicsDriver();
    if (!opts.screenshotFile.empty()) {
        const int rc = app::RunScreenshot(opts);
        engine::StopSignals::ReRaise();
        return rc;
    }
    app::WindowedGame game(opts, launched);
    return game.Run();
}
