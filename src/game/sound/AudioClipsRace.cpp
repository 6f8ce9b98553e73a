// Clips of the race: engines, jumps, weapons, hits, explosions, the robots' skills, tyres.
#include "game/sound/AudioClips.h"

namespace game::audioclips {
namespace {

using engine::AudioPatch;

// A boom: a sub thump and a low rumble of noise that darkens as it fades.
void Boom(AudioPatch& p, float start, float length, float gain, uint32_t seed) {
    p.Add(Sine().At(start).Len(length * 0.5f).Hz(120.f, 35.f).Gain(gain * 0.7f).Env(0.001f, length * 0.3f));
    p.Add(Noise()
              .At(start)
              .Len(length)
              .Hz(2200.f, 200.f)
              .Gain(gain * 0.6f)
              .Low(2500.f, 150.f)
              .Env(0.001f, length * 0.6f)
              .Decay(3.f)
              .Seed(seed));
    p.Add(Noise().At(start).Len(0.12f).Gain(gain * 0.35f).High(1500.f).Env(0.0005f, 0.08f).Seed(seed + 1));
}

// A whoosh: noise through a band that sweeps from `from` to `to` Hz.
void Whoosh(AudioPatch& p, float start, float length, float from, float to, float gain, uint32_t seed) {
    p.Add(Noise()
              .At(start)
              .Len(length)
              .Gain(gain)
              .Band(from, to, 2.5f)
              .Env(length * 0.35f, length * 0.5f)
              .Seed(seed));
}

// An engine at `rpmHz` firings per second: a saw through a low-pass, throbbing with the cylinders.
AudioPatch Engine(float rpmHz, float toHz, float gain, uint32_t seed) {
    AudioPatch p;
    p.Add(Saw()
              .Len(1.5f)
              .Hz(rpmHz, toHz)
              .Gain(gain)
              .Low(rpmHz * 6.f, toHz * 6.f, 1.2f)
              .Env(0.05f, 0.2f)
              .Tremolo(rpmHz / 4.f, 0.35f));
    p.Add(
        Square().Len(1.5f).Hz(rpmHz * 0.5f, toHz * 0.5f).Gain(gain * 0.5f).Low(rpmHz * 2.f).Env(0.05f, 0.2f));
    p.Add(Noise().Len(1.5f).Hz(rpmHz * 3.f).Gain(gain * 0.25f).Low(rpmHz * 8.f).Env(0.05f, 0.2f).Seed(seed));
    return p;
}

AudioPatch Bang() {
    AudioPatch p;
    p.Add(Noise().Len(0.18f).Gain(0.5f).Low(3000.f, 400.f).Env(0.0005f, 0.12f).Decay(10.f).Seed(200));
    p.Add(Sine().Len(0.15f).Hz(160.f, 60.f).Gain(0.4f).Env(0.0005f, 0.1f));
    return p;
}

AudioPatch Jump() {
    AudioPatch p;
    p.Add(Sine().Len(0.25f).Hz(180.f, 720.f).Gain(0.45f).Env(0.003f, 0.08f));
    p.Add(Square().Len(0.22f).Hz(180.f, 720.f).Gain(0.1f).Duty(0.3f).Low(2000.f).Env(0.003f, 0.08f));
    return p;
}

AudioPatch Transmit() {
    AudioPatch p;
    // Beamed away: a wobbling rising sweep dissolving into sparkle.
    p.Add(Sine().Len(0.8f).Hz(300.f, 2400.f).Gain(0.3f).Env(0.02f, 0.3f).Vibrato(16.f, 1.5f));
    p.Add(Sine().Len(0.8f).Hz(450.f, 3600.f).Gain(0.15f).Env(0.02f, 0.3f).Vibrato(11.f, 1.f));
    p.Add(Noise().At(0.3f).Len(0.6f).Gain(0.15f).High(6000.f).Tremolo(30.f, 0.9f).Env(0.05f, 0.3f).Seed(210));
    return p;
}

AudioPatch Bomb() {
    AudioPatch p;
    // Dropped behind: a metal thud and a hissing fuse.
    p.Add(Sine().Len(0.12f).Hz(220.f, 110.f).Gain(0.5f).Env(0.001f, 0.06f));
    p.Add(Noise().Len(0.05f).Gain(0.4f).Band(1600.f, 0.f, 3.f).Env(0.0005f, 0.03f).Seed(220));
    p.Add(Noise().At(0.1f).Len(0.7f).Gain(0.25f).High(5000.f).Tremolo(40.f, 0.5f).Env(0.02f, 0.2f).Seed(221));
    return p;
}

AudioPatch ChangeRobot() {
    AudioPatch p;
    // The car unfolds: servo whirs up and down, then clanks locking into place.
    p.Add(Saw().Len(0.5f).Hz(150.f, 600.f).Gain(0.25f).Low(1200.f, 3000.f).Env(0.02f, 0.1f));
    p.Add(Saw().At(0.45f).Len(0.4f).Hz(500.f, 250.f).Gain(0.22f).Low(2000.f).Env(0.02f, 0.1f));
    for (int i = 0; i < 3; ++i) {
        float at = 0.85f + 0.12f * i;
        p.Add(Noise()
                  .At(at)
                  .Len(0.06f)
                  .Gain(0.4f)
                  .Band(1400.f + 400.f * i, 0.f, 5.f)
                  .Env(0.0005f, 0.04f)
                  .Seed(230 + i));
        p.Add(Sine().At(at).Len(0.1f).Hz(140.f, 80.f).Gain(0.4f).Env(0.0005f, 0.06f));
    }
    return p;
}

AudioPatch EngineLimiter() {
    AudioPatch p = Engine(140.f, 140.f, 0.35f, 240);
    // The limiter cuts the ignition: the revs stutter at a steady rate.
    for (auto& t : p.tones) t.tremoloRate = 12.f, t.tremoloDepth = 0.9f;
    return p;
}

AudioPatch Explosion() {
    AudioPatch p;
    Boom(p, 0.f, 1.4f, 0.6f, 250);
    p.Add(Noise().At(0.05f).Len(1.f).Hz(60.f).Gain(0.3f).Low(500.f).Env(0.01f, 0.6f).Decay(2.f).Seed(252));
    return p;
}

AudioPatch Fuelout() {
    AudioPatch p;
    // Low on fuel: a warning beep over a coughing engine.
    p.Add(Square().Len(0.12f).Hz(660.f).Gain(0.2f).Duty(0.5f).Env(0.002f, 0.03f));
    for (int i = 0; i < 3; ++i)
        p.Add(Saw()
                  .At(0.15f + 0.13f * i)
                  .Len(0.08f)
                  .Hz(70.f - 8.f * i)
                  .Gain(0.35f)
                  .Low(500.f)
                  .Env(0.005f, 0.04f));
    return p;
}

AudioPatch SkillPelor() {
    AudioPatch p;
    // A laser beam: a bright square sweeping down with a fizzing edge.
    p.Add(Square()
              .Len(0.7f)
              .Hz(2400.f, 300.f)
              .Gain(0.25f)
              .Duty(0.3f)
              .Low(6000.f, 1200.f)
              .Env(0.002f, 0.25f)
              .Vibrato(30.f, 0.6f));
    p.Add(Noise().Len(0.5f).Hz(8000.f).Gain(0.12f).High(3000.f).Env(0.002f, 0.3f).Seed(260));
    return p;
}

AudioPatch SkillMorwen() {
    AudioPatch p;
    // A ground slam: a heavy thud and a long rumble.
    p.Add(Sine().Len(0.5f).Hz(90.f, 30.f).Gain(0.5f).Env(0.001f, 0.3f));
    p.Add(Noise().Len(1.2f).Hz(180.f).Gain(0.25f).Low(400.f, 120.f).Env(0.002f, 0.7f).Decay(2.f).Seed(270));
    p.Add(Noise().Len(0.1f).Gain(0.3f).Band(900.f, 0.f, 2.f).Env(0.0005f, 0.06f).Seed(271));
    return p;
}

AudioPatch SkillGadri() {
    AudioPatch p;
    // An electric discharge: crackling sample-and-hold noise and a buzzing arc.
    p.Add(Noise()
              .Len(0.8f)
              .Hz(3000.f, 800.f)
              .Gain(0.8f)
              .Band(2500.f, 1200.f, 1.5f)
              .Tremolo(45.f, 0.8f)
              .Env(0.002f, 0.3f)
              .Seed(280));
    p.Add(Saw().Len(0.8f).Hz(120.f).Gain(0.2f).High(800.f).Tremolo(60.f, 0.6f).Env(0.005f, 0.3f));
    return p;
}

AudioPatch SkillJolvo() {
    AudioPatch p;
    // A rocket barrage: four launches in a row.
    for (int i = 0; i < 4; ++i) {
        float at = 0.12f * i;
        p.Add(Noise().At(at).Len(0.05f).Gain(0.35f).Low(1500.f).Env(0.0005f, 0.03f).Seed(290 + i));
        Whoosh(p, at, 0.35f, 600.f, 3500.f, 0.3f, 295 + i);
    }
    return p;
}

AudioPatch SkillRenbu() {
    AudioPatch p;
    // A sonic wave: a pulsing sweep up with a glassy shimmer.
    p.Add(Sine().Len(0.9f).Hz(500.f, 1800.f).Gain(0.35f).Tremolo(18.f, 0.7f).Env(0.01f, 0.3f));
    p.Add(Tri().Len(0.9f).Hz(750.f, 2700.f).Gain(0.15f).Tremolo(18.f, 0.7f).Env(0.01f, 0.3f));
    p.Add(Noise().Len(0.6f).Gain(0.08f).High(7000.f).Env(0.05f, 0.3f).Seed(300));
    return p;
}

AudioPatch HitBomb() {
    AudioPatch p;
    Boom(p, 0.f, 0.8f, 0.55f, 310);
    p.Add(Sine().Len(0.3f).Hz(700.f, 500.f).Gain(0.15f).Env(0.0005f, 0.2f).Decay(10.f));
    return p;
}

AudioPatch Shooting() {
    AudioPatch p;
    // A short burst of three shots.
    for (int i = 0; i < 3; ++i) {
        float at = 0.09f * i;
        p.Add(Noise()
                  .At(at)
                  .Len(0.07f)
                  .Gain(0.5f)
                  .Low(4000.f, 800.f)
                  .Env(0.0005f, 0.05f)
                  .Decay(20.f)
                  .Seed(320 + i));
        p.Add(Sine().At(at).Len(0.05f).Hz(300.f, 90.f).Gain(0.35f).Env(0.0005f, 0.03f));
    }
    return p;
}

AudioPatch Foot(float pitch, uint32_t seed) {
    AudioPatch p;
    // A heavy metal foot: thud plus a clank.
    p.Add(Sine().Len(0.2f).Hz(pitch, pitch * 0.45f).Gain(0.6f).Env(0.001f, 0.12f));
    p.Add(Noise().Len(0.05f).Gain(0.3f).Band(pitch * 12.f, 0.f, 4.f).Env(0.0005f, 0.03f).Seed(seed));
    p.Add(Sine().At(0.01f).Len(0.12f).Hz(pitch * 9.3f).Gain(0.08f).Env(0.0005f, 0.08f).Decay(25.f));
    return p;
}

AudioPatch FlyBoost() {
    AudioPatch p;
    // A jet: roaring noise rising in pitch, with a turbine whine.
    p.Add(Noise().Len(1.4f).Gain(0.45f).Band(400.f, 2500.f, 1.2f).Env(0.1f, 0.5f).Seed(340));
    p.Add(Noise().Len(1.4f).Hz(900.f).Gain(0.2f).Low(600.f).Env(0.1f, 0.5f).Seed(341));
    p.Add(Sine().Len(1.4f).Hz(1200.f, 3000.f).Gain(0.08f).Env(0.2f, 0.5f));
    return p;
}

AudioPatch MissileExplode() {
    AudioPatch p;
    // A whistle coming in, then the blast.
    p.Add(Sine().Len(0.3f).Hz(2000.f, 900.f).Gain(0.2f).Env(0.02f, 0.02f));
    Boom(p, 0.3f, 1.f, 0.6f, 350);
    return p;
}

AudioPatch CuttleFish() {
    AudioPatch p;
    // An ink squirt: a wet splat and bubbles.
    p.Add(Noise().Len(0.3f).Gain(0.45f).Band(1500.f, 300.f, 2.f).Env(0.002f, 0.15f).Seed(360));
    for (int i = 0; i < 5; ++i) {
        float at = 0.12f + 0.07f * i;
        p.Add(Sine()
                  .At(at)
                  .Len(0.06f)
                  .Hz(300.f + 90.f * (i % 3), 700.f + 120.f * i)
                  .Gain(0.2f)
                  .Env(0.003f, 0.02f));
    }
    return p;
}

AudioPatch FireBall() {
    AudioPatch p;
    // A fireball: a roaring whoosh with crackles.
    Whoosh(p, 0.f, 0.8f, 300.f, 1200.f, 0.5f, 370);
    p.Add(Noise().Len(0.8f).Hz(250.f).Gain(0.25f).Low(800.f).Env(0.05f, 0.3f).Seed(371));
    p.Add(Noise().Len(0.7f).Gain(0.12f).High(4000.f).Tremolo(23.f, 0.95f).Env(0.02f, 0.3f).Seed(372));
    return p;
}

AudioPatch BananaSlip() {
    AudioPatch p;
    // Slipping: a slide whistle that wobbles down, and a skid.
    p.Add(Sine().Len(0.7f).Hz(1400.f, 350.f).Gain(0.35f).Vibrato(9.f, 1.2f).Env(0.01f, 0.15f));
    p.Add(Noise().At(0.1f).Len(0.5f).Gain(0.2f).Band(2500.f, 1800.f, 4.f).Env(0.03f, 0.2f).Seed(380));
    return p;
}

AudioPatch ShellShoot() {
    AudioPatch p;
    // A launch: a hollow thunk and the shell rushing away.
    p.Add(Sine().Len(0.12f).Hz(260.f, 110.f).Gain(0.55f).Env(0.001f, 0.06f));
    p.Add(Noise().Len(0.04f).Gain(0.3f).Low(2000.f).Env(0.0005f, 0.02f).Seed(390));
    Whoosh(p, 0.05f, 0.45f, 2500.f, 700.f, 0.3f, 391);
    return p;
}

AudioPatch ShellHit() {
    AudioPatch p;
    // A hard shell smacking a car: a crack and a ringing clang.
    p.Add(Noise().Len(0.1f).Gain(0.55f).Band(1800.f, 900.f, 1.5f).Env(0.0005f, 0.07f).Seed(400));
    for (float ratio : {1.f, 1.52f, 2.31f})
        p.Add(Sine().Len(0.4f).Hz(620.f * ratio).Gain(0.17f).Env(0.0005f, 0.25f).Decay(9.f));
    return p;
}

AudioPatch ShapeShift() {
    AudioPatch p;
    // Morphing: a wobbling chord bending up.
    for (float n : {55.f, 62.f, 67.f})
        p.Add(Saw()
                  .Len(1.f)
                  .Hz(Midi(n), Midi(n + 12.f))
                  .Gain(0.14f)
                  .Low(900.f, 3500.f)
                  .Vibrato(6.f, 0.8f)
                  .Env(0.05f, 0.3f));
    p.Add(Noise().At(0.6f).Len(0.4f).Gain(0.15f).High(5000.f).Env(0.02f, 0.3f).Seed(410));
    return p;
}

AudioPatch CarCrash() {
    AudioPatch p;
    // A collision: a crunch, bent metal ringing, and debris.
    p.Add(Noise().Len(0.35f).Gain(0.45f).Low(5000.f, 700.f).Env(0.0005f, 0.2f).Decay(5.f).Seed(420));
    p.Add(Sine().Len(0.2f).Hz(140.f, 55.f).Gain(0.35f).Env(0.0005f, 0.12f));
    for (float hz : {830.f, 1270.f, 1940.f})
        p.Add(Sine().At(0.02f).Len(0.5f).Hz(hz, hz * 0.93f).Gain(0.08f).Env(0.0005f, 0.3f).Decay(6.f));
    for (int i = 0; i < 4; ++i)
        p.Add(Noise()
                  .At(0.25f + 0.08f * i)
                  .Len(0.04f)
                  .Gain(0.18f)
                  .Band(2500.f + 500.f * i, 0.f, 4.f)
                  .Env(0.0005f, 0.03f)
                  .Seed(425 + i));
    return p;
}

AudioPatch CarCrashFly() {
    AudioPatch p;
    // A crash that throws the car: the hit, then a falling whoosh as it tumbles.
    p.Add(Noise().Len(0.25f).Gain(0.45f).Low(4500.f, 800.f).Env(0.0005f, 0.15f).Decay(6.f).Seed(430));
    p.Add(Sine().Len(0.18f).Hz(150.f, 60.f).Gain(0.35f).Env(0.0005f, 0.1f));
    Whoosh(p, 0.2f, 1.f, 3000.f, 500.f, 0.35f, 431);
    p.Add(Sine().At(0.2f).Len(0.9f).Hz(1100.f, 300.f).Gain(0.12f).Vibrato(5.f, 0.5f).Env(0.05f, 0.3f));
    return p;
}

AudioPatch Lighting() {
    AudioPatch p;
    // Lightning: a dry crack, then rolling thunder.
    p.Add(Noise().Len(0.06f).Gain(0.7f).High(2000.f).Env(0.0002f, 0.04f).Seed(440));
    p.Add(Noise().At(0.02f).Len(0.12f).Hz(6000.f).Gain(0.4f).High(1200.f).Env(0.0005f, 0.08f).Seed(441));
    p.Add(Noise()
              .At(0.08f)
              .Len(1.6f)
              .Hz(120.f)
              .Gain(0.45f)
              .Low(350.f, 120.f)
              .Env(0.05f, 1.f)
              .Tremolo(3.f, 0.5f)
              .Seed(442));
    return p;
}

AudioPatch Drifting() {
    AudioPatch p;
    // Tyres squealing: a narrow band of noise that wavers, and the rubber's whine.
    p.length = 1.2f;
    p.Add(
        Noise().Len(1.2f).Gain(1.4f).Band(2300.f, 0.f, 6.f).Tremolo(6.f, 0.35f).Env(0.05f, 0.05f).Seed(450));
    p.Add(Saw().Len(1.2f).Hz(1150.f).Gain(0.2f).Band(1200.f, 0.f, 4.f).Vibrato(5.f, 0.4f).Env(0.05f, 0.05f));
    return p;
}

AudioPatch Stun() {
    AudioPatch p;
    // Seeing stars: tweeting birds circling the head.
    for (int i = 0; i < 4; ++i) {
        float at = 0.22f * i;
        p.Add(Sine().At(at).Len(0.16f).Hz(2600.f, 3400.f).Gain(0.22f).Vibrato(25.f, 1.5f).Env(0.01f, 0.05f));
        p.Add(Sine().At(at + 0.1f).Len(0.1f).Hz(3000.f, 2400.f).Gain(0.15f).Env(0.01f, 0.04f));
    }
    p.Add(Tri().Len(0.9f).Hz(500.f).Gain(0.12f).Vibrato(3.f, 3.f).Env(0.05f, 0.3f));
    return p;
}

}  // namespace

void AddRaceSounds(engine::AudioBank& bank) {
    AddSound(bank, "Bang", Bang());
    AddSound(bank, "Jump", Jump());
    AddSound(bank, "Transmit", Transmit());
    AddSound(bank, "Bomb", Bomb());
    AddSound(bank, "ChangeRobot", ChangeRobot());
    AddSound(bank, "Engine_High", Engine(95.f, 110.f, 0.35f, 241), 0.7f);
    AddSound(bank, "Engine_Limiter", EngineLimiter(), 0.7f);
    AddSound(bank, "Engine_Middle", Engine(60.f, 64.f, 0.38f, 242), 0.7f);
    AddSound(bank, "Explosion", Explosion());
    AddSound(bank, "Fuelout", Fuelout());
    AddSound(bank, "SkillPelor", SkillPelor());
    AddSound(bank, "SkillMorwen", SkillMorwen());
    AddSound(bank, "SkillGadri", SkillGadri());
    AddSound(bank, "SkillJolvo", SkillJolvo());
    AddSound(bank, "SkillRenbu", SkillRenbu());
    AddSound(bank, "HitBomb", HitBomb());
    AddSound(bank, "Shooting", Shooting());
    AddSound(bank, "LeftFoot", Foot(95.f, 330));
    AddSound(bank, "RightFoot", Foot(115.f, 331));
    AddSound(bank, "FlyBoost", FlyBoost());
    AddSound(bank, "MissileExplode", MissileExplode());
    AddSound(bank, "CuttleFish", CuttleFish());
    AddSound(bank, "FireBall", FireBall());
    AddSound(bank, "BananaSlip", BananaSlip());
    AddSound(bank, "ShellShoot", ShellShoot());
    AddSound(bank, "ShellHit", ShellHit());
    AddSound(bank, "ShapeShift", ShapeShift());
    AddSound(bank, "CarCrash", CarCrash());
    AddSound(bank, "CarCrashFly", CarCrashFly());
    AddSound(bank, "Lighting", Lighting());
    // The drift squeal loops until the car stops drifting.
    engine::AudioItem drift;
    drift.id = "Drifting";
    drift.category = "Sound";
    drift.volume = 0.7f;
    drift.loop = true;
    drift.fadeOut = 0.15f;
    drift.patch = Drifting();
    bank.AddItem(std::move(drift));
    AddSound(bank, "Stun", Stun());
}

}  // namespace game::audioclips
