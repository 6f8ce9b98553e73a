#pragma once
// The description of a synthesised clip: a list of tones (oscillators or noise with a pitch sweep,
// an envelope and an optional filter or vowel resonances) laid out in time. The clip's length
// follows from the description alone, so code that only needs to know how long a clip plays (the
// null back-end, headless runs) never renders it.

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Oscillator shapes. Noise with a frequency is sample-and-hold noise at that rate (a pitched
// crunch); noise with frequency 0 is white.
enum class AudioWave { Sine, Triangle, Square, Saw, Noise };

// The filter a tone's oscillator goes through.
enum class AudioFilter { None, LowPass, BandPass, HighPass };

// One sound event inside a clip.
struct AudioTone {
    AudioWave wave = AudioWave::Sine;
    // Seconds from the start of the clip.
    float start = 0.f;
    // Seconds the tone lasts, envelope included.
    float length = 0.1f;
    // Hz at the start; the pitch glides exponentially to `freqEnd` (0: no glide).
    float freq = 440.f;
    float freqEnd = 0.f;
    // Peak amplitude, 0 … 1.
    float gain = 0.5f;
    // Seconds of linear fade-in and fade-out.
    float attack = 0.004f;
    float release = 0.03f;
    // Exponential decay of the body per second (0: the level holds until the release).
    float decay = 0.f;
    // Fraction of a square cycle spent high.
    float duty = 0.5f;
    // Pitch wobble: rate in Hz, depth in semitones.
    float vibratoRate = 0.f;
    float vibratoDepth = 0.f;
    // Level wobble: rate in Hz, depth 0 … 1.
    float tremoloRate = 0.f;
    float tremoloDepth = 0.f;
    // Filter with a cut-off (Hz) that glides exponentially to `cutoffEnd` (0: no glide) and a
    // resonance (Q; 0.707 is flat).
    AudioFilter filter = AudioFilter::None;
    float cutoff = 1000.f;
    float cutoffEnd = 0.f;
    float resonance = 0.707f;
    // Vowel resonances in Hz (0: unused), gliding to `formantsEnd`: the oscillator is heard only
    // through them, which makes a voice out of a saw or square wave.
    std::array<float, 3> formants{};
    std::array<float, 3> formantsEnd{};
    // Seed of the noise source, so a clip renders the same every time.
    uint32_t seed = 1;
};

// A whole clip.
struct AudioPatch {
    std::vector<AudioTone> tones;
    // Seconds; 0 means "until the last tone ends". A looping clip sets it to the loop's length.
    float length = 0.f;

    // Seconds the clip plays once, known without rendering it.
    float Length() const;
    // Appends a tone and returns it for further settings.
    AudioTone& Add(const AudioTone& tone);
};

}  // namespace engine
