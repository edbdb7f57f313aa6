/*
 * Tests when particles are born, how they age and when an effect counts as finished. Each test
 * adjusts a quiet set of settings, puts a particle system into a world of its own and steps that
 * world by fixed frames, then reads the particle count and the two states. Emitting means that new
 * particles may still come, while playing lasts until the live ones are gone too. Randomness hangs
 * on the world's seed, so runs can be repeated.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/particles/ParticlePresets.h"

namespace engine {
namespace {

// A base that emits nothing: no rate, no bursts set here, one short cycle. The 10 s lifetime
// outlasts the short runs, so counts equal births unless a test shortens it.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.emissionRate = 0.0f;
    s.looping = false;
    s.duration = 0.1f;
    s.startLifetime = Constant(10.0f);
    s.gravity = glm::vec3(0.0f);
    return s;
}

// Members are constructed in order, so world must come before object, which is created in it. The
// system pointer does not own anything: the component belongs to the object.
struct EffectRig {
    World world;
    GameObject& object = world.CreateObject("effect");
    ParticleSystem* system = nullptr;

    explicit EffectRig(ParticleSettings settings, std::uint64_t seed = 1) : world(WorldOptions{seed}) {
        system = &object.AddComponent<ParticleSystem>(std::move(settings));
    }
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The small margin stops rounding in the summed time from adding a frame: 1.1 s in steps
        // of 0.275 is 4 frames, not 5.
        for (float t = 0.0f; t < seconds - 1e-5f; t += dt) {
            world.Frame(dt);
        }
    }
};

struct BurstCase {
    const char* name;
    float frame;
};

class ParticleBursts : public ::testing::TestWithParam<BurstCase> {};

// Bursts of a looping cycle fire once per cycle, even when one frame spans most of a cycle.
TEST_P(ParticleBursts, FireOncePerCycle) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.duration = 0.5f;
    s.bursts = {{0.0f, 3}, {0.2f, 10}};
    EffectRig rig(s);
    rig.system->Play();
    rig.Run(1.1f, GetParam().frame);  // cycles start at 0, 0.5 and 1.0; the 0.2 bursts at 0.2 and 0.7
    // Three cycle starts give 9 particles and two later bursts give 20, so 29. With long frames
    // the first one, up to 0.275, has to fire both the burst at 0 and the one at 0.2. The next 0.2
    // burst would come at 1.2, after the run.
    EXPECT_EQ(rig.system->particleCount(), 3u * 3u + 10u * 2u);
}

INSTANTIATE_TEST_SUITE_P(Frames, ParticleBursts,
                         ::testing::Values(BurstCase{"Fps60", 1.0f / 60}, BurstCase{"Fps144", 1.0f / 144},
                                           BurstCase{"LongFrames", 0.275f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystem, RateSpreadsParticlesOverTheCycleAndMaxCaps) {
    ParticleSettings s = Quiet();
    s.emissionRate = 20.0f;
    s.duration = 1.0f;
    EffectRig rig(s);
    rig.system->Play();
    // At 20 per second a frame of 0.125 s is due 2.5 particles, so the fraction has to carry over
    // between frames for 8 frames to give exactly 20.
    rig.Run(1.0f, 0.125f);
    EXPECT_EQ(rig.system->particleCount(), 20u);
    EXPECT_FALSE(rig.system->IsEmitting());

    // The first rig took its settings by value, so changing s here does not affect it.
    s.maxParticles = 5;
    EffectRig capped(s);
    capped.system->Play();
    capped.Run(1.0f, 0.125f);
    EXPECT_EQ(capped.system->particleCount(), 5u);
}

TEST(ParticleSystem, ParticlesExpireAtTheEndOfTheirLifetime) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 8}};
    s.startLifetime = Constant(0.5f);
    EffectRig rig(s);
    rig.system->Play();
    // Steps of 0.125 are exact in binary, so ages add up without rounding error: 0.25 after three
    // frames, and exactly the lifetime of 0.5 after two more.
    rig.Run(0.375f, 0.125f);
    EXPECT_EQ(rig.system->particleCount(), 8u);
    EXPECT_FLOAT_EQ(rig.system->particles().front().age, 0.25f);  // born at the end of the first frame
    rig.Run(0.25f, 0.125f);
    EXPECT_EQ(rig.system->particleCount(), 0u);
    // The 0.1 s cycle is long over, so the last particle's end also ends playing.
    EXPECT_FALSE(rig.system->IsPlaying());
}

TEST(ParticleSystem, StopLetsLiveParticlesFinish) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.emissionRate = 40.0f;
    s.startLifetime = Constant(0.5f);
    EffectRig rig(s);
    rig.system->Play();
    rig.Run(0.25f, 0.125f);
    const std::size_t alive = rig.system->particleCount();
    ASSERT_GT(alive, 0u);
    rig.system->Stop();
    // After 0.25 s of running and this frame, no particle is older than 0.375 s, so with a
    // lifetime of 0.5 s none may be missing yet.
    rig.world.Frame(0.125f);
    EXPECT_FALSE(rig.system->IsEmitting());
    EXPECT_TRUE(rig.system->IsPlaying());
    EXPECT_EQ(rig.system->particleCount(), alive);
    rig.Run(0.5f, 0.125f);
    EXPECT_EQ(rig.system->particleCount(), 0u);
    EXPECT_FALSE(rig.system->IsPlaying());
}

TEST(ParticleSystem, ClearRemovesParticlesAtOnce) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 12}};
    EffectRig rig(s);
    rig.system->Play();
    // Runs past the 0.1 s cycle, so nothing more is due and clearing the live particles leaves the
    // effect finished.
    rig.Run(0.25f);
    rig.system->Clear();
    EXPECT_EQ(rig.system->particleCount(), 0u);
    EXPECT_FALSE(rig.system->IsPlaying());
}

TEST(ParticleSystem, ParticlesLiveInWorldSpaceAndFall) {
    ParticleSettings s = Quiet();
    s.bursts = {{0.0f, 1}};
    // Without start speed or shape radius, the particle is born exactly at the object's position
    // and only gravity moves it.
    s.startSpeed = Constant(0.0f);
    s.shape.radius = 0.0f;
    s.gravity = {0.0f, -10.0f, 0.0f};
    EffectRig rig(s);
    rig.object.transform().SetPosition({5, 2, 0});
    rig.system->Play();
    // The birth has to happen before the object is moved, or there would be no old place to stay
    // at.
    rig.world.Frame(0.125f);
    rig.object.transform().SetPosition({-50, 0, 0});  // the particle stays where it was born
    rig.Run(0.25f, 0.125f);
    const Particle& p = rig.system->particles().at(0);
    EXPECT_FLOAT_EQ(p.position.x, 5.0f);
    EXPECT_LT(p.position.y, 2.0f);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    // Builds a fresh world for each call, so no random state carries over from one run to the
    // next.
    auto positions = [](std::uint64_t seed) {
        EffectRig rig(ParticlePresets::Confetti(), seed);
        rig.system->Play();
        rig.Run(0.5f);
        std::vector<glm::vec3> out;
        for (const Particle& p : rig.system->particles()) {
            out.push_back(p.position);
        }
        return out;
    };
    const auto a = positions(7);
    // Without this, two empty runs would compare equal and prove nothing.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, positions(7));
    EXPECT_NE(a, positions(8));
}

TEST(ParticleSystem, PresetsEmitAndFinish) {
    const glm::vec4 red{0.8f, 0.0f, 0.1f, 1.0f};
    const std::vector<ParticleSettings> presets = {ParticlePresets::Blood(red), ParticlePresets::Confetti(),
                                                   ParticlePresets::Dust(), ParticlePresets::Sparks(),
                                                   ParticlePresets::Smoke()};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EffectRig rig(presets[i]);
        rig.system->Play();
        rig.Run(0.3f);
        EXPECT_GT(rig.system->particleCount(), 0u) << "preset " << i;
        rig.system->Stop();
        // Five seconds after Stop must be enough for the live particles of each preset to expire.
        rig.Run(5.0f, 0.1f);
        EXPECT_FALSE(rig.system->IsPlaying()) << "preset " << i;
    }
    EffectRig blood(ParticlePresets::Blood(red));
    blood.system->Play();
    blood.world.Frame(1.0f / 60);
    // The colour passed in must reach the particle unchanged. One frame has to be enough for a
    // first particle, as at(0) throws if there is none.
    EXPECT_EQ(blood.system->particles().at(0).startColor, red);
}

TEST(ParticleSystem, PlayOnAwakePlaysWhenEnabledAndDisablingClears) {
    ParticleSettings s = Quiet();
    s.looping = true;
    s.emissionRate = 30.0f;
    s.playOnAwake = true;
    EffectRig rig(s);
    // Play is not called: the flag alone must start the effect.
    rig.Run(0.5f);
    EXPECT_GT(rig.system->particleCount(), 0u);
    rig.object.SetActive(false);
    // No frame runs between the switches and the checks, so both changes must take effect at once,
    // and activating again starts the effect anew.
    EXPECT_FALSE(rig.system->IsPlaying());
    rig.object.SetActive(true);
    EXPECT_TRUE(rig.system->IsEmitting());
}

}  // namespace
}  // namespace engine
