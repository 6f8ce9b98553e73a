#include "engine/AudioBackend.h"

#include "engine/AudioNullBackend.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

}  // namespace

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    // The old back-end goes first, so a device is closed before its successor opens anything.
    Installed().reset();
    Installed() = std::move(backend);
    if (Installed()) Log::Info("Audio: using the " + Installed()->Name() + " back-end");
}

AudioBackend& AudioBackend::Current() {
    if (!Installed()) {
        Installed() = std::make_unique<AudioNullBackend>();
        Log::Info("Audio: no sound device, sound plays silently (null back-end)");
    }
    return *Installed();
}

void AudioBackend::Shutdown() {
    Installed().reset();
}

int AudioBackend::NextVoiceHandle() {
    static int next = 0;
    if (++next <= 0) next = 1;
    return next;
}

}  // namespace engine
