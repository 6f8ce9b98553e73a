#pragma once
// The recipes of the container's clips, in four groups, and the small vocabulary they are written
// in: a tone builder, note numbers and vowel resonances. Only the container uses this.

#include <array>
#include <cmath>
#include <string>

#include "engine/AudioBank.h"
#include "engine/AudioPatch.h"

namespace game::audioclips {

// Frequency in Hz of a note number (69 = A4 = 440 Hz; fractions allowed).
inline float Midi(float note) {
    return 440.f * std::exp2((note - 69.f) / 12.f);
}

// The first three resonances of a vowel, Hz.
using Vowel = std::array<float, 3>;
constexpr Vowel kVowelA = {760.f, 1200.f, 2600.f};
constexpr Vowel kVowelE = {520.f, 1800.f, 2550.f};
constexpr Vowel kVowelI = {300.f, 2250.f, 3000.f};
constexpr Vowel kVowelO = {560.f, 880.f, 2450.f};
constexpr Vowel kVowelU = {330.f, 850.f, 2250.f};

// A tone being described, one setting per call.
class Tone {
  public:
    explicit Tone(engine::AudioWave wave) { t_.wave = wave; }

    // Start and length in seconds.
    Tone& At(float start) { return t_.start = start, *this; }
    Tone& Len(float length) { return t_.length = length, *this; }
    // Pitch in Hz, gliding to `to` (0: steady).
    Tone& Hz(float from, float to = 0.f) { return t_.freq = from, t_.freqEnd = to, *this; }
    Tone& Gain(float gain) { return t_.gain = gain, *this; }
    // Fade-in and fade-out in seconds.
    Tone& Env(float attack, float release) { return t_.attack = attack, t_.release = release, *this; }
    // Exponential decay per second.
    Tone& Decay(float perSecond) { return t_.decay = perSecond, *this; }
    Tone& Duty(float duty) { return t_.duty = duty, *this; }
    Tone& Vibrato(float rate, float semitones) {
        return t_.vibratoRate = rate, t_.vibratoDepth = semitones, *this;
    }
    Tone& Tremolo(float rate, float depth) { return t_.tremoloRate = rate, t_.tremoloDepth = depth, *this; }
    Tone& Low(float cutoff, float to = 0.f, float q = 0.707f) {
        return Filter(engine::AudioFilter::LowPass, cutoff, to, q);
    }
    Tone& Band(float cutoff, float to = 0.f, float q = 2.f) {
        return Filter(engine::AudioFilter::BandPass, cutoff, to, q);
    }
    Tone& High(float cutoff, float to = 0.f, float q = 0.707f) {
        return Filter(engine::AudioFilter::HighPass, cutoff, to, q);
    }
    // Heard through a vowel's resonances, gliding to another vowel.
    Tone& Say(const Vowel& from, const Vowel& to) { return t_.formants = from, t_.formantsEnd = to, *this; }
    Tone& Seed(uint32_t seed) { return t_.seed = seed, *this; }

    const engine::AudioTone& get() const { return t_; }
    operator const engine::AudioTone&() const { return t_; }

  private:
    Tone& Filter(engine::AudioFilter f, float cutoff, float to, float q) {
        t_.filter = f;
        t_.cutoff = cutoff;
        t_.cutoffEnd = to;
        t_.resonance = q;
        return *this;
    }
    engine::AudioTone t_;
};

inline Tone Sine() {
    return Tone(engine::AudioWave::Sine);
}
inline Tone Tri() {
    return Tone(engine::AudioWave::Triangle);
}
inline Tone Square() {
    return Tone(engine::AudioWave::Square);
}
inline Tone Saw() {
    return Tone(engine::AudioWave::Saw);
}
inline Tone Noise() {
    return Tone(engine::AudioWave::Noise);
}

// Adds a one-shot item of the category "Sound".
void AddSound(engine::AudioBank& bank, const std::string& id, engine::AudioPatch patch, float volume = 1.f);

// The groups of clips.
void AddInterfaceSounds(engine::AudioBank& bank);
void AddPickupSounds(engine::AudioBank& bank);
void AddRaceSounds(engine::AudioBank& bank);
void AddVoices(engine::AudioBank& bank);
void AddMusic(engine::AudioBank& bank);

}  // namespace game::audioclips
