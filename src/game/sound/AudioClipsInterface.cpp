// Clips of the menus and the race's announcements: clicks, upgrades, rewards, results, the
// countdown.
#include <initializer_list>

#include "game/sound/AudioClips.h"

namespace game::audioclips {
namespace {

using engine::AudioPatch;

// Quick notes one after another, each `step` seconds apart, ringing for `ring` seconds.
void Arpeggio(AudioPatch& p, float start, float step, float ring, std::initializer_list<float> notes,
              float gain, engine::AudioWave wave = engine::AudioWave::Square) {
    // Note i starts at start + i * step, and the run ends at start + (count - 1) * step + ring.
    // Four notes with step 0.05 and ring 0.18 start at 0, 0.05, 0.10 and 0.15 and are over at 0.33
    // s. When ring is longer than step, neighbouring notes overlap and their levels add up.
    float at = start;
    for (float n : notes) {
        p.Add(Tone(wave)
                  .At(at)
                  .Len(ring)
                  .Hz(Midi(n))
                  .Gain(gain)
                  .Env(0.003f, ring * 0.5f)
                  .Decay(4.f)
                  .Duty(0.3f));
        at += step;
    }
}

// A bell: a few inharmonic sine partials with a fast decay.
void Bell(AudioPatch& p, float start, float hz, float length, float gain) {
    // The partials sit at 1, 2.76 and 5.4 times hz, and the higher ones are quieter, shorter and
    // faster to decay, so a strike starts bright and ends as a plain tone. For 2100 Hz they are
    // 2100, 5796 and 11340 Hz. Their gains sum to 1.7 * gain, so a gain of 0.35 adds up to about
    // 0.6.
    p.Add(Sine().At(start).Len(length).Hz(hz).Gain(gain).Env(0.001f, length * 0.5f).Decay(5.f));
    p.Add(Sine()
              .At(start)
              .Len(length * 0.7f)
              .Hz(hz * 2.76f)
              .Gain(gain * 0.45f)
              .Env(0.001f, length * 0.3f)
              .Decay(8.f));
    p.Add(Sine()
              .At(start)
              .Len(length * 0.5f)
              .Hz(hz * 5.4f)
              .Gain(gain * 0.25f)
              .Env(0.001f, length * 0.2f)
              .Decay(12.f));
}

AudioPatch ButtonClick() {
    AudioPatch p;
    p.Add(Sine().Len(0.045f).Hz(1500.f, 800.f).Gain(0.55f).Env(0.001f, 0.02f));
    // This hiss above 3500 Hz covers only the first 12 ms and gives the falling tone a hard edge.
    p.Add(Noise().Len(0.012f).Gain(0.3f).High(3500.f).Env(0.0005f, 0.008f).Seed(11));
    return p;
}

// Two falling blips: the second starts 5 ms after the first ends, close to where its pitch stopped
// (600, then 620 Hz), so they read as one downward gesture.
AudioPatch CloseBtClick() {
    AudioPatch p;
    p.Add(Sine().Len(0.05f).Hz(900.f, 600.f).Gain(0.5f).Env(0.001f, 0.02f));
    p.Add(Sine().At(0.055f).Len(0.07f).Hz(620.f, 380.f).Gain(0.45f).Env(0.001f, 0.03f));
    p.Add(Noise().Len(0.01f).Gain(0.2f).High(3000.f).Env(0.0005f, 0.006f).Seed(12));
    return p;
}

AudioPatch UpgredeUi() {
    AudioPatch p;
    Arpeggio(p, 0.f, 0.05f, 0.18f, {72, 76, 79, 84}, 0.22f);
    // Enters together with the arpeggio's last note at 0.15 s and outlasts it, ending at 0.5 s.
    p.Add(Sine().At(0.15f).Len(0.35f).Hz(Midi(88)).Gain(0.25f).Env(0.005f, 0.2f).Vibrato(7.f, 0.2f));
    return p;
}

AudioPatch UpgradeJijia() {
    AudioPatch p;
    // A ratchet tightening, then a servo spin-up: the machine getting stronger.
    for (int i = 0; i < 6; ++i)
        p.Add(Noise()
                  .At(0.04f * i)
                  .Len(0.025f)
                  .Gain(0.45f)
                  .Band(2200.f + 250.f * i, 0.f, 4.f)
                  .Env(0.0005f, 0.015f)
                  .Seed(20 + i));
    // Starts with the sixth ratchet click (0.04 * 5 = 0.2 s). The filter opens as the pitch climbs
    // two octaves, and the closing note enters at 0.6 s, 50 ms before this one ends.
    p.Add(Saw().At(0.2f).Len(0.45f).Hz(180.f, 720.f).Gain(0.3f).Low(900.f, 3500.f).Env(0.02f, 0.12f));
    p.Add(Square().At(0.6f).Len(0.25f).Hz(Midi(84)).Gain(0.18f).Env(0.003f, 0.15f).Decay(5.f));
    return p;
}

AudioPatch UpgredeMidLevel() {
    AudioPatch p;
    Arpeggio(p, 0.f, 0.07f, 0.25f, {67, 71, 74, 79, 83}, 0.2f, engine::AudioWave::Triangle);
    // 0.35 is five steps of 0.07, the slot of a sixth arpeggio note, so this held note completes
    // the climb in time. If the step or the number of notes changes, this start has to move with
    // it.
    p.Add(Tri().At(0.35f).Len(0.5f).Hz(Midi(86)).Gain(0.35f).Env(0.005f, 0.3f).Vibrato(6.f, 0.15f));
    return p;
}

AudioPatch UpgredeMaxLevel() {
    AudioPatch p;
    Arpeggio(p, 0.f, 0.06f, 0.3f, {72, 76, 79, 84, 88, 91}, 0.18f);
    // The chord repeats the run's top three notes and enters while the last of them, started at
    // 0.3 s, is still ringing.
    for (float n : {84.f, 88.f, 91.f})
        p.Add(Saw()
                  .At(0.4f)
                  .Len(0.8f)
                  .Hz(Midi(n))
                  .Gain(0.12f)
                  .Low(4000.f, 1500.f)
                  .Env(0.01f, 0.4f)
                  .Vibrato(5.5f, 0.12f));
    p.Add(Noise().At(0.4f).Len(0.7f).Gain(0.08f).High(7000.f).Env(0.02f, 0.5f).Tremolo(14.f, 0.7f).Seed(31));
    return p;
}

AudioPatch CashMachine() {
    AudioPatch p;
    // The drawer's clunk, then "ching".
    p.Add(Noise().Len(0.06f).Gain(0.5f).Low(900.f).Env(0.001f, 0.04f).Seed(40));
    p.Add(Sine().Len(0.08f).Hz(160.f, 90.f).Gain(0.45f).Env(0.001f, 0.05f));
    // The drawer noises are over by 0.08 s, so the bells ring clear of them; the second, higher
    // bell strikes 70 ms after the first.
    Bell(p, 0.09f, 2100.f, 0.6f, 0.35f);
    Bell(p, 0.16f, 2800.f, 0.55f, 0.25f);
    return p;
}

AudioPatch Lose() {
    AudioPatch p;
    // Four falling, sagging notes.
    float at = 0.f;
    // Each note fills 0.32 s of its 0.34 s slot; the 20 ms gap keeps the notes apart.
    for (float n : {67.f, 66.f, 65.f}) {
        p.Add(Saw().At(at).Len(0.32f).Hz(Midi(n)).Gain(0.28f).Low(1400.f).Env(0.02f, 0.08f));
        at += 0.34f;
    }
    // Here at is 3 * 0.34 = 1.02 s. The note carries on the semitone descent at 64, then slides
    // four semitones lower while the filter closes.
    p.Add(Saw()
              .At(at)
              .Len(0.9f)
              .Hz(Midi(64), Midi(60))
              .Gain(0.3f)
              .Low(1400.f, 500.f)
              .Env(0.02f, 0.3f)
              .Vibrato(5.f, 0.4f));
    return p;
}

AudioPatch Star() {
    AudioPatch p;
    Arpeggio(p, 0.f, 0.04f, 0.12f, {88, 93, 96}, 0.18f, engine::AudioWave::Sine);
    // 0.12 is three steps of 0.04, so the bell takes the place of a fourth arpeggio note.
    Bell(p, 0.12f, Midi(100), 0.5f, 0.3f);
    p.Add(Noise().At(0.1f).Len(0.35f).Gain(0.07f).High(8000.f).Tremolo(22.f, 0.8f).Env(0.01f, 0.2f).Seed(50));
    return p;
}

AudioPatch WinCheer() {
    AudioPatch p;
    // A crowd: swelling band-passed noise with many voices' flutter, and a few whistles.
    p.Add(
        Noise().Len(2.4f).Gain(0.5f).Band(1100.f, 900.f, 1.2f).Env(0.25f, 0.9f).Tremolo(7.f, 0.35f).Seed(60));
    // This layer has its own band, flutter rate and seed, so the two do not pulse together as one
    // noise.
    p.Add(Noise()
              .At(0.1f)
              .Len(2.2f)
              .Gain(0.35f)
              .Band(2400.f, 2000.f, 1.5f)
              .Env(0.3f, 0.8f)
              .Tremolo(11.f, 0.5f)
              .Seed(61));
    // The whistles take 0.3 to 0.75, 0.9 to 1.2 and 1.3 to 1.8 s, so they do not overlap and are
    // gone before the crowd dies away at 2.4 s.
    p.Add(Sine().At(0.3f).Len(0.45f).Hz(2200.f, 3100.f).Gain(0.12f).Env(0.03f, 0.1f).Vibrato(9.f, 0.5f));
    p.Add(Sine().At(0.9f).Len(0.3f).Hz(2600.f, 2000.f).Gain(0.1f).Env(0.03f, 0.1f));
    p.Add(Sine().At(1.3f).Len(0.5f).Hz(2000.f, 3300.f).Gain(0.1f).Env(0.03f, 0.15f).Vibrato(8.f, 0.4f));
    return p;
}

AudioPatch Win() {
    AudioPatch p;
    // A short brass-like fanfare: da-da-da daaa.
    float at = 0.f;
    for (float n : {67.f, 67.f, 67.f}) {
        p.Add(Saw().At(at).Len(0.12f).Hz(Midi(n)).Gain(0.22f).Low(2500.f).Env(0.01f, 0.04f));
        at += 0.14f;
    }
    // After three slots of 0.14 s, at is 0.42 s. The chord and the low thump below both start from
    // it, so they follow when the short notes are changed.
    for (float n : {72.f, 76.f, 79.f})
        p.Add(Saw()
                  .At(at)
                  .Len(0.8f)
                  .Hz(Midi(n))
                  .Gain(0.16f)
                  .Low(3000.f, 1800.f)
                  .Env(0.02f, 0.35f)
                  .Vibrato(5.f, 0.1f));
    p.Add(Sine().At(at).Len(0.2f).Hz(Midi(48), Midi(36)).Gain(0.3f).Env(0.002f, 0.1f));
    return p;
}

AudioPatch CompleteLevel() {
    AudioPatch p;
    Arpeggio(p, 0.f, 0.1f, 0.22f, {72, 74, 76, 79, 81, 84}, 0.2f, engine::AudioWave::Triangle);
    // Six arpeggio steps of 0.1 s lead to 0.6 s, where the bell and the held note land together on
    // the next beat, the bell an octave above.
    Bell(p, 0.6f, Midi(96), 0.7f, 0.25f);
    p.Add(Tri().At(0.6f).Len(0.7f).Hz(Midi(84)).Gain(0.3f).Env(0.005f, 0.4f).Vibrato(6.f, 0.15f));
    return p;
}

// The square gives the beep its edge and the sine its body. StartGo uses the same pair an octave
// higher and three times as long, so the two should be retuned together.
AudioPatch CountDown() {
    AudioPatch p;
    p.Add(Square().Len(0.2f).Hz(880.f).Gain(0.25f).Env(0.002f, 0.05f).Duty(0.5f));
    p.Add(Sine().Len(0.2f).Hz(880.f).Gain(0.3f).Env(0.002f, 0.05f));
    return p;
}

AudioPatch StartGo() {
    AudioPatch p;
    p.Add(Square().Len(0.6f).Hz(1760.f).Gain(0.22f).Env(0.002f, 0.2f).Duty(0.5f));
    p.Add(Sine().Len(0.6f).Hz(1760.f).Gain(0.3f).Env(0.002f, 0.2f));
    p.Add(Sine().Len(0.6f).Hz(880.f).Gain(0.15f).Env(0.002f, 0.2f));
    return p;
}

AudioPatch LastLap() {
    AudioPatch p;
    // Three rising bell strikes over a held chord: "one more lap!"
    Bell(p, 0.f, Midi(79), 0.4f, 0.25f);
    Bell(p, 0.18f, Midi(83), 0.4f, 0.25f);
    Bell(p, 0.36f, Midi(86), 0.7f, 0.3f);
    // The chord enters with the third strike, not the first, and both end at 1.06 s. Its notes are
    // the three bell notes an octave lower.
    for (float n : {67.f, 71.f, 74.f})
        p.Add(Square().At(0.36f).Len(0.7f).Hz(Midi(n)).Gain(0.08f).Duty(0.25f).Env(0.01f, 0.3f));
    return p;
}

AudioPatch CommonGift() {
    AudioPatch p;
    // A ribbon pulled (rising whoosh), then a sparkle and a chime.
    p.Add(Noise().Len(0.35f).Gain(0.35f).Band(800.f, 5000.f, 3.f).Env(0.05f, 0.1f).Seed(70));
    // Begins 50 ms before the whoosh ends, so there is no hole between them; the last sparkle note
    // starts at 0.44 s, just ahead of the chime.
    Arpeggio(p, 0.3f, 0.035f, 0.15f, {84, 88, 91, 96, 100}, 0.15f, engine::AudioWave::Sine);
    Bell(p, 0.5f, Midi(91), 0.6f, 0.3f);
    return p;
}

// Each chord note enters 10 ms later per semitone above 72: 76 at 0.04 s, 79 at 0.07 s and 83 at
// 0.11 s. A note below 72 would get a negative start.
AudioPatch IndoorDoctor() {
    AudioPatch p;
    // A soothing healing chord that swells and shimmers.
    for (float n : {72.f, 76.f, 79.f, 83.f})
        p.Add(Sine()
                  .At(0.04f * (n - 72.f) / 4.f)
                  .Len(1.1f)
                  .Hz(Midi(n))
                  .Gain(0.14f)
                  .Env(0.2f, 0.5f)
                  .Tremolo(5.f, 0.3f));
    p.Add(Sine().At(0.3f).Len(0.6f).Hz(Midi(88), Midi(95)).Gain(0.1f).Env(0.05f, 0.3f));
    return p;
}

AudioPatch Warming() {
    AudioPatch p;
    // A two-tone alarm, three times.
    for (int i = 0; i < 3; ++i) {
        // One round is two 0.15 s beeps, each followed by a 10 ms gap, which makes 0.32 s; the
        // third round ends at 0.95 s.
        float at = 0.32f * i;
        p.Add(Square().At(at).Len(0.15f).Hz(988.f).Gain(0.22f).Duty(0.5f).Env(0.003f, 0.02f));
        p.Add(Square().At(at + 0.16f).Len(0.15f).Hz(740.f).Gain(0.22f).Duty(0.5f).Env(0.003f, 0.02f));
    }
    return p;
}

AudioPatch NullTick() {
    AudioPatch p;
    // Nothing much: a faint tick, so a table that names it still plays something harmless.
    p.Add(Sine().Len(0.03f).Hz(2000.f, 1500.f).Gain(0.15f).Env(0.001f, 0.015f));
    return p;
}

AudioPatch GetScore() {
    AudioPatch p;
    p.Add(Square().Len(0.08f).Hz(Midi(79), Midi(91)).Gain(0.2f).Duty(0.25f).Env(0.002f, 0.03f));
    // Takes over the pitch on which the octave glide arrives, 10 ms before the glide ends, so the
    // join is not heard as a gap.
    p.Add(Sine().At(0.07f).Len(0.2f).Hz(Midi(91)).Gain(0.3f).Env(0.002f, 0.12f).Decay(6.f));
    return p;
}

AudioPatch GetExp() {
    AudioPatch p;
    // A two-octave sweep with a fast wobble; the sine below holds its final note, 96, from 50 ms
    // before the sweep ends.
    p.Add(Tri().Len(0.3f).Hz(Midi(72), Midi(96)).Gain(0.3f).Env(0.01f, 0.1f).Vibrato(18.f, 0.3f));
    p.Add(Sine().At(0.25f).Len(0.3f).Hz(Midi(96)).Gain(0.2f).Env(0.002f, 0.2f).Decay(5.f));
    return p;
}

}  // namespace

// The string is the id the bank receives, whatever the building function is called: NullTick is
// added as "Null". Clips without a volume here get AddSound's default of 1.
void AddInterfaceSounds(engine::AudioBank& bank) {
    AddSound(bank, "ButtonClick", ButtonClick());
    AddSound(bank, "CloseBtClick", CloseBtClick());
    AddSound(bank, "UpgredeUi", UpgredeUi());
    AddSound(bank, "UpgradeJijia", UpgradeJijia());
    AddSound(bank, "UpgredeMidLevel", UpgredeMidLevel());
    AddSound(bank, "UpgredeMaxLevel", UpgredeMaxLevel());
    AddSound(bank, "CashMachine", CashMachine());
    AddSound(bank, "Lose", Lose());
    AddSound(bank, "Star", Star());
    AddSound(bank, "WinCheer", WinCheer(), 0.9f);
    AddSound(bank, "Win", Win());
    AddSound(bank, "CompleteLevel", CompleteLevel());
    AddSound(bank, "CountDown", CountDown());
    AddSound(bank, "StartGo", StartGo());
    AddSound(bank, "LastLap", LastLap());
    AddSound(bank, "CommonGift", CommonGift());
    AddSound(bank, "IndoorDoctor", IndoorDoctor());
    AddSound(bank, "Warming", Warming());
    AddSound(bank, "Null", NullTick(), 0.5f);
    AddSound(bank, "GetScore", GetScore());
    AddSound(bank, "GetExp", GetExp());
}

}  // namespace game::audioclips
