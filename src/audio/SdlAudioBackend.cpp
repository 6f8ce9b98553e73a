#include "audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "audio/AudioSynth.h"
#include "audio/WavFile.h"
#include "engine/AudioBank.h"
#include "engine/AudioNullBackend.h"
#include "engine/Log.h"

namespace audio {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBuffer = 1024;

// Maps 0 to 1 onto the mixer's integer scale, where the maximum is 128: 0.5 becomes 64. Values
// outside the range are clamped.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Every clip is synthesised in mono and nothing is panned, so the mixer mixes in mono and SDL
// spreads the result over the device's speakers: each loaded clip takes half the memory it would
// in stereo (the two music loops alone about 11 MB less) and mixing does half the work.
bool OpenMixer() {
    return Mix_OpenAudioDevice(kDeviceRate, MIX_DEFAULT_FORMAT, 1, kDeviceBuffer, nullptr,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
}

// alsa-lib prints every step of a failed device look-up to stderr (eight lines and more on a
// machine without a card). Its error handler is set through the library SDL loads itself, so no
// ALSA headers are needed. The steps are dropped: what went wrong reaches our log in SDL's error
// text, and the one line that says there is no sound device is ours.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    // Kept loaded for the rest of the run, so the handler stays set whenever SDL opens ALSA.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&DropAlsaMessage);
}

// Leaves the driver that found no device and opens the mixer on SDL's silent dummy driver; the
// error text when not even that works ("" on success). Runs on whichever thread asks, so it
// logs nothing itself.
std::string SwitchToDummyDriver() {
    // ALSA without a card refuses the mixer; the dummy driver keeps the mixer running silently.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Override, so that an SDL_AUDIODRIVER naming a missing driver does not win again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) return "";
    std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return error.empty() ? "unknown error" : error;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenMixer()) {
        const char* driver = SDL_GetCurrentAudioDriver();
        std::unique_ptr<SdlAudioBackend> backend(
            new SdlAudioBackend(driver && std::string(driver) == "dummy"));
        backend->MixerOpened();
        return backend;
    }
    engine::Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                         "), using SDL's dummy driver");
    // Leaving the failed driver can keep SDL waiting a tenth of a second (ALSA stops the thread
    // that watches for devices), so the switch waits for the bank's preload, which starts it on
    // a thread of its own while the first frames are drawn; anything that needs the mixer before
    // then switches on the spot.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(true));
    backend->switchPending_ = true;
    return backend;
}

SdlAudioBackend::SdlAudioBackend(bool dummy) : dummy_(dummy) {}

void SdlAudioBackend::MixerOpened() {
    mixerOpen_ = true;
    channels_ = Mix_AllocateChannels(kStartChannels);
    owner_.assign(static_cast<size_t>(std::max(channels_, 0)), 0);
    int rate = 0, outputChannels = 0;
    Uint16 format = 0;
    plainPcm_ = Mix_QuerySpec(&rate, &format, &outputChannels) != 0 && rate == kSampleRate &&
                format == AUDIO_S16SYS && outputChannels == 1;
}

bool SdlAudioBackend::MixerReady() {
    if (!switchPending_) return mixerOpen_;
    switchPending_ = false;
    std::string error;
    if (switcher_.joinable()) {
        switcher_.join();
        error = switchError_;
    } else {
        error = SwitchToDummyDriver();
    }
    if (error.empty()) {
        MixerOpened();
    } else {
        engine::Log::Error("Audio: cannot open the mixer: " + error);
        // From here on the voices keep time on the game clock, as with no device at all.
        engine::Log::Warning("Audio: no sound device at all, the game plays silently");
        silent_ = std::make_unique<engine::AudioNullBackend>();
    }
    return mixerOpen_;
}

SdlAudioBackend::~SdlAudioBackend() {
    StopWorker();
    if (switcher_.joinable()) {
        switcher_.join();
        mixerOpen_ = switchError_.empty();
    } else if (switchPending_) {
        // The switch never started: only the driver that found no device is left to close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (!mixerOpen_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    chunks_.clear();
    chunkSamples_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::Name() const {
    // The switch may be running on its thread; it ends on the dummy driver or on none.
    if (switchPending_) return "SDL_mixer (dummy)";
    if (silent_) return silent_->Name();
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL_mixer (") + (driver ? driver : "no driver") + ")";
}

void SdlAudioBackend::StopWorker() {
    // The worker looks at the flag between clips, so the join may wait for one clip to finish
    // rendering. The flag is cleared afterwards so that the next worker can run.
    stopWorker_ = true;
    if (worker_.joinable()) worker_.join();
    stopWorker_ = false;
}

void SdlAudioBackend::Preload(const engine::AudioBank& bank) {
    StopWorker();
    struct Job {
        std::string key;
        engine::AudioPatch patch;
        bool loop;
    };
    std::vector<Job> jobs;
    {
        std::lock_guard<std::mutex> lock(renderedMutex_);
        for (const engine::AudioItem& item : bank.items()) {
            if (!item.aliasOf.empty() || chunks_.count(item.id) || rendered_.count(item.id)) continue;
            jobs.push_back({item.id, item.patch, item.loop});
        }
    }
    // The window and the input are up by the time the game preloads its sounds, and the main
    // thread starts or stops no part of SDL while it draws frames: the switch to the dummy driver
    // can run beside them.
    if (switchPending_ && !switcher_.joinable())
        switcher_ = std::thread([this] {
            switchError_ = SwitchToDummyDriver();
            // SDL keeps its error text per thread; a thread SDL did not start must free it.
            SDL_TLSCleanup();
        });
    if (jobs.empty()) return;
    worker_ = std::thread([this, jobs = std::move(jobs)] {
        for (const Job& job : jobs) {
            if (stopWorker_) return;
            {
                std::lock_guard<std::mutex> lock(renderedMutex_);
                if (taken_.count(job.key)) continue;
            }
            std::vector<int16_t> pcm = ToPcm16(Synthesise(job.patch, job.loop));
            std::lock_guard<std::mutex> lock(renderedMutex_);
            if (!taken_.count(job.key)) rendered_.emplace(job.key, std::move(pcm));
        }
    });
}

void* SdlAudioBackend::Chunk(const engine::AudioItem& item) {
    const std::string& key = item.aliasOf.empty() ? item.id : item.aliasOf;
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    std::vector<int16_t> pcm;
    {
        std::lock_guard<std::mutex> lock(renderedMutex_);
        auto done = rendered_.find(key);
        if (done != rendered_.end()) {
            pcm = std::move(done->second);
            rendered_.erase(done);
        }
        taken_.insert(key);
    }
    // Not rendered yet (or not in the preloaded bank): render it now. The item of an alias
    // carries its source's patch.
    if (pcm.empty()) pcm = ToPcm16(Synthesise(item.patch, item.loop));
    void* chunk = MakeChunk(key, std::move(pcm));
    chunks_[key] = chunk;
    return chunk;
}

void* SdlAudioBackend::MakeChunk(const std::string& key, std::vector<int16_t> pcm) {
    Mix_Chunk* chunk = nullptr;
    if (plainPcm_ && !pcm.empty()) {
        // The chunk plays the samples where they lie and leaves them to us.
        std::vector<int16_t>& kept = chunkSamples_[key];
        kept = std::move(pcm);
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept.data()),
                                  static_cast<Uint32>(kept.size() * sizeof(int16_t)));
        if (!chunk) chunkSamples_.erase(key);
    } else {
        // The WAV form lets the mixer convert the mono clip to whatever the device asked for.
        const std::string wav = EncodePcmWav(pcm, kSampleRate);
        pcm = {};
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk) engine::Log::Error("Audio: the mixer refused the clip \"" + key + "\": " + Mix_GetError());
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    // Both tests are needed: a stopped voice gives up its channel while the fade still sounds. A
    // voice that ends by itself keeps its channel until IsPlaying or Stop is called for it, so
    // callers have to poll.
    for (int ch = 0; ch < channels_; ++ch)
        if (owner_[static_cast<size_t>(ch)] == 0 && !Mix_Playing(ch)) return ch;
    if (channels_ >= kMaxChannels) return -1;
    int first = channels_;
    // Doubles up to the limit: 48, 96, then 128. The first new channel has the old count as its
    // index; if the mixer added none, the result is -1.
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
    owner_.resize(static_cast<size_t>(channels_), 0);
    return first < channels_ ? first : -1;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1 : it->second;
}

int SdlAudioBackend::Start(const engine::AudioItem& item, float volume) {
    if (!MixerReady()) return silent_ ? silent_->Start(item, volume) : 0;
    auto* chunk = static_cast<Mix_Chunk*>(Chunk(item));
    if (!chunk) return 0;
    int ch = FreeChannel();
    if (ch < 0) {
        engine::Log::Warning("Audio: every mixer channel is busy, \"" + item.id + "\" is dropped");
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, item.loop ? -1 : 0) < 0) {
        engine::Log::Warning("Audio: cannot play \"" + item.id + "\": " + Mix_GetError());
        return 0;
    }
    int voice = NextVoiceHandle();
    voices_[voice] = ch;
    owner_[static_cast<size_t>(ch)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(int voice, float fadeSeconds) {
    if (silent_) {
        silent_->Stop(voice, fadeSeconds);
        return;
    }
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    int ms = static_cast<int>(std::lround(std::max(0.f, fadeSeconds) * 1000.f));
    // A paused channel would hold its fade forever.
    Mix_Resume(ch);
    if (ms > 0) {
        Mix_FadeOutChannel(ch, ms);
    } else {
        Mix_HaltChannel(ch);
    }
    // The channel is free for a new voice once the fade's tail has ended (see FreeChannel).
    owner_[static_cast<size_t>(ch)] = 0;
    voices_.erase(voice);
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    if (silent_) {
        silent_->SetPaused(voice, paused);
        return;
    }
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    if (paused) {
        Mix_Pause(ch);
    } else {
        Mix_Resume(ch);
    }
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (silent_) {
        silent_->SetVolume(voice, volume);
        return;
    }
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(int voice) {
    if (silent_) return silent_->IsPlaying(voice);
    int ch = ChannelOf(voice);
    if (ch < 0) return false;
    if (Mix_Playing(ch)) return true;
    owner_[static_cast<size_t>(ch)] = 0;
    voices_.erase(voice);
    return false;
}

void InstallDeviceBackend() {
    if (auto device = SdlAudioBackend::Open()) {
        // The one line a player sees about it (with --dev the log has said it already).
        if (device->IsDummy() && !engine::Log::Console())
            std::fprintf(stderr, "mecharally: no sound device, the game plays silently\n");
        engine::AudioBackend::Install(std::move(device));
        return;
    }
    engine::Log::Warning("Audio: no sound device at all, the game plays silently");
    engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
}

}  // namespace audio
