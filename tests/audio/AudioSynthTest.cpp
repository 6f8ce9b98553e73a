/*
 * Renders small tone patches to samples and checks the sound by measurement: the strongest
 * frequency, the loudest sample and the sample count. Each synthesiser test builds its own
 * AudioPatch, so no state passes between tests. The last test leaves the synthesiser out and reads
 * the bytes of an encoded WAV.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DominantFrequency.h"
#include "audio/AudioSynth.h"
#include "audio/WavFile.h"
#include "engine/AudioPatch.h"

using engine::AudioPatch;
using engine::AudioTone;
using engine::AudioWave;

namespace {

// The gain is fixed at 0.5, and the peak checks below depend on it: one tone must peak near 0.5,
// and three copies add up to 1.5.
AudioPatch OneTone(AudioWave wave, float hz, float seconds) {
    AudioPatch p;
    AudioTone t;
    t.wave = wave;
    t.freq = hz;
    t.length = seconds;
    t.gain = 0.5f;
    p.Add(t);
    return p;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

}  // namespace

TEST(AudioSynth, EachWaveSoundsAtItsPitch) {
    struct Case {
        AudioWave wave;
        float hz;
    };
    for (Case c : {Case{AudioWave::Sine, 440.f}, Case{AudioWave::Triangle, 330.f},
                   Case{AudioWave::Square, 523.f}, Case{AudioWave::Saw, 196.f}}) {
        auto s = audio::Synthesise(OneTone(c.wave, c.hz, 0.3f));
        // At 44100 Hz, 0.3 s is 13230 samples, padded to a 32768-point FFT; a bin is then about
        // 1.35 Hz wide, so the tolerance of 3 Hz spans about two bins.
        EXPECT_NEAR(audiotest::DominantFrequency(s, audio::kSampleRate), c.hz, 3.0)
            << static_cast<int>(c.wave);
        EXPECT_NEAR(Peak(s), 0.5f, 0.08f) << static_cast<int>(c.wave);
    }
}

TEST(AudioSynth, LengthIsKnownWithoutRendering) {
    AudioPatch p = OneTone(AudioWave::Sine, 440.f, 0.25f);
    AudioTone late;
    late.start = 0.4f;
    late.length = 0.35f;
    p.Add(late);
    // The length is the latest end of a tone: 0.4 + 0.35 = 0.75 s, not the 0.25 s of the first.
    EXPECT_FLOAT_EQ(p.Length(), 0.75f);
    EXPECT_EQ(audio::Synthesise(p).size(), audio::SampleCount(p));
    EXPECT_EQ(audio::SampleCount(p), static_cast<size_t>(0.75 * audio::kSampleRate + 0.5));
    p.length = 2.f;  // a loop longer than its notes
    EXPECT_EQ(audio::Synthesise(p).size(), static_cast<size_t>(2 * audio::kSampleRate));
}

TEST(AudioSynth, GlideEndsAtItsTargetPitch) {
    AudioPatch p = OneTone(AudioWave::Sine, 300.f, 1.f);
    p.tones[0].freqEnd = 1200.f;
    auto s = audio::Synthesise(p);
    const size_t tenth = s.size() / 10;
    // Only the outer tenths are measured, because a gliding tone has no single pitch over the
    // whole clip.
    EXPECT_LT(audiotest::DominantFrequency(s, audio::kSampleRate, 0, tenth), 400.0);
    EXPECT_GT(audiotest::DominantFrequency(s, audio::kSampleRate, s.size() - tenth, tenth), 1000.0);
}

TEST(AudioSynth, NoiseIsRepeatableAndSeeded) {
    AudioPatch a = OneTone(AudioWave::Noise, 0.f, 0.1f);
    AudioPatch b = a;
    b.tones[0].seed = 99;
    EXPECT_EQ(audio::Synthesise(a), audio::Synthesise(a));
    EXPECT_NE(audio::Synthesise(a), audio::Synthesise(b));
    EXPECT_GT(Peak(audio::Synthesise(a)), 0.2f);
}

TEST(AudioSynth, LoopFoldsTheTailOntoTheStart) {
    AudioPatch p;
    p.length = 0.5f;
    AudioTone t;
    t.start = 0.4f;
    t.length = 0.3f;  // rings 0.2 s past the loop's end
    p.Add(t);
    auto once = audio::Synthesise(p, false);
    auto looped = audio::Synthesise(p, true);
    ASSERT_EQ(once.size(), looped.size());
    EXPECT_EQ(Peak({once.begin(), once.begin() + audio::kSampleRate / 10}), 0.f);
    // The tone ends at 0.7 s, so 0.2 s of it lands on the loop's start and fills the 0.1 s
    // measured here.
    EXPECT_GT(Peak({looped.begin(), looped.begin() + audio::kSampleRate / 10}), 0.2f);
}

TEST(AudioSynth, LoudPatchesAreClampedNotWrapped) {
    AudioPatch p = OneTone(AudioWave::Square, 200.f, 0.2f);
    p.Add(p.tones[0]);
    p.Add(p.tones[0]);  // 1.5 at the top
    auto s = audio::Synthesise(p);
    EXPECT_LE(Peak(s), 1.f);
}

TEST(WavFile, HeaderDescribesMono16BitPcm) {
    std::string wav = audio::EncodeWav({0.f, 1.f, -1.f}, 22050);
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    EXPECT_EQ(wav.substr(36, 4), "data");
    auto u16 = [&](size_t at) {
        // The unsigned char casts stop bytes of 0x80 and up from being sign-extended. The low byte
        // comes first: 0x22, 0x56 reads as 0x5622, which is 22050.
        return static_cast<unsigned>(static_cast<unsigned char>(wav[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(wav[at + 1])) << 8;
    };
    EXPECT_EQ(u16(22), 1u);       // channels
    EXPECT_EQ(u16(34), 16u);      // bits
    EXPECT_EQ(u16(24), 22050u);   // rate (low half)
    EXPECT_EQ(u16(46), 32767u);   // the loudest positive sample
    EXPECT_EQ(u16(48), 0x8001u);  // and its negative
}
