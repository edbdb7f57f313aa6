/*
 * Checks the conversion from decibels to gain, the master volume and the playing time of a source.
 * The source tests run twice, once with a silent system and once on SDL's dummy driver, and step
 * the world at 60 frames a second, so both ways must agree on when a clip ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(AudioSystemTest, DecibelsBecomeLinearGain) {
    struct Case {
        float db;
        float linear;
    };
    // Gain is 10^(dB/20): -20 dB gives 0.1 and -6.0206 dB gives 0.5. Above 0 dB it is held at 1,
    // where the formula would give about 2 for +6 dB.
    for (const Case& c : {Case{-280.0f, 0.0f}, Case{-80.0f, 0.0f}, Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f},
                          Case{-20.0f, 0.1f}, Case{6.0f, 1.0f}}) {
        EXPECT_NEAR(AudioSystem::DbToLinear(c.db), c.linear, 1e-4f) << c.db << " dB";
    }
}

TEST(AudioSystemTest, MasterVolumeMutesAndRestores) {
    AudioSystem audio(AudioOptions{.silent = true});
    audio.SetMasterVolumeDb(-280.0f);
    // Muting twice and then restoring once must give exactly 1, so the volume is set outright and
    // not multiplied onto the last one.
    audio.SetMasterVolumeDb(-280.0f);
    EXPECT_EQ(audio.masterVolume(), 0.0f);
    audio.SetMasterVolumeDb(0.0f);
    EXPECT_EQ(audio.masterVolume(), 1.0f);
}

// 0.5 s of a 440 Hz tone.
std::shared_ptr<AudioClip> HalfSecondClip() {
    // 11025 samples at 22050 per second last 0.5 s, the length the tests below count on.
    std::vector<float> samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sign flips every 25 samples, giving a square wave between -0.3 and 0.3 with a period
        // of 50 samples, or 441 Hz.
        samples[i] = 0.3f * static_cast<float>(((i / 25) % 2) * 2) - 0.3f;
    }
    return AudioClip::FromFloats("beep", samples, 22050);
}

// Both a forced-silent system and one on SDL's dummy driver (the test
// environment sets SDL_AUDIODRIVER=dummy) must report the same playing time.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. It has to happen
        // before the audio system is created.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        world.AddService<AudioSystem>(AudioOptions{.silent = GetParam()});
        source = &world.CreateObject("speaker").AddComponent<AudioSource>();
        source->SetClip(HalfSecondClip());
    }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a product such as 26.9999 would otherwise be cut
        // to 26.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            world.Frame(1.0f / 60);
        }
    }
    World world;
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, PlaysForTheClipLengthThenStops) {
    EXPECT_DOUBLE_EQ(source->clip()->length(), 0.5);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    // 27 frames and then 6 more make 0.55 s, just past the clip's 0.5 s.
    RunSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PitchChangesTheLengthAndLoopNeverEnds) {
    // At double pitch the clip lasts 0.25 s, so it is over within 0.3 s.
    source->SetPitch(2.0f);
    source->Play();
    RunSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(1.0f);
    source->SetLoop(true);
    source->Play();
    RunSeconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, DisablingTheSourceStopsIt) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SilentAndDummyDevice, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Silent" : "DummyDevice"; });

}  // namespace
}  // namespace engine
