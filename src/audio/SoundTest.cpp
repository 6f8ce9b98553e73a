/*
 * Turns the requested id into a list of pointers to the bank's items, then either synthesises each
 * item into a WAV file or plays them one after another through a sound device opened just for the
 * run. Playing is a blocking loop that starts a voice, polls it until it ends or its time limit
 * passes, then pauses briefly. The bank must stay alive and unchanged during the call.
 */
#include "audio/SoundTest.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "audio/AudioSynth.h"
#include "audio/SdlAudioBackend.h"
#include "audio/WavFile.h"
#include "engine/AudioBank.h"
#include "engine/Files.h"

namespace audio {
namespace {

// In the walk through every id, a music loop is heard for this long before it fades.
constexpr float kMusicPreviewSeconds = 10.f;
constexpr float kMusicFadeSeconds = 1.f;
constexpr Uint32 kPollMs = 20;
constexpr Uint32 kGapMs = 250;

// One clip that cannot be written does not stop the others, but it turns the final exit code into
// 1.
int WriteClips(const std::vector<const engine::AudioItem*>& items, const std::string& dir) {
    if (!engine::Files::MakeDirectories(dir)) {
        std::fprintf(stderr, "mecharally: cannot create %s\n", dir.c_str());
        return 1;
    }
    int failures = 0;
    for (const engine::AudioItem* item : items) {
        std::string path = dir + "/" + item->id + ".wav";
        if (WriteWav(path, Synthesise(item->patch, item->loop), kSampleRate)) {
            std::printf("%s -> %s\n", item->id.c_str(), path.c_str());
        } else {
            std::fprintf(stderr, "mecharally: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// The device belongs to this call: returning destroys it, which halts what still sounds and closes
// the mixer.
int PlayClips(const std::vector<const engine::AudioItem*>& items, bool walk) {
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open();
    if (!device) {
        std::fprintf(stderr, "mecharally: no sound device could be opened\n");
        return 1;
    }
    if (device->IsDummy()) {
        // Playing into the silent stand-in would only take the clips' time for nothing.
        std::fprintf(stderr,
                     "mecharally: no sound device, nothing can be heard; --wav-dir DIR writes the clips "
                     "as WAV files instead\n");
        return 1;
    }
    for (const engine::AudioItem* item : items) {
        std::printf("%s (%.2f s)\n", item->id.c_str(), static_cast<double>(item->length));
        std::fflush(stdout);
        int voice = device->Start(*item, item->volume);
        if (voice == 0) continue;
        float limit = item->length;
        // A 30 s loop stops after 10 s in the walk but runs its 30 s when asked for by id; a 6 s
        // loop keeps 6 s either way.
        if (item->loop && walk) limit = std::min(limit, kMusicPreviewSeconds);
        Uint32 started = SDL_GetTicks();
        while (device->IsPlaying(voice)) {
            // A loop never ends by itself, so this limit is its only way out. The unsigned
            // subtraction stays right when the tick counter wraps.
            if (static_cast<float>(SDL_GetTicks() - started) / 1000.f >= limit) {
                device->Stop(voice, item->loop ? kMusicFadeSeconds : 0.f);
                // Stop returns at once and forgets the voice, so the fade has to be waited out
                // here; otherwise the next clip would start over it, or the closing device would
                // cut it off.
                SDL_Delay(static_cast<Uint32>(item->loop ? kMusicFadeSeconds * 1000.f : 0.f));
                break;
            }
            SDL_Delay(kPollMs);
        }
        SDL_Delay(kGapMs);
    }
    return 0;
}

}  // namespace

// An unknown id returns 2 before a device is opened or a directory made.
int RunSoundTest(const engine::AudioBank& bank, const std::string& id, const std::string& wavDir) {
    std::vector<const engine::AudioItem*> items;
    if (id.empty()) {
        for (const engine::AudioItem& item : bank.items()) items.push_back(&item);
    } else if (const engine::AudioItem* item = bank.Find(id)) {
        items.push_back(item);
    } else {
        std::fprintf(stderr, "mecharally: no sound has the id \"%s\"\n", id.c_str());
        return 2;
    }
    return wavDir.empty() ? PlayClips(items, id.empty()) : WriteClips(items, wavDir);
}

}  // namespace audio
