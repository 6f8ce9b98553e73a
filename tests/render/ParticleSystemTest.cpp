// The particle simulation the renderer draws from: who is alive when, where they are, and that
// the same play always gives the same particles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using engine::ParticleState;
using engine::ParticleSystem;
using engine::Vec3;

// One world with one node and one particle system, which tests configure, play, run and then
// inspect. The members are initialised in order, each from the one before, so they must stay in
// this sequence. The world owns the node and the system; both pointers are valid only as long as
// the fixture.
struct Fixture {
    engine::World world;
    engine::Node* node = world.CreateNode("fx");
    ParticleSystem* ps = node->AddComponent<ParticleSystem>();

    // Asks for the particles alive at the present moment without advancing time, so it can be
    // called repeatedly between runs. The default limit is far above what these tests emit.
    std::vector<ParticleState> Now(int limit = 10000) const {
        std::vector<ParticleState> out;
        ps->Evaluate(out, limit);
        return out;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one. For example, 0.2 seconds becomes 10 steps of 0.02.
        const int frames = static_cast<int>(seconds * 50.f + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(0.02f);
    }
};

TEST(ParticleSystemTest, ABurstLivesItsLifetimeAndAStoppedSystemHasNone) {
    Fixture f;
    f.ps->loop = false;
    f.ps->duration = 1.f;
    f.ps->emitter.burst = 12;
    f.ps->emitter.lifetime = 0.5f;
    EXPECT_TRUE(f.Now().empty()) << "nothing before Play";
    f.ps->Play();
    f.Run(0.2f);
    EXPECT_EQ(f.Now().size(), 12u);
    // Now at 0.6 seconds, past the lifetime of 0.5 but still within the duration of 1, so it is
    // the particles' age that empties the list.
    f.Run(0.4f);
    EXPECT_TRUE(f.Now().empty()) << "the burst outlived its lifetime";
    // Playing again before the duration has passed starts over with a fresh burst.
    f.ps->Play();
    f.Run(0.1f);
    EXPECT_EQ(f.Now().size(), 12u);
    f.ps->Stop();
    EXPECT_TRUE(f.Now().empty());
}

TEST(ParticleSystemTest, ARateKeepsAboutRateTimesLifetimeAliveAndRespectsTheLimit) {
    Fixture f;
    f.ps->emitter.rate = 40.f;
    f.ps->emitter.lifetime = 0.5f;
    f.ps->Play();
    // Four lifetimes are enough to reach the steady count of 40 × 0.5 = 20. The bounds allow one
    // either way for a particle just being born or dying.
    f.Run(2.f);
    const size_t alive = f.Now().size();
    EXPECT_GE(alive, 19u);
    EXPECT_LE(alive, 21u);
    EXPECT_LE(static_cast<int>(alive), f.ps->MaxParticles());
    EXPECT_EQ(f.Now(5).size(), 5u);
}

TEST(ParticleSystemTest, ALoopingBurstComesBackEachCycle) {
    Fixture f;
    f.ps->loop = true;
    f.ps->duration = 0.5f;
    f.ps->emitter.burst = 6;
    f.ps->emitter.lifetime = 0.3f;
    f.ps->Play();
    // The first burst died at 0.3 and the next is due at 0.5. The second run ends at 0.6, when the
    // new burst is 0.1 old.
    f.Run(0.4f);
    EXPECT_TRUE(f.Now().empty()) << "between bursts";
    f.Run(0.2f);
    EXPECT_EQ(f.Now().size(), 6u);
}

TEST(ParticleSystemTest, TheSamePlayGivesTheSameParticlesAndAnotherSeedOthers) {
    auto positions = [](uint32_t seed, int plays) {
        Fixture f;
        f.ps->emitter.burst = 20;
        f.ps->emitter.emitterShape = engine::EmitterShape::Sphere;
        f.ps->emitter.radius = 2.f;
        f.ps->emitter.speed = 3.f;
        f.ps->emitter.spreadAngle = 180.f;
        f.ps->emitter.seed = seed;
        // Repeated plays happen before any time passes, so only the number of plays differs
        // between the runs, not the particles' age.
        for (int i = 0; i < plays; ++i) f.ps->Play();
        f.Run(0.3f);
        std::vector<Vec3> out;
        for (const ParticleState& p : f.Now()) out.push_back(p.position);
        return out;
    };
    // Positions are compared exactly, without tolerance, so the simulation must repeat the same
    // arithmetic for the same seed and play.
    EXPECT_EQ(positions(7, 1), positions(7, 1));
    EXPECT_NE(positions(7, 1), positions(8, 1));
    EXPECT_NE(positions(7, 1), positions(7, 2)) << "a new play draws new particles";
}

TEST(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingNodeAndLocalOnesGoAlong) {
    for (bool worldSpace : {false, true}) {
        SCOPED_TRACE(worldSpace ? "world" : "local");
        Fixture f;
        f.ps->emitter.rate = 30.f;
        f.ps->emitter.lifetime = 0.6f;
        f.ps->emitter.worldSpace = worldSpace;
        f.ps->Play();
        // The node drives along z at 20 units a second.
        for (int i = 0; i < 50; ++i) {
            // The node is moved before each step to where it should be at the end of it, 0.4 units
            // further each time and 20 in all.
            f.node->SetPosition(Vec3(0.f, 0.f, 20.f * 0.02f * static_cast<float>(i + 1)));
            f.world.Step(0.02f);
        }
        float behind = 0.f;
        for (const ParticleState& p : f.Now()) behind = std::max(behind, f.node->position().z - p.position.z);
        if (worldSpace) {
            // The oldest particles trail by about 12 units. The bound of 8 leaves room for the
            // gaps between births and the particles' own motion.
            EXPECT_GT(behind, 8.f) << "the oldest particle should be about 0.6 s × 20 behind";
        } else {
            EXPECT_LT(behind, 0.01f);
        }
    }
}

TEST(ParticleSystemTest, SizeColourAndMotionFollowTheAge) {
    Fixture f;
    auto& e = f.ps->emitter;
    e.burst = 1;
    e.lifetime = 1.f;
    e.direction = Vec3(0.f, 0.f, 1.f);
    e.speed = 4.f;
    e.gravity = Vec3(0.f, -10.f, 0.f);
    e.startSize = 1.f;
    e.endSize = 3.f;
    e.startColor = engine::Vec4(1.f, 0.f, 0.f, 1.f);
    e.endColor = engine::Vec4(0.f, 0.f, 1.f, 0.f);
    f.node->SetLocalScale(Vec3(2.f));
    f.ps->Play();
    // Half of the lifetime, so size and colour should both be midway between their start and end
    // values.
    f.Run(0.5f);
    auto now = f.Now();
    // Has to end the test if the list is empty, since the first element is read next.
    ASSERT_EQ(now.size(), 1u);
    const ParticleState& p = now[0];
    // Lengths scale with the node; gravity works in world units.
    EXPECT_NEAR(p.position.z, 2.f * 4.f * 0.5f, 0.1f);
    // Half of 10 × 0.5² gives a fall of 1.25. If the node's scale of 2 applied to gravity as well,
    // it would be 2.5.
    EXPECT_NEAR(p.position.y, -0.5f * 10.f * 0.25f, 0.1f);
    // Midway between 1 and 3 is 2, doubled by the node's scale to 4.
    EXPECT_NEAR(p.size, 2.f * 2.f, 0.1f);
    EXPECT_NEAR(p.color.r, 0.5f, 0.03f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.03f);
    EXPECT_NEAR(p.age01, 0.5f, 0.03f);
}

}  // namespace
