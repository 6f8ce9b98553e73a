// The two music loops, written for a small step sequencer: a bright menu theme in C major and a
// driving race theme in A minor, each a little over 30 seconds and looping without a seam.
#include <array>
#include <vector>

#include "game/sound/AudioClips.h"

namespace game::audioclips {
namespace {

using engine::AudioPatch;

// Four steps to a beat and four beats to a bar. The melody tables and drum positions below are
// written for 16, so this cannot be changed alone.
constexpr int kStepsPerBar = 16;

// A note of a melody inside one bar: the step it starts on, the note number, steps it lasts.
struct BarNote {
    // In the tables below, each note starts where the one before it ends and the lengths of a bar
    // add up to 16, as in 4 + 2 + 2 + 4 + 4.
    int step;
    float note;
    float steps;
};
using BarMelody = std::vector<BarNote>;

// A chord: the bass's root and three tones for the harmony.
struct Chord {
    float root;
    // Written low: the themes add 12 or 24 when they play these tones.
    std::array<float, 3> tones;
};

// Converts bar and step positions to seconds and appends tones to a patch owned by the caller,
// which must outlive the sequencer. Calls may come in any order, since each tone carries its own
// start time.
class Sequencer {
  public:
    // A beat lasts 60 / bpm seconds and holds four steps: 0.125 s a step at 120 bpm, 0.1 s at 150.
    Sequencer(AudioPatch& patch, float bpm) : p_(patch), step_(60.f / bpm / 4.f) {}

    float StepSeconds() const { return step_; }
    // Bars and steps count from 0. At 120 bpm, bar 2 step 4 is step 36, which is 4.5 s.
    float At(int bar, int step) const { return step_ * static_cast<float>(bar * kStepsPerBar + step); }
    // Ends the loop after `bars` bars.
    void SetBars(int bars) { p_.length = step_ * static_cast<float>(bars * kStepsPerBar); }

    // A pitched note built from a template tone.
    void Note(int bar, int step, float note, float steps, Tone tone) {
        // Overwrites the start, length and pitch of the template, including any glide; the other
        // settings are kept. The template is a copy, so callers can build it in place. Its
        // envelope stays in seconds and does not scale with the tempo.
        p_.Add(tone.At(At(bar, step)).Len(step_ * steps).Hz(Midi(note)));
    }
    // The body is a sine dropping quickly from 150 to 42 Hz; the 8 ms noise burst at the same
    // instant supplies the beater's click. Both follow gain, so accents keep the balance.
    void Kick(int bar, int step, float gain) {
        p_.Add(Sine().At(At(bar, step)).Len(0.2f).Hz(150.f, 42.f).Gain(gain).Env(0.001f, 0.1f));
        p_.Add(Noise()
                   .At(At(bar, step))
                   .Len(0.008f)
                   .Gain(gain * 0.4f)
                   .Low(3000.f)
                   .Env(0.0005f, 0.005f)
                   .Seed(kKickSeed));
    }
    void Snare(int bar, int step, float gain) {
        p_.Add(Noise()
                   .At(At(bar, step))
                   .Len(0.16f)
                   .Gain(gain)
                   .Band(1900.f, 0.f, 0.8f)
                   .Env(0.001f, 0.1f)
                   .Decay(14.f)
                   .Seed(kSnareSeed));
        p_.Add(Sine().At(At(bar, step)).Len(0.08f).Hz(200.f, 160.f).Gain(gain * 0.6f).Env(0.001f, 0.05f));
    }
    void Hat(int bar, int step, float gain, bool open) {
        // The release is a share of the length, so both kinds fade alike. At 150 bpm an open hat
        // lasts 1.4 steps and rings into the next one, while a closed hat fits inside its step.
        float len = open ? 0.14f : 0.035f;
        p_.Add(Noise()
                   .At(At(bar, step))
                   .Len(len)
                   .Gain(gain)
                   .High(7500.f)
                   .Env(0.0005f, len * 0.7f)
                   .Seed(kHatSeed));
    }

  private:
    // A drum machine's hits sound the same every time.
    static constexpr uint32_t kKickSeed = 2000;
    static constexpr uint32_t kSnareSeed = 2001;
    static constexpr uint32_t kHatSeed = 2002;
    AudioPatch& p_;
    float step_;
};

AudioPatch MenuTheme() {
    AudioPatch p;
    Sequencer seq(p, 120.f);
    // The upper tones are arranged to stay between 57 and 67 while the root moves, so the harmony
    // does not jump about with the bass.
    const std::array<Chord, 4> chords = {Chord{48.f, {60.f, 64.f, 67.f}}, Chord{43.f, {59.f, 62.f, 67.f}},
                                         Chord{45.f, {57.f, 60.f, 64.f}}, Chord{41.f, {57.f, 60.f, 65.f}}};
    const std::array<BarMelody, 4> tuneA = {
        BarMelody{{0, 76, 4}, {4, 79, 2}, {6, 77, 2}, {8, 76, 4}, {12, 72, 4}},
        BarMelody{{0, 74, 4}, {4, 79, 4}, {8, 77, 2}, {10, 76, 2}, {12, 74, 4}},
        BarMelody{{0, 72, 4}, {4, 76, 2}, {6, 77, 2}, {8, 79, 6}, {14, 76, 2}},
        BarMelody{{0, 77, 4}, {4, 76, 2}, {6, 74, 2}, {8, 72, 8}}};
    const std::array<BarMelody, 4> tuneB = {
        BarMelody{{0, 84, 2}, {2, 83, 2}, {4, 79, 4}, {8, 76, 2}, {10, 79, 2}, {12, 84, 4}},
        BarMelody{{0, 83, 3}, {3, 81, 3}, {6, 79, 2}, {8, 74, 4}, {12, 79, 4}},
        BarMelody{{0, 81, 2}, {2, 79, 2}, {4, 76, 4}, {8, 72, 2}, {10, 76, 2}, {12, 81, 4}},
        BarMelody{{0, 81, 4}, {4, 79, 4}, {8, 77, 4}, {12, 74, 4}}};
    constexpr int kBars = 16;
    const int arpOrder[8] = {0, 1, 2, 1, 0, 1, 2, 3};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[bar % 4];
        // The four-bar tune A plays twice in bars 0 to 7 and tune B twice in bars 8 to 15; the
        // second half also gets the fuller drums.
        const bool second = bar >= 8;
        for (int s = 0; s < kStepsPerBar; ++s) {
            int k = arpOrder[s % 8];
            float note = k == 3 ? c.tones[0] + 12.f : c.tones[k] + 12.f;
            seq.Note(bar, s, note, 0.9f,
                     Square().Duty(0.25f).Gain(0.045f).Low(3200.f).Env(0.002f, 0.05f).Decay(6.f));
        }
        for (int s = 0; s < kStepsPerBar; s += 2) {
            // Steps 4 and 12 jump an octave, so the bass bounces on beats two and four.
            float note = (s % 8 == 4) ? c.root + 12.f : c.root;
            seq.Note(bar, s, note, 1.8f, Tri().Gain(0.26f).Env(0.004f, 0.06f));
        }
        for (const BarNote& n : (second ? tuneB : tuneA)[bar % 4])
            seq.Note(bar, n.step, n.note, n.steps, Tri().Gain(0.17f).Env(0.01f, 0.08f).Vibrato(5.5f, 0.12f));
        // The same melody again, as a quiet filtered square without vibrato that adds an edge to
        // the soft triangle. Both loops must read the same table to stay in unison.
        for (const BarNote& n : (second ? tuneB : tuneA)[bar % 4])
            seq.Note(bar, n.step, n.note, n.steps,
                     Square().Duty(0.5f).Gain(0.035f).Low(2500.f).Env(0.01f, 0.08f));
        seq.Kick(bar, 0, 0.42f);
        seq.Kick(bar, 8, 0.38f);
        if (second) {
            seq.Kick(bar, 6, 0.3f);
            seq.Snare(bar, 4, 0.2f);
            seq.Snare(bar, 12, 0.2f);
        }
        // Eight hats a bar, with the louder ones halfway between the beats.
        for (int s = 0; s < kStepsPerBar; s += 2) seq.Hat(bar, s, s % 4 == 2 ? 0.09f : 0.05f, false);
    }
    // 16 bars of 2 s make a 32 s loop.
    seq.SetBars(kBars);
    return p;
}

AudioPatch RaceTheme() {
    AudioPatch p;
    Sequencer seq(p, 150.f);
    const std::array<Chord, 4> chords = {Chord{45.f, {57.f, 60.f, 64.f}}, Chord{41.f, {57.f, 60.f, 65.f}},
                                         Chord{48.f, {55.f, 60.f, 64.f}}, Chord{43.f, {55.f, 59.f, 62.f}}};
    const std::array<BarMelody, 4> tune = {
        BarMelody{{0, 76, 3}, {3, 77, 1}, {4, 76, 2}, {6, 74, 2}, {8, 72, 4}, {12, 69, 4}},
        BarMelody{{0, 72, 3}, {3, 74, 1}, {4, 72, 2}, {6, 69, 2}, {8, 77, 6}, {14, 76, 2}},
        BarMelody{{0, 79, 3}, {3, 77, 1}, {4, 76, 2}, {6, 72, 2}, {8, 74, 4}, {12, 76, 4}},
        BarMelody{{0, 74, 3}, {3, 76, 1}, {4, 74, 2}, {6, 71, 2}, {8, 67, 4}, {12, 71, 2}, {14, 74, 2}}};
    constexpr int kBars = 20;
    // Stabs after 3, 3 and 4 steps push against the even kicks. The one on step 3 is cut to a
    // single step, the others last two.
    const int stabSteps[4] = {0, 3, 6, 10};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = chords[bar % 4];
        // Pumping bass: eighths on the root with octave kicks.
        for (int s = 0; s < kStepsPerBar; s += 2) {
            float note = (s == 6 || s == 14) ? c.root + 12.f : c.root;
            seq.Note(bar, s, note, 1.5f, Saw().Gain(0.2f).Low(700.f, 350.f, 1.4f).Env(0.003f, 0.04f));
        }
        for (int s : stabSteps)
            for (float t : c.tones)
                seq.Note(bar, s, t + 12.f, s == 3 ? 1.f : 2.f,
                         Saw().Gain(0.045f).Low(2200.f, 900.f).Env(0.003f, 0.05f));
        // Bars 0 to 3 have no lead, so it enters after 4 * 1.6 = 6.4 s, and bar % 4 then starts
        // the tune from its first bar.
        if (bar >= 4) {
            // The lead climbs an octave for the third section.
            float lift = (bar >= 12 && bar < 16) ? 12.f : 0.f;
            for (const BarNote& n : tune[bar % 4]) {
                seq.Note(bar, n.step, n.note + lift, n.steps,
                         Saw().Gain(0.08f).Low(3500.f).Env(0.008f, 0.06f).Vibrato(6.f, 0.15f));
                // Doubles the lead an octave below. In the lifted section this voice therefore
                // plays the tune at its written pitch: 76 sounds as 88 and 76.
                seq.Note(bar, n.step, n.note + lift - 12.f, n.steps,
                         Square().Duty(0.4f).Gain(0.05f).Low(2000.f).Env(0.008f, 0.06f));
            }
        }
        // The last four bars add a three-note pattern over 16 steps, so its accents drift across
        // the beats; s restarts at 0, which realigns it at each bar line.
        if (bar >= 16)
            for (int s = 0; s < kStepsPerBar; ++s)
                seq.Note(bar, s, c.tones[s % 3] + 24.f, 0.8f,
                         Square().Duty(0.25f).Gain(0.03f).Low(4000.f).Env(0.002f, 0.04f).Decay(8.f));
        for (int s = 0; s < kStepsPerBar; s += 4) seq.Kick(bar, s, 0.36f);
        seq.Snare(bar, 4, 0.24f);
        seq.Snare(bar, 12, 0.24f);
        // The fill closes every fourth bar, leading into the section changes at bars 4, 12 and 16
        // and, from bar 19, back to the start.
        if (bar % 4 == 3) {
            seq.Snare(bar, 14, 0.16f);
            seq.Snare(bar, 15, 0.2f);
        }
        for (int s = 0; s < kStepsPerBar; ++s) seq.Hat(bar, s, s % 4 == 2 ? 0.08f : 0.04f, s % 4 == 2);
    }
    // 20 bars of 1.6 s also give 32 s. The length follows from the bar count, not from where the
    // last tone fades, which keeps the repeat on the beat.
    seq.SetBars(kBars);
    return p;
}

// Expects a patch whose length SetBars has already set, so that the repeat falls on a bar line.
void AddLoop(engine::AudioBank& bank, const std::string& id, AudioPatch patch, float volume) {
    engine::AudioItem item;
    item.id = id;
    item.category = "Music";
    item.volume = volume;
    item.loop = true;
    item.fadeOut = 1.f;
    item.patch = std::move(patch);
    bank.AddItem(std::move(item));
}

}  // namespace

void AddMusic(engine::AudioBank& bank) {
    AddLoop(bank, "UIBackground", MenuTheme(), 0.9f);
    AddLoop(bank, "GameBackground", RaceTheme(), 0.9f);
}

}  // namespace game::audioclips
