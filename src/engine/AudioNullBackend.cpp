/*
 * Keeps a table of voices by handle and works out from game time whether each one is over. Start
 * adds an entry, Stop removes it, and IsPlaying drops one whose time is up. Nothing here ticks by
 * itself, so a finished voice stays in the table, and in the count, until it is asked about or
 * stopped.
 */
#include "engine/AudioNullBackend.h"

#include <algorithm>

#include "engine/AudioBank.h"
#include "engine/Time.h"

namespace engine {

void AudioNullBackend::Preload(const AudioBank& /*bank*/) {
    // Lengths come with the items; there is nothing to render.
}

int AudioNullBackend::Start(const AudioItem& item, float volume) {
    // An item without a positive length gets handle 0 and no entry in the table.
    if (item.length <= 0.f) return 0;
    int handle = NextVoiceHandle();
    Voice v;
    v.length = item.length;
    v.loop = item.loop;
    v.volume = std::clamp(volume, 0.f, 1.f);
    v.startedAt = Time::time;
    voices_.emplace(handle, v);
    return handle;
}

void AudioNullBackend::Stop(int voice, float /*fadeSeconds*/) {
    // A fade is only heard; the voice is gone for the bookkeeping at once.
    voices_.erase(voice);
}

void AudioNullBackend::SetPaused(int voice, bool paused) {
    auto it = voices_.find(voice);
    // Repeating a state must change nothing: a second pause would overwrite pausedAt, a second
    // resume would shift the start again.
    if (it == voices_.end() || it->second.paused == paused) return;
    Voice& v = it->second;
    if (paused) {
        v.pausedAt = Time::time;
    } else {
        // Started at 10, paused at 12, resumed at 15: the start moves to 13, so 2 seconds count as
        // played.
        v.startedAt += Time::time - v.pausedAt;
    }
    v.paused = paused;
}

void AudioNullBackend::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.f, 1.f);
}

bool AudioNullBackend::IsPlaying(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // Tested before the clock, because startedAt is only corrected on resume and a long pause
    // would look like the end.
    if (v.loop || v.paused) return true;
    if (Time::time - v.startedAt < v.length) return true;
    voices_.erase(it);
    return false;
}

float AudioNullBackend::VoiceVolume(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.f : it->second.volume;
}

}  // namespace engine
