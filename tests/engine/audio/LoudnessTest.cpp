/*
 * Measures synthesised sounds and checks the loudness meter, the levelling that keeps below a peak
 * limit, and the fades.
 */
#include "engine/audio/Loudness.h"

#include <gtest/gtest.h>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

// A 1 kHz sine at full scale reads -3 on a K-weighted meter (the curve is flat there).
TEST(LoudnessTest, AFullScaleSineAtOneKilohertzReadsMinusThree) {
    const SampleBuffer sine = synth::Tone(44100, 1.0, 1000.0);
    const LoudnessReport report = MeasureLoudness(sine);
    EXPECT_NEAR(report.peakDb, 0.0f, 0.05f);
    EXPECT_NEAR(report.loudnessDb, -3.0f, 0.3f);
    EXPECT_NEAR(report.dcOffset, 0.0f, 1e-3f);
}

TEST(LoudnessTest, LevellingStopsAtThePeakCeiling) {
    // The limit wins over the target: the gain stops once the peak reaches -1 dB, and the returned
    // loudness is the one reached, below the -10 asked for.
    SampleBuffer click = synth::Noise(44100, 0.01, 3);  // short: loud peak, low loudness
    const float reached = NormaliseLoudness(click, -10.0f, -1.0f);
    EXPECT_NEAR(ToDb(click.Peak()), -1.0f, 0.01f);
    EXPECT_LT(reached, -10.0f);

    SampleBuffer tone = synth::Tone(44100, 0.5, 440.0);
    // A tenth of full scale leaves plenty of room under the ceiling, so here the target of -16 is
    // met.
    tone.Scale(0.1f);
    EXPECT_NEAR(NormaliseLoudness(tone, -16.0f, -1.0f), -16.0f, 0.01f);
    EXPECT_NEAR(MeasureLoudness(tone).loudnessDb, -16.0f, 0.05f);
}

TEST(LoudnessTest, FadesEndOnExactSilence) {
    SampleBuffer tone = synth::Tone(44100, 0.2, 440.0);
    tone.Mix(synth::Noise(44100, 0.2, 9), 0.0, 0.5f);
    tone.FadeIn(0.005);
    tone.FadeOut(0.02);
    EXPECT_EQ(tone.samples.front(), 0.0f);
    EXPECT_EQ(tone.samples.back(), 0.0f);
    // A straight fade over 882 samples would leave about 0.001 of a full-scale sample here, so the
    // fade must flatten out towards its end.
    EXPECT_LT(std::abs(tone.samples[tone.samples.size() - 2]), 1e-4f);
}

}  // namespace
}  // namespace engine
