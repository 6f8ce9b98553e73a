#pragma once
// The sound-device back-end on SDL2_mixer: every clip is synthesised once and loaded as a mixer
// chunk; each voice plays on its own mixer channel (volume, pause and fade per channel). SDL stays
// behind this file's implementation; callers see only engine::AudioBackend.
//
// Preloading renders the bank on a worker thread, so the game's first frame does not wait for
// the synthesiser; a clip asked for before the worker reached it is rendered on the spot. Clips
// stay as compact 16-bit WAV bytes until their first play makes them a mixer chunk.

#include <atomic>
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

    // Opens the sound device (falling back to SDL's silent "dummy" driver when there is no
    // card); null with a log line when not even that works.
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
    SdlAudioBackend(bool dummy, int channels);
    // The mixer chunk of the item's clip, synthesised on first need (an alias shares its
    // source's chunk); null when the mixer refuses it.
    void* Chunk(const engine::AudioItem& item);
    // A channel that no voice owns and that has finished any fade-out tail, or −1.
    int FreeChannel();
    int ChannelOf(int voice) const;
    // Lets the worker finish (or stop early) before the mixer closes.
    void StopWorker();

    bool dummy_;
    // What the worker rendered and nobody has played yet: clip key → WAV bytes.
    std::mutex renderedMutex_;
    std::map<std::string, std::string> rendered_;
    // Clips the main thread rendered itself, which the worker need not (or no longer) keep.
    std::set<std::string> taken_;
    std::thread worker_;
    std::atomic<bool> stopWorker_{false};
    int channels_;
    std::map<std::string, void*> chunks_;
    // The voice each channel plays (0: none).
    std::vector<int> owner_;
    std::map<int, int> voices_;
};

// Installs the device back-end for the process, or the null back-end (with a log line) when no
// device can be opened.
void InstallDeviceBackend();

}  // namespace audio
