/*
 * Works out how long a tone list plays and appends tones to it.
 */
#include "engine/AudioPatch.h"

#include <algorithm>

namespace engine {

float AudioPatch::Length() const {
    if (length > 0.f) return length;
    float end = 0.f;
    // Tones may overlap, so the latest end counts: 0 + 0.5 and 0.2 + 0.1 give 0.5.
    for (const AudioTone& t : tones) end = std::max(end, t.start + t.length);
    return end;
}

AudioTone& AudioPatch::Add(const AudioTone& tone) {
    // The returned reference holds only until the next Add, which may move the vector's storage.
    tones.push_back(tone);
    return tones.back();
}

}  // namespace engine
