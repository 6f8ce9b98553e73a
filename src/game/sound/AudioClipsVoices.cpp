// The voices: each hero's calls as short vowel blips at the hero's own pitch, the robots'
// transformation calls, and the female and male forms of the jump and flight cries.
#include <string>
#include <vector>

#include "game/sound/AudioClips.h"

namespace game::audioclips {
namespace {

using engine::AudioPatch;

// Who is speaking: pitch in Hz, vowel size (1 = an adult man, higher is smaller and brighter).
struct Speaker {
    float pitch;
    // Multiplies the three vowel values, and also the filter frequencies of the growl and of the
    // 'h' and 'k' noises, so one number moves the whole voice darker or brighter.
    float size;
    // Semitones of wobble (age, strain or a robot's buzz).
    float vibrato = 0.f;
    // A rough edge mixed in (0 … 1).
    float growl = 0.f;
    // The robots speak through a square wave.
    bool robot = false;
};

// One syllable: when, how long, the vowel glide, the pitch glide (as multiples of the speaker's
// pitch) and the consonant it starts with ('h' breath, 'k' click, 't' tap, 0 none).
struct Syllable {
    float start;
    float length;
    Vowel from;
    Vowel to;
    // A factor of 1 is the speaker's own pitch: 1.2 gliding to 0.9 takes a 135 Hz voice from 162
    // Hz down to 121.5 Hz.
    float pitchFrom;
    float pitchTo;
    char consonant = 0;
};

// Scaling the three values by one factor keeps the ratios between them, so the vowel stays the
// same vowel while sounding from a larger or smaller head.
Vowel Scaled(const Vowel& v, float size) {
    return {v[0] * size, v[1] * size, v[2] * size};
}

// Adds to `p` and leaves what is already in it, so callers can layer several voices or effects in
// one patch. Each syllable gives one voiced tone, then a growl layer if the speaker has one, then
// at most one consonant noise. The noises use offsets 0 to 7 from a seed that moves on by one per
// syllable, so three growling syllables from 580 reach 589.
void Speak(AudioPatch& p, const Speaker& who, const std::vector<Syllable>& syllables, float gain,
           uint32_t seed) {
    for (const Syllable& s : syllables) {
        Tone voice = who.robot ? Square().Duty(0.3f) : Saw();
        // The result of this chain is dropped, so it relies on the setters changing `voice` in
        // place. The second envelope value follows the syllable's length: 0.3 long gives 0.105, so
        // short syllables are not swallowed by a long tail.
        voice.At(s.start)
            .Len(s.length)
            .Hz(who.pitch * s.pitchFrom, who.pitch * s.pitchTo)
            .Gain(gain)
            .Env(0.015f, s.length * 0.35f)
            .Say(Scaled(s.from, who.size), Scaled(s.to, who.size))
            .Vibrato(who.robot ? 0.f : 5.5f, who.vibrato);
        // A robot's vibrato rate is zero above, so its buzz comes from this fast throb in loudness
        // instead.
        if (who.robot) voice.Tremolo(32.f, 0.5f);
        p.Add(voice);
        // The growl's gain is a share of the voice's: 0.45 with a growl of 0.35 gives 0.1575.
        // Speakers without growl get no extra tone.
        if (who.growl > 0.f)
            p.Add(Noise()
                      .At(s.start)
                      .Len(s.length)
                      .Hz(who.pitch * 2.f)
                      .Gain(gain * who.growl)
                      .Low(900.f * who.size)
                      .Env(0.02f, s.length * 0.4f)
                      .Seed(seed + 7));
        switch (s.consonant) {
            case 'h':
                // The breath leads the vowel by 0.005, clamped so that it cannot start before the
                // patch: a syllable at 0.18 breathes from 0.175, one at 0 breathes from 0.
                p.Add(Noise()
                          .At(s.start - 0.005f > 0.f ? s.start - 0.005f : 0.f)
                          .Len(0.06f)
                          .Gain(gain * 0.35f)
                          .Band(1800.f * who.size, 0.f, 1.5f)
                          .Env(0.01f, 0.04f)
                          .Seed(seed));
                break;
            case 'k':
                p.Add(Noise()
                          .At(s.start)
                          .Len(0.03f)
                          .Gain(gain * 0.5f)
                          .Band(2800.f * who.size, 0.f, 2.f)
                          .Env(0.0005f, 0.02f)
                          .Seed(seed + 1));
                break;
            case 't':
                // Unlike the breath and the click, the tap's filter is fixed, so it is equally
                // bright for large and small speakers.
                p.Add(Noise()
                          .At(s.start)
                          .Len(0.025f)
                          .Gain(gain * 0.45f)
                          .High(3500.f)
                          .Env(0.0005f, 0.015f)
                          .Seed(seed + 2));
                break;
            // Zero, or a letter not listed above, leaves the syllable starting on its bare vowel.
            default:
                break;
        }
        // Without this, two 'h' syllables in a row would use the same noise seed.
        ++seed;
    }
}

// The heroes and the other callers of the menus.
const Speaker kOrvane{135.f, 1.f};
// The fields are positional, so the zero vibrato has to be written out to reach the growl.
const Speaker kBelmar{98.f, 0.9f, 0.f, 0.1f};
const Speaker kTovik{165.f, 1.05f};
const Speaker kQuenra{255.f, 1.18f};
const Speaker kMother{215.f, 1.14f, 0.35f};
const Speaker kVantel{120.f, 0.97f};
const Speaker kXiongdiOld{112.f, 0.95f};
const Speaker kXiongdiYoung{150.f, 1.03f};
const Speaker kDravo{108.f, 0.93f, 0.f, 0.35f};
const Speaker kDeath{78.f, 0.88f, 0.2f, 0.2f};

AudioPatch Call(const Speaker& who, const std::vector<Syllable>& syllables, uint32_t seed) {
    AudioPatch p;
    Speak(p, who, syllables, 0.45f, seed);
    return p;
}

AudioPatch Xiongdi(bool show) {
    AudioPatch p;
    // Two brothers calling together, one a beat behind.
    std::vector<Syllable> words = {{0.f, 0.16f, kVowelE, kVowelI, 1.f, 1.1f, 'h'},
                                   {0.2f, 0.3f, kVowelE, kVowelI, 1.15f, 0.9f, 'h'}};
    if (show) words.push_back({0.55f, 0.4f, kVowelA, kVowelO, 1.3f, 1.f, 'h'});
    // Each brother speaks at 0.3 where a single caller has 0.45, as the two voices overlap and add
    // up.
    Speak(p, kXiongdiYoung, words, 0.3f, 500);
    // Shifts the shared list itself, so the younger brother has to be spoken before this line and
    // the older after it.
    for (Syllable& s : words) s.start += 0.05f;
    Speak(p, kXiongdiOld, words, 0.3f, 510);
    return p;
}

// A robot's transformation: its servo pattern and its call, at its own pitch.
AudioPatch RobotChange(float pitch, float servoFrom, float servoTo, int clanks, uint32_t seed) {
    AudioPatch p;
    p.Add(Saw().Len(0.45f).Hz(servoFrom, servoTo).Gain(0.2f).Low(1500.f, 3500.f).Env(0.02f, 0.1f));
    for (int i = 0; i < clanks; ++i) {
        float at = 0.4f + 0.09f * i;
        p.Add(Noise()
                  .At(at)
                  .Len(0.05f)
                  .Gain(0.35f)
                  .Band(1300.f + 350.f * i, 0.f, 5.f)
                  .Env(0.0005f, 0.03f)
                  .Seed(seed + i));
        // The clank's body follows the robot's pitch: 110 Hz drops from 132 to 77 Hz, so deeper
        // robots also land heavier.
        p.Add(Sine().At(at).Len(0.08f).Hz(pitch * 1.2f, pitch * 0.7f).Gain(0.3f).Env(0.0005f, 0.05f));
    }
    Speaker robot{pitch, 0.95f, 0.f, 0.f, true};
    // The call waits for the clanks: it starts 0.14 after the last one begins, whatever their
    // number. Two clanks fall at 0.4 and 0.49 and the voice enters at 0.63; five move it to 0.9.
    float at = 0.45f + 0.09f * clanks;
    // The clanks take seeds from `seed` upwards, one each, so the offset of 20 keeps the voice's
    // noises apart from them for up to 20 clanks. The call reaches `seed + 23` with its closing
    // 't'.
    Speak(
        p, robot,
        {{at, 0.18f, kVowelO, kVowelA, 1.f, 1.f, 'k'}, {at + 0.2f, 0.32f, kVowelA, kVowelI, 1.f, 0.94f, 't'}},
        0.35f, seed + 20);
    return p;
}

// A cry with a breath of air rushing past (flying) or a small hop (jumping).
AudioPatch FlyCry(const Speaker& who, uint32_t seed) {
    AudioPatch p;
    Speak(p, who, {{0.f, 0.55f, kVowelU, kVowelI, 1.f, 1.5f, 'h'}}, 0.45f, seed);
    // The air swells slowly and lasts 0.8 against the cry's 0.55, so it is still heard after the
    // voice has stopped.
    p.Add(Noise().Len(0.8f).Gain(0.2f).Band(700.f, 2800.f, 2.f).Env(0.2f, 0.3f).Seed(seed + 30));
    return p;
}

AudioPatch SecondJumpCry(const Speaker& who, uint32_t seed) {
    AudioPatch p;
    Speak(p, who, {{0.f, 0.17f, kVowelU, kVowelA, 1.1f, 1.25f, 'h'}}, 0.45f, seed);
    // The hop is given in plain Hz, so it is the same for both speakers; only the voice over it
    // changes.
    p.Add(Sine().At(0.05f).Len(0.2f).Hz(260.f, 900.f).Gain(0.2f).Env(0.003f, 0.06f));
    return p;
}

AudioPatch ExertCry(const Speaker& who, uint32_t seed) {
    AudioPatch p;
    // A copy, because the speakers are shared constants: the strain must not reach the other
    // cries.
    Speaker strained = who;
    strained.vibrato = 0.3f;
    Speak(p, strained,
          {{0.f, 0.16f, kVowelU, kVowelU, 1.3f, 1.35f, 'h'},
           {0.18f, 0.28f, kVowelA, kVowelA, 1.45f, 1.1f, 'h'}},
          0.45f, seed);
    return p;
}

const Speaker kFemale{270.f, 1.18f};
const Speaker kMale{140.f, 1.f};

}  // namespace

// Seeds are spaced by what a call uses. The hero calls sit at least 10 apart, which just holds
// three growling syllables; a fourth would run into the next call's seed. The robots' changes are
// 30 apart and the cries 40, since they add noises at offsets of 20 and 30.
void AddVoices(engine::AudioBank& bank) {
    AddSound(
        bank, "KestranOrvane",
        Call(kOrvane,
             {{0.f, 0.16f, kVowelE, kVowelE, 1.f, 1.1f, 'h'}, {0.18f, 0.3f, kVowelA, kVowelA, 1.2f, 0.9f}},
             520));
    AddSound(bank, "KestranBelmar",
             Call(kBelmar,
                  {{0.f, 0.2f, kVowelO, kVowelO, 1.f, 1.05f, 'h'},
                   {0.22f, 0.35f, kVowelO, kVowelU, 1.1f, 0.85f, 'h'}},
                  530));
    AddSound(bank, "KestranTovik",
             Call(kTovik,
                  {{0.f, 0.12f, kVowelE, kVowelE, 1.f, 1.f, 't'},
                   {0.14f, 0.3f, kVowelO, kVowelU, 1.15f, 1.f, 'k'}},
                  540));
    AddSound(
        bank, "KestranQuenra",
        Call(kQuenra,
             {{0.f, 0.15f, kVowelE, kVowelI, 1.f, 1.15f}, {0.17f, 0.3f, kVowelA, kVowelA, 1.25f, 1.f}}, 550));
    AddSound(
        bank, "KestranMother",
        Call(kMother,
             {{0.f, 0.2f, kVowelO, kVowelO, 1.f, 1.f, 'h'}, {0.22f, 0.35f, kVowelA, kVowelI, 1.1f, 0.9f}},
             560));
    AddSound(bank, "KestranOrvaneShow",
             Call(kOrvane,
                  {{0.f, 0.12f, kVowelA, kVowelA, 1.f, 1.f, 'h'},
                   {0.15f, 0.12f, kVowelA, kVowelA, 1.1f, 1.1f, 'h'},
                   {0.3f, 0.38f, kVowelA, kVowelO, 1.3f, 1.f, 'h'}},
                  570));
    AddSound(bank, "KestranBelmarShow",
             Call(kBelmar,
                  {{0.f, 0.15f, kVowelO, kVowelO, 1.f, 1.f, 'h'},
                   {0.18f, 0.15f, kVowelO, kVowelO, 1.08f, 1.08f, 'h'},
                   {0.36f, 0.45f, kVowelO, kVowelU, 1.25f, 0.9f, 'h'}},
                  580));
    AddSound(bank, "KestranTovikShow",
             Call(kTovik,
                  {{0.f, 0.1f, kVowelE, kVowelE, 1.f, 1.f, 'h'},
                   {0.13f, 0.1f, kVowelE, kVowelE, 1.12f, 1.12f, 'h'},
                   {0.26f, 0.36f, kVowelE, kVowelI, 1.3f, 1.15f, 'h'}},
                  590));
    AddSound(bank, "KestranQuenraShow",
             Call(kQuenra,
                  {{0.f, 0.1f, kVowelI, kVowelI, 1.f, 1.f, 'h'},
                   {0.13f, 0.1f, kVowelI, kVowelI, 1.12f, 1.12f, 'h'},
                   {0.26f, 0.4f, kVowelE, kVowelI, 1.35f, 1.1f}},
                  600));
    AddSound(bank, "KestranMotherShow",
             Call(kMother,
                  {{0.f, 0.16f, kVowelO, kVowelO, 1.f, 1.f},
                   {0.19f, 0.14f, kVowelO, kVowelO, 1.1f, 1.1f, 'h'},
                   {0.36f, 0.45f, kVowelO, kVowelA, 1.25f, 0.95f, 'h'}},
                  610));
    AddSound(bank, "KestranVantel", Call(kVantel, {{0.f, 0.35f, kVowelA, kVowelA, 1.1f, 0.85f, 'h'}}, 620));
    AddSound(bank, "KestranXiongdi", Xiongdi(false));
    AddSound(bank, "KestranDravo", Call(kDravo, {{0.f, 0.4f, kVowelA, kVowelO, 1.f, 0.8f, 'k'}}, 630));
    AddSound(bank, "KestranDeath", Call(kDeath, {{0.f, 0.9f, kVowelO, kVowelU, 1.f, 0.7f, 'h'}}, 640));

    AddSound(bank, "ChangePelor", RobotChange(110.f, 160.f, 640.f, 2, 650));
    AddSound(bank, "ChangeMorwen", RobotChange(80.f, 90.f, 360.f, 4, 680));
    AddSound(bank, "ChangeGadri", RobotChange(140.f, 300.f, 1200.f, 3, 710));
    AddSound(bank, "ChangeJolvo", RobotChange(95.f, 120.f, 900.f, 5, 740));
    // The arguments are pitch, servo sweep, clank count and seed. With one clank the call starts
    // at 0.54 and ends at 1.06.
    AddSound(bank, "ChangeRenbu", RobotChange(180.f, 400.f, 1600.f, 1, 770));

    AddSound(bank, "FlyFemale", FlyCry(kFemale, 800));
    AddSound(bank, "FlyMale", FlyCry(kMale, 840));
    AddSound(bank, "SecondJumpFemale", SecondJumpCry(kFemale, 880));
    AddSound(bank, "SecondJumpMale", SecondJumpCry(kMale, 920));
    AddSound(bank, "ExertFemale", ExertCry(kFemale, 960));
    AddSound(bank, "ExertMale", ExertCry(kMale, 1000));
    // The members' plain names are only ever stopped; they share the male form.
    bank.AddAlias("Fly", "FlyMale");
    bank.AddAlias("SecondJump", "SecondJumpMale");
    bank.AddAlias("Exert", "ExertMale");
}

}  // namespace game::audioclips
