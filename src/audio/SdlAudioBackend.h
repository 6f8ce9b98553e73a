#pragma once
// The sound-device back-end on SDL2_mixer: every clip is synthesised once and loaded as a mixer
// chunk; each voice plays on its own mixer channel (volume, pause and fade per channel). SDL stays
// behind this file's implementation; callers see only engine::AudioBackend.
//
// Preloading renders the bank on a worker thread, so the game's first frame does not wait for
// the synthesiser; a clip asked for before the worker reached it is rendered on the spot. Clips
// are held as 16-bit mono PCM. When the device runs in that very form (mono, 16-bit, the
// synthesiser's rate) a clip's first play makes a mixer chunk that plays those samples where
// they lie; otherwise the mixer converts a copy and the samples go.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioBackend.h"

namespace audio {

class SdlAudioBackend : public engine::AudioBackend {
  public:
    // Mixer channels opened at start; more are added (up to kMaxChannels) in a busy race.
    static constexpr int kStartChannels = 48;
    static constexpr int kMaxChannels = 128;

    // Opens the sound device, falling back to SDL's silent "dummy" driver when there is no card
    // (the switch runs beside the first frames, see Preload); when not even that works, the
    // voices keep time as the null back-end's do, with a log line.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    std::string Name() const override;
    void Preload(const engine::AudioBank& bank) override;
    int Start(const engine::AudioItem& item, float volume) override;
    void Stop(int voice, float fadeSeconds) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;

    // True when the device is SDL's silent stand-in rather than a real card.
    bool IsDummy() const { return dummy_; }

  private:
    explicit SdlAudioBackend(bool dummy);
    // Takes the channels and the device's form once the mixer is open.
    void MixerOpened();
    // Waits for (or makes) a pending switch to the dummy driver; false when there is no mixer.
    bool MixerReady();
    // The mixer chunk of the item's clip, synthesised on first need (an alias shares its
    // source's chunk); null when the mixer refuses it.
    void* Chunk(const engine::AudioItem& item);
    // A channel that no voice owns and that has finished any fade-out tail, or −1.
    int FreeChannel();
    int ChannelOf(int voice) const;
    // Lets the worker finish (or stop early) before the mixer closes.
    void StopWorker();

    // The chunk of a rendered clip: its own samples when the device plays them as they are,
    // else a converted copy.
    void* MakeChunk(const std::string& key, std::vector<int16_t> pcm);

    bool dummy_;
    bool mixerOpen_ = false;
    // The switch to the dummy driver is still to come (switcher_ runs it once started).
    bool switchPending_ = false;
    std::thread switcher_;
    std::string switchError_;
    // Stands in for the mixer when the switch failed.
    std::unique_ptr<engine::AudioBackend> silent_;
    // The device plays mono 16-bit samples at the synthesiser's rate: chunks need no copy.
    bool plainPcm_ = false;
    // What the worker rendered and nobody has played yet: clip key → samples.
    std::mutex renderedMutex_;
    std::map<std::string, std::vector<int16_t>> rendered_;
    // Clips the main thread rendered itself, which the worker need not (or no longer) keep.
    std::set<std::string> taken_;
    std::thread worker_;
    std::atomic<bool> stopWorker_{false};
    int channels_ = 0;
    std::map<std::string, void*> chunks_;
    // The samples chunks play in place (freed after their chunks).
    std::map<std::string, std::vector<int16_t>> chunkSamples_;
    // The voice each channel plays (0: none).
    std::vector<int> owner_;
    std::map<int, int> voices_;
};

// Installs the device back-end for the process, or the null back-end (with a log line) when no
// device can be opened.
void InstallDeviceBackend();

}  // namespace audio
