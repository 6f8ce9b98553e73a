/*
 * Turns a patch of tones into mono samples. Synthesise groups tones that differ only in start
 * time, renders each distinct one once through RenderTone into a scratch buffer, and has MixInto
 * add it at each of its starts before the sum is clamped. RenderTone picks one instantiation of
 * RenderToneAs by wave, filter and vowel use; that loop shapes the sound in blocks of 32 samples.
 * Only a constant sine table outlives a call, so equal patches give equal samples and calls may
 * run on several threads.
 */
#include "audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace audio {
namespace {

using engine::AudioFilter;
using engine::AudioTone;
using engine::AudioWave;

constexpr double kPi = 3.14159265358979323846;
constexpr int kTableSize = 2048;
// Modulation, sweeps of filters and vowel glides are recomputed once per block.
constexpr int kBlock = 32;

// One cycle of a sine plus a closing entry equal to the start of the next cycle, so that
// interpolation from the last interval can read v[i + 1].
struct SineTable {
    std::array<float, kTableSize + 1> v{};
    SineTable() {
        for (int i = 0; i <= kTableSize; ++i) v[i] = static_cast<float>(std::sin(2.0 * kPi * i / kTableSize));
    }
};

// Built on first use. The language makes this initialisation thread-safe, which matters because
// the preload worker and the main thread can both be synthesising.
const SineTable& Table() {
    static const SineTable table;
    return table;
}

// Phase in [0, 1).
inline float TableSine(const SineTable& t, float phase) {
    // Linear interpolation: phase 0.25 gives x = 512, a quarter of the table, where the sine is 1.
    // A phase of 1 or more would read past the table.
    float x = phase * kTableSize;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    return t.v[i] + (t.v[i + 1] - t.v[i]) * f;
}

// Smooths the jump of a saw or square edge (fewer aliasing whistles on high notes).
inline float PolyBlep(float t, float dt) {
    // Just after the wrap the correction climbs from -1 to 0 within one sample step; just before
    // it, it climbs from 0 to 1. Subtracted from a saw, it makes both sides of the jump meet at 0.
    // With dt = 0 neither branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

// A state-variable filter (trapezoidal form), stable at any cut-off.
struct Svf {
    // The filter's memory, carried from sample to sample. Set leaves it alone, so a sweep can
    // change the coefficients between blocks without restarting the filter.
    float ic1 = 0.f, ic2 = 0.f;
    float a1 = 0.f, a2 = 0.f, a3 = 0.f, k = 1.f;

    void Set(float cutoff, float q) {
        // The upper limit, 19845 Hz, stays below half the sample rate, where the tangent would run
        // to infinity. The floor on q limits k to 10.
        float fc = std::clamp(cutoff, 20.f, 0.45f * kSampleRate);
        float g = static_cast<float>(std::tan(kPi * fc / kSampleRate));
        k = 1.f / std::max(q, 0.1f);
        a1 = 1.f / (1.f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns low, band (unity gain at the centre) and high outputs.
    void Run(float v0, float& low, float& band, float& high) {
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        // Both states are advanced only after v1 and v2 are known, since each of those needs the
        // old values.
        ic1 = 2.f * v1 - ic1;
        ic2 = 2.f * v2 - ic2;
        low = v2;
        band = k * v1;
        high = v0 - k * v1 - v2;
    }
};

// A xorshift step. A state of 0 would stay 0 for good, so callers must seed it with something
// else.
inline uint32_t NextNoise(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

inline float NoiseValue(uint32_t& s) {
    // The top 24 bits fit a float exactly, so the result runs from -1 to just below 1.
    return static_cast<float>(NextNoise(s) >> 8) * (2.f / 16777216.f) - 1.f;
}

// The factor per sample that leads from `from` to `to` in n steps: 440 to 880 over 44100 samples
// gives 2^(1/44100). A value of 0 or less at either end means no glide, hence the ratio 1.
float GlideRatio(float from, float to, size_t n) {
    if (to <= 0.f || from <= 0.f || n == 0) return 1.f;
    return static_cast<float>(std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(n)));
}

// Weights of the three vowel resonances (the first carries the most energy).
constexpr std::array<float, 3> kFormantGain = {2.4f, 1.7f, 0.9f};
constexpr float kFormantQ = 7.f;

// One oscillator sample at `phase` (0 … 1) advancing by `dt` cycles per sample.
template <AudioWave W>
inline float Oscillator(const SineTable& table, float phase, float dt, float duty, uint32_t& noise,
                        float& held) {
    if constexpr (W == AudioWave::Sine) {
        return TableSine(table, phase);
    } else if constexpr (W == AudioWave::Triangle) {
        return 4.f * std::fabs(phase - 0.5f) - 1.f;
    } else if constexpr (W == AudioWave::Saw) {
        return 2.f * phase - 1.f - PolyBlep(phase, dt);
    } else if constexpr (W == AudioWave::Square) {
        float s = phase < duty ? 1.f : -1.f;
        // The phase counted from the falling edge at `duty`, wrapped into one cycle: with duty
        // 0.5, phase 0.6 gives 0.1 and phase 0.25 gives 0.75. The two edges are smoothed
        // separately.
        float p2 = phase - duty + (phase < duty ? 1.f : 0.f);
        return s + PolyBlep(phase, dt) - PolyBlep(p2, dt);
    } else {
        if (dt <= 0.f) return NoiseValue(noise);
        // Noise holds one random value per cycle, so the frequency sets its coarseness: 441 Hz
        // changes it every 100 samples. The test matches the phase wrap in the render loop. At
        // frequency 0 each sample is drawn afresh.
        if (phase + dt >= 1.f) held = NoiseValue(noise);
        return held;
    }
}

// Renders one tone from its own start into `dst` (its length in samples). The wave, the filter
// and the vowel resonances are fixed per instantiation, so the sample loop carries no switches.
template <AudioWave W, AudioFilter F, bool Voiced>
void RenderToneAs(const AudioTone& t, std::vector<float>& dst) {
    const double sr = kSampleRate;
    const size_t n = dst.size();
    const SineTable& table = Table();
    // At least one sample, so the inverses below stay finite, and at most the whole tone. The
    // clamp itself needs n to be 1 or more, which RenderTone ensures.
    const size_t attackN = std::clamp<size_t>(static_cast<size_t>(t.attack * sr), 1, n);
    const size_t releaseN = std::clamp<size_t>(static_cast<size_t>(t.release * sr), 1, n);
    const float invAttack = 1.f / static_cast<float>(attackN);
    const float invRelease = 1.f / static_cast<float>(releaseN);
    // The decay is a rate per second: after one second the body has fallen to e^-decay, about 0.05
    // for a decay of 3.
    const float decayMul = t.decay > 0.f ? static_cast<float>(std::exp(-t.decay / sr)) : 1.f;
    const float freqRatio = GlideRatio(t.freq, t.freqEnd, n);
    // The pitch glides on every sample, but each block restarts from `step`, so `step` needs the
    // same glide raised to a whole block.
    const float blockFreqRatio = std::pow(freqRatio, static_cast<float>(kBlock));
    const float cutRatio = std::pow(GlideRatio(t.cutoff, t.cutoffEnd, n), static_cast<float>(kBlock));
    const float duty = std::clamp(t.duty, 0.05f, 0.95f);
    std::array<float, 3> formant = t.formants;
    std::array<float, 3> formantRatio{};
    for (int k = 0; k < 3; ++k)
        formantRatio[k] = std::pow(GlideRatio(formant[k], t.formantsEnd[k], n), static_cast<float>(kBlock));
    const bool vibrato = t.vibratoRate > 0.f && t.vibratoDepth != 0.f;
    const bool tremolo = t.tremoloRate > 0.f && t.tremoloDepth > 0.f;

    // Cycles per sample at the start of the current block, before vibrato.
    float step = std::max(0.f, t.freq) / static_cast<float>(sr);
    float cutoff = t.cutoff;
    float phase = 0.f;
    float body = 1.f;
    // The low bit is forced on so that the generator cannot start from 0.
    uint32_t noise = (t.seed * 2654435761u) | 1u;
    float held = NoiseValue(noise);
    Svf filter;
    std::array<Svf, 3> formantFilters;

    for (size_t b = 0; b < n; b += kBlock) {
        const size_t end = std::min(n, b + kBlock);
        const float sec = static_cast<float>(static_cast<double>(b) / sr);
        float vib = 1.f;
        float trem = 1.f;
        // The depth counts in semitones: 1 swings the pitch by up to a factor of 2^(1/12), about
        // 1.06, either way.
        if (vibrato)
            vib = std::exp2(t.vibratoDepth * TableSine(table, std::fmod(t.vibratoRate * sec, 1.f)) / 12.f);
        // The gain moves between 1 and 1 - depth, so tremolo only ever lowers the level.
        if (tremolo)
            trem =
                1.f - t.tremoloDepth * (0.5f + 0.5f * TableSine(table, std::fmod(t.tremoloRate * sec, 1.f)));
        if constexpr (F != AudioFilter::None) filter.Set(cutoff, t.resonance);
        if constexpr (Voiced)
            for (int k = 0; k < 3; ++k)
                if (formant[k] > 0.f) formantFilters[k].Set(formant[k], kFormantQ);
        // Vibrato scales this block's copy, not `step`, so it does not build up from block to
        // block.
        float dt = step * vib;
        const float gain = t.gain * trem;

        for (size_t i = b; i < end; ++i) {
            // At most half a cycle per sample, so the phase stays below 1.5 and one subtraction
            // brings it back under 1.
            const float d = std::min(dt, 0.5f);
            float s = Oscillator<W>(table, phase, d, duty, noise, held);
            phase += d;
            if (phase >= 1.f) phase -= 1.f;
            dt *= freqRatio;

            if constexpr (Voiced) {
                float v = 0.f, lo, band, hi;
                // The resonances run side by side on the same oscillator sample, and their
                // weighted sum replaces it before the tone's own filter. A formant of 0 or less is
                // skipped here as in Set, leaving its unset filter unused.
                for (int k = 0; k < 3; ++k) {
                    if (formant[k] <= 0.f) continue;
                    formantFilters[k].Run(s, lo, band, hi);
                    v += band * kFormantGain[k];
                }
                s = v;
            }
            if constexpr (F != AudioFilter::None) {
                float lo, band, hi;
                filter.Run(s, lo, band, hi);
                if constexpr (F == AudioFilter::LowPass) s = lo;
                if constexpr (F == AudioFilter::BandPass) s = band;
                if constexpr (F == AudioFilter::HighPass) s = hi;
            }

            float env = body;
            // Attack and release are multiplied, so they may overlap in a short tone. The first
            // sample is 0 and the last is 1/releaseN of the level, while the decay already runs
            // during the attack.
            if (i < attackN) env *= static_cast<float>(i) * invAttack;
            if (i + releaseN > n) env *= static_cast<float>(n - i) * invRelease;
            body *= decayMul;
            dst[i] = s * env * gain;
        }
        step *= blockFreqRatio;
        cutoff *= cutRatio;
        if constexpr (Voiced)
            for (int k = 0; k < 3; ++k) formant[k] *= formantRatio[k];
    }
}

template <AudioWave W, AudioFilter F>
void RenderToneWith(const AudioTone& t, std::vector<float>& dst) {
    // One positive formant is enough to choose the voiced loop, which drops the plain oscillator
    // signal in favour of the resonances.
    if (t.formants[0] > 0.f || t.formants[1] > 0.f || t.formants[2] > 0.f) {
        RenderToneAs<W, F, true>(t, dst);
    } else {
        RenderToneAs<W, F, false>(t, dst);
    }
}

template <AudioWave W>
void RenderToneOf(const AudioTone& t, std::vector<float>& dst) {
    switch (t.filter) {
        case AudioFilter::None:
            return RenderToneWith<W, AudioFilter::None>(t, dst);
        case AudioFilter::LowPass:
            return RenderToneWith<W, AudioFilter::LowPass>(t, dst);
        case AudioFilter::BandPass:
            return RenderToneWith<W, AudioFilter::BandPass>(t, dst);
        case AudioFilter::HighPass:
            return RenderToneWith<W, AudioFilter::HighPass>(t, dst);
    }
}

// Every sample of `dst` is written; silent tones never get here (Synthesise skips them).
void RenderTone(const AudioTone& t, std::vector<float>& dst) {
    // A tone shorter than half a sample rounds to an empty buffer, which RenderToneAs cannot take.
    if (dst.empty()) return;
    switch (t.wave) {
        case AudioWave::Sine:
            return RenderToneOf<AudioWave::Sine>(t, dst);
        case AudioWave::Triangle:
            return RenderToneOf<AudioWave::Triangle>(t, dst);
        case AudioWave::Square:
            return RenderToneOf<AudioWave::Square>(t, dst);
        case AudioWave::Saw:
            return RenderToneOf<AudioWave::Saw>(t, dst);
        case AudioWave::Noise:
            return RenderToneOf<AudioWave::Noise>(t, dst);
    }
}

// True when two tones sound the same apart from when they start.
bool SameShape(const AudioTone& a, const AudioTone& b) {
    // Compares exactly, field by field. A new tone field that affects the sound must be added
    // here, or differing tones would share one rendering. The seed counts for noise alone, as the
    // other waves ignore it.
    return a.wave == b.wave && a.length == b.length && a.freq == b.freq && a.freqEnd == b.freqEnd &&
           a.gain == b.gain && a.attack == b.attack && a.release == b.release && a.decay == b.decay &&
           a.duty == b.duty && a.vibratoRate == b.vibratoRate && a.vibratoDepth == b.vibratoDepth &&
           a.tremoloRate == b.tremoloRate && a.tremoloDepth == b.tremoloDepth && a.filter == b.filter &&
           a.cutoff == b.cutoff && a.cutoffEnd == b.cutoffEnd && a.resonance == b.resonance &&
           a.formants == b.formants && a.formantsEnd == b.formantsEnd &&
           (a.wave != AudioWave::Noise || a.seed == b.seed);
}

// Adds a rendered tone into the clip at `first`, folding what rings past the end when looping.
void MixInto(std::vector<float>& out, const std::vector<float>& tone, size_t first, bool loop) {
    const size_t total = out.size();
    if (total == 0) return;
    // In a loop of 1000 samples, a 250-sample tone starting at 900 fills the last 100 and adds the
    // other 150 from index 0. A tone longer than the clip wraps repeatedly.
    size_t idx = loop ? first % total : first;
    for (float v : tone) {
        if (idx >= total) {
            if (!loop) break;
            idx -= total;
        }
        out[idx++] += v;
    }
}

}  // namespace

size_t SampleCount(const engine::AudioPatch& patch) {
    return static_cast<size_t>(std::lround(static_cast<double>(patch.Length()) * kSampleRate));
}

std::vector<float> Synthesise(const engine::AudioPatch& patch, bool loop) {
    std::vector<float> out(SampleCount(patch), 0.f);
    // A tune plays the same note many times: each distinct tone is rendered once and mixed in at
    // every start.
    std::vector<const AudioTone*> shapes;
    std::vector<std::vector<size_t>> starts;
    for (const AudioTone& t : patch.tones) {
        if (t.length <= 0.f || t.gain <= 0.f) continue;
        size_t first = static_cast<size_t>(std::lround(std::max(0.f, t.start) * kSampleRate));
        // A looping clip keeps such a tone, because MixInto folds its start back into the clip.
        if (!loop && first >= out.size()) continue;
        size_t k = 0;
        while (k < shapes.size() && !SameShape(*shapes[k], t)) ++k;
        if (k == shapes.size()) {
            // Points into patch.tones, which stays unchanged during the call. `starts` grows in
            // step, so index k means the same tone in both lists.
            shapes.push_back(&t);
            starts.emplace_back();
        }
        starts[k].push_back(first);
    }
    std::vector<float> tone;
    for (size_t k = 0; k < shapes.size(); ++k) {
        // The buffer is reused and may still hold the previous tone; RenderTone overwrites all of
        // it.
        tone.resize(static_cast<size_t>(std::lround(shapes[k]->length * kSampleRate)));
        RenderTone(*shapes[k], tone);
        for (size_t first : starts[k]) MixInto(out, tone, first, loop);
    }
    // Clamped after mixing, because overlapping tones can add up beyond 1 even when each one fits.
    for (float& s : out) s = std::clamp(s, -1.f, 1.f);
    return out;
}

}  // namespace audio
