#pragma once
// The clip synthesiser: renders an AudioPatch (tones with sweeps, envelopes, filters and vowel
// resonances) to mono samples. Pure computation, no device: the mixer back-end, the WAV writer
// and the tests all use it.

#include <cstddef>
#include <vector>

#include "engine/AudioPatch.h"

namespace audio {

// Samples per second of every rendered clip.
constexpr int kSampleRate = 44100;

// Number of samples the patch renders to (its length at kSampleRate).
size_t SampleCount(const engine::AudioPatch& patch);

// Renders the patch to samples in −1 … 1. With `loop`, whatever rings past the clip's end is
// folded back onto its start, so the clip repeats without a seam.
std::vector<float> Synthesise(const engine::AudioPatch& patch, bool loop = false);

}  // namespace audio
