// Clips of the pickups: the coin and power ladders (each step higher than the last) and the
// props' sounds.
#include <string>

#include "game/sound/AudioClips.h"

namespace game::audioclips {
namespace {

using engine::AudioPatch;

// Semitones between two coin ladder steps, and the power ladder's.
constexpr float kCoinStep = 1.f;
constexpr float kPowerStep = 2.f;

// A coin: a short grace note and a ringing main note a fourth above it, `step` semitones up.
AudioPatch CoinStep(int step) {
    const float base = 76.f + kCoinStep * static_cast<float>(step);
    AudioPatch p;
    p.Add(Square().Len(0.06f).Hz(Midi(base)).Gain(0.16f).Duty(0.5f).Env(0.001f, 0.01f));
    p.Add(Square()
              .At(0.06f)
              .Len(0.24f)
              .Hz(Midi(base + 5.f))
              .Gain(0.18f)
              .Duty(0.5f)
              .Env(0.001f, 0.12f)
              .Decay(5.f));
    p.Add(Sine().At(0.06f).Len(0.24f).Hz(Midi(base + 5.f)).Gain(0.3f).Env(0.001f, 0.12f).Decay(5.f));
    return p;
}

// A power pickup: a quick rising triad, then a held, shimmering top note, `step` whole tones up.
AudioPatch PowerStep(int step) {
    const float base = 64.f + kPowerStep * static_cast<float>(step);
    AudioPatch p;
    float at = 0.f;
    for (float n : {base, base + 4.f, base + 7.f}) {
        p.Add(Tri().At(at).Len(0.06f).Hz(Midi(n)).Gain(0.3f).Env(0.002f, 0.02f));
        at += 0.05f;
    }
    p.Add(Sine().At(at).Len(0.34f).Hz(Midi(base + 12.f)).Gain(0.4f).Env(0.003f, 0.16f).Vibrato(9.f, 0.12f));
    p.Add(Square().At(at).Len(0.34f).Hz(Midi(base + 12.f)).Gain(0.08f).Duty(0.25f).Env(0.003f, 0.16f));
    p.Add(Noise()
              .At(at)
              .Len(0.3f)
              .Gain(0.05f)
              .High(6000.f)
              .Tremolo(25.f, 0.8f)
              .Env(0.01f, 0.15f)
              .Seed(100u + step));
    return p;
}

AudioPatch GetCoin() {
    AudioPatch p;
    // A fistful of coins: three clinks and a bright "ka-ching".
    for (int i = 0; i < 3; ++i)
        p.Add(Sine()
                  .At(0.035f * i)
                  .Len(0.08f)
                  .Hz(3100.f + 370.f * i)
                  .Gain(0.2f)
                  .Env(0.0005f, 0.05f)
                  .Decay(25.f));
    p.Add(Square().At(0.1f).Len(0.3f).Hz(Midi(88)).Gain(0.15f).Duty(0.3f).Env(0.001f, 0.15f).Decay(6.f));
    p.Add(Square().At(0.1f).Len(0.3f).Hz(Midi(95)).Gain(0.12f).Duty(0.3f).Env(0.001f, 0.15f).Decay(6.f));
    return p;
}

AudioPatch CoinCollision() {
    AudioPatch p;
    // Metal on metal: inharmonic partials with a fast decay.
    for (float ratio : {1.f, 1.59f, 2.14f, 2.87f})
        p.Add(Sine().Len(0.25f).Hz(1850.f * ratio).Gain(0.2f / ratio).Env(0.0005f, 0.1f).Decay(16.f));
    p.Add(Noise().Len(0.02f).Gain(0.2f).High(5000.f).Env(0.0005f, 0.01f).Seed(110));
    return p;
}

AudioPatch Magnet() {
    AudioPatch p;
    // A humming field that pulls: a beating low drone under a rising whine.
    p.Add(Sine().Len(1.f).Hz(110.f).Gain(0.35f).Env(0.05f, 0.3f).Tremolo(8.f, 0.6f));
    p.Add(Sine().Len(1.f).Hz(113.f).Gain(0.25f).Env(0.05f, 0.3f));
    p.Add(Saw().Len(1.f).Hz(400.f, 1600.f).Gain(0.12f).Low(2500.f).Env(0.1f, 0.3f).Vibrato(12.f, 0.3f));
    return p;
}

AudioPatch Shield() {
    AudioPatch p;
    // A bubble of force: a soft bright chord that swells with a slow throb.
    for (float n : {69.f, 76.f, 81.f})
        p.Add(Sine().Len(1.2f).Hz(Midi(n)).Gain(0.18f).Env(0.15f, 0.5f).Tremolo(4.f, 0.4f));
    p.Add(Tri().Len(1.2f).Hz(Midi(57)).Gain(0.2f).Env(0.1f, 0.5f).Vibrato(3.f, 0.1f));
    p.Add(Noise().Len(0.5f).Gain(0.06f).Band(3000.f, 6000.f, 3.f).Env(0.02f, 0.3f).Seed(120));
    return p;
}

AudioPatch ShieldBroken() {
    AudioPatch p;
    // Shattering glass: a crack, then falling shards.
    p.Add(Noise().Len(0.08f).Gain(0.55f).High(2500.f).Env(0.0005f, 0.05f).Seed(130));
    for (int i = 0; i < 7; ++i) {
        float at = 0.05f + 0.045f * i;
        p.Add(Sine().At(at).Len(0.12f).Hz(4200.f - 330.f * i).Gain(0.12f).Env(0.0005f, 0.08f).Decay(20.f));
    }
    p.Add(Sine().At(0.02f).Len(0.5f).Hz(Midi(81), Midi(64)).Gain(0.15f).Env(0.01f, 0.2f));
    return p;
}

AudioPatch Mushroom() {
    AudioPatch p;
    // Growing big: a bouncy scale that climbs.
    float at = 0.f;
    for (float n : {60.f, 67.f, 64.f, 72.f, 67.f, 76.f, 72.f, 79.f}) {
        p.Add(Square().At(at).Len(0.07f).Hz(Midi(n)).Gain(0.2f).Duty(0.5f).Env(0.002f, 0.02f));
        at += 0.065f;
    }
    return p;
}

AudioPatch SpeedUp() {
    AudioPatch p;
    // A boost: the engine leaps up under a rushing whoosh.
    p.Add(Saw().Len(0.9f).Hz(90.f, 320.f).Gain(0.3f).Low(700.f, 2500.f).Env(0.02f, 0.3f).Tremolo(35.f, 0.3f));
    p.Add(Noise().Len(0.9f).Gain(0.4f).Band(500.f, 4500.f, 1.5f).Env(0.05f, 0.4f).Seed(140));
    return p;
}

}  // namespace

void AddPickupSounds(engine::AudioBank& bank) {
    for (int step = 0; step <= 14; ++step) AddSound(bank, "Get" + std::to_string(step), CoinStep(step), 0.8f);
    for (int step = 0; step <= 5; ++step) AddSound(bank, "GetPower" + std::to_string(step), PowerStep(step));
    // The members' plain names are only ever stopped; they share the first ladder step.
    bank.AddAlias("Get", "Get0");
    bank.AddAlias("GetPower", "GetPower0");
    AddSound(bank, "GetCoin", GetCoin());
    AddSound(bank, "CoinCollision", CoinCollision());
    AddSound(bank, "Magnet", Magnet());
    AddSound(bank, "Shield", Shield());
    AddSound(bank, "ShieldBroken", ShieldBroken());
    AddSound(bank, "Mushroom", Mushroom());
    AddSound(bank, "SpeedUp", SpeedUp());
}

}  // namespace game::audioclips
