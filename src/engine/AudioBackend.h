#pragma once
// What the audio toolkit needs from a sound device. The program installs one back-end for the
// whole process (the mixer for a window, the null back-end for headless runs); when none is
// installed the toolkit plays silently through the null back-end.

#include <memory>
#include <string>

namespace engine {

class AudioBank;
struct AudioItem;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // A short name for log lines ("null", "SDL_mixer (pulseaudio)", …).
    virtual std::string Name() const = 0;
    // Starts preparing every clip of the container for its first play (a device synthesises them,
    // possibly in the background; a clip played before it is ready is prepared on the spot).
    virtual void Preload(const AudioBank& bank) = 0;
    // Starts one pass (or the endless loop) of the item at `volume` (0 … 1, everything applied);
    // returns a voice handle, or 0 when nothing could start.
    virtual int Start(const AudioItem& item, float volume) = 0;
    // Stops a voice, fading out over `fadeSeconds` (0: at once).
    virtual void Stop(int voice, float fadeSeconds) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // True while the voice is sounding or paused; false once it has ended or was stopped.
    virtual bool IsPlaying(int voice) = 0;

    // Makes `backend` the process's back-end (null: back to the silent default).
    static void Install(std::unique_ptr<AudioBackend> backend);
    // The installed back-end; the first call without one installs the null back-end.
    static AudioBackend& Current();
    // Releases the installed back-end (before the program closes its platform layer).
    static void Shutdown();

  protected:
    // Voice handles unique across every back-end of the run, so a handle from a replaced back-end
    // never names a voice of the new one.
    static int NextVoiceHandle();
};

}  // namespace engine
