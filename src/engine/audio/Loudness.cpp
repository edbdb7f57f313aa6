/*
 * Measures how loud a sample buffer is and scales it to a wanted level. MeasureLoudness reads
 * peak, end samples and offset from the raw data, then slides a window over a K-weighted copy to
 * find the moment with the most energy. NormaliseLoudness builds on that reading to work out a
 * single gain, which it applies in place. A reading of -200 dB stands for silence.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Biquad.h"

namespace engine {

float ToDb(float linear) {
    // The floor keeps zero away from the logarithm and joins the curve without a step, as 1e-10 is
    // exactly -200 dB.
    return linear <= 1e-10f ? -200.0f : 20.0f * std::log10(linear);
}

float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

namespace {

// The two stages of the K-weighting curve.
SampleBuffer KWeighted(const SampleBuffer& buffer) {
    SampleBuffer weighted = buffer;
    Biquad shelf(Biquad::Kind::HighShelf, buffer.sampleRate, 1681.0f, 0.7071f, 4.0f);
    Biquad highPass(Biquad::Kind::HighPass, buffer.sampleRate, 38.0f, 0.5f);
    shelf.Apply(weighted);
    highPass.Apply(weighted);
    return weighted;
}

}  // namespace

LoudnessReport MeasureLoudness(const SampleBuffer& buffer, double windowSeconds) {
    LoudnessReport report;
    if (buffer.samples.empty()) {
        return report;
    }
    report.peakDb = ToDb(buffer.Peak());
    report.firstSample = std::abs(buffer.samples.front());
    report.lastSample = std::abs(buffer.samples.back());
    double sum = 0.0;
    for (float s : buffer.samples) {
        sum += s;
    }
    report.dcOffset = static_cast<float>(sum / static_cast<double>(buffer.samples.size()));

    const SampleBuffer weighted = KWeighted(buffer);
    // At least one sample, because the mean below divides by this. At 44100 Hz, 0.1 s is 4410
    // samples.
    const auto window = std::max<std::size_t>(1, buffer.FrameAt(windowSeconds));
    // A sound shorter than the window is measured over the window all the same (silence around
    // it), as the ear hears a short blip quieter than a held note of the same level.
    double energy = 0.0;
    double loudest = 0.0;
    const std::size_t n = weighted.samples.size();
    // Each step adds the sample entering the window and subtracts the one leaving it, so the cost
    // does not depend on the window's length. The extra steps let the window slide out past the
    // end.
    for (std::size_t i = 0; i < n + window; ++i) {
        if (i < n) {
            energy += static_cast<double>(weighted.samples[i]) * weighted.samples[i];
        }
        // The first test also keeps the unsigned subtraction from wrapping round.
        if (i >= window && i - window < n) {
            energy -= static_cast<double>(weighted.samples[i - window]) * weighted.samples[i - window];
        }
        loudest = std::max(loudest, energy);
    }
    // Dividing by the full window is what makes short sounds read lower: a steady burst filling
    // 1000 of 4410 samples loses about 6.4 dB.
    const double meanSquare = loudest / static_cast<double>(window);
    report.loudnessDb =
        meanSquare <= 1e-20 ? -200.0f : static_cast<float>(-0.691 + 10.0 * std::log10(meanSquare));
    return report;
}

float NormaliseLoudness(SampleBuffer& buffer, float targetDb, float peakCeilingDb) {
    const LoudnessReport before = MeasureLoudness(buffer);
    // Silence is left as it is, since no gain could bring it to the target.
    if (before.loudnessDb <= -199.0f) {
        return before.loudnessDb;
    }
    // The smaller gain wins. At loudness -20 and peak -3, a target of -14 asks for +6 dB, but a
    // ceiling of -1 allows only +2, so the result is -18.
    const float gainDb = std::min(targetDb - before.loudnessDb, peakCeilingDb - before.peakDb);
    buffer.Scale(FromDb(gainDb));
    return before.loudnessDb + gainDb;
}

}  // namespace engine
