/*
 * Generates raw sounds and shapes their level over time. Tone and Noise fill a new buffer, and
 * Tone asks its frequency function, such as one made by Glide, for a value at each sample. Strike
 * and Swell then multiply a buffer by an envelope, so they can follow either source. Tone adds its
 * partials without limiting the sum, which can therefore pass 1.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

std::function<double(double)> Glide(double from, double to, double seconds) {
    // Working with the ratio makes equal times cover equal musical intervals: from 400 to 100 Hz,
    // the halfway point is 200, not 250. Neither end may be zero.
    const double ratio = to / from;
    return [from, ratio, seconds](double t) {
        // With no duration the glide is already finished and gives the end frequency at once.
        const double x = seconds > 0.0 ? std::clamp(t / seconds, 0.0, 1.0) : 1.0;
        return from * std::pow(ratio, x);
    };
}

SampleBuffer Tone(int sampleRate, double seconds, const std::function<double(double)>& frequency,
                  const std::vector<Partial>& partials) {
    SampleBuffer out = SampleBuffer::Silence(sampleRate, seconds);
    // The limit sits a little below half the rate: 19845 Hz at 44100.
    const double nyquist = 0.45 * sampleRate;
    const double dt = 1.0 / sampleRate;
    std::vector<double> phase(partials.size(), 0.0);
    std::vector<double> level(partials.size());
    std::vector<double> fall(partials.size());  // the decay as a factor per sample
    for (std::size_t p = 0; p < partials.size(); ++p) {
        level[p] = partials[p].level;
        // Multiplying by this once per sample brings the level to 1/e after `decay` seconds
        // without calling exp each time. A decay of 0 gives a factor of 1, so the level holds.
        fall[p] = partials[p].decay > 0.0 ? std::exp(-dt / partials[p].decay) : 1.0;
    }
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double f = frequency(static_cast<double>(i) * dt);
        double sum = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const double fp = f * partials[p].ratio;
            if (fp < nyquist) {  // above what the rate can hold it would fold back as a whistle
                sum += level[p] * std::sin(phase[p]);
            }
            // Adding up the phase step by step, instead of multiplying time by frequency, keeps
            // the wave unbroken while the frequency moves. Muted partials advance too, so one that
            // glides back below the limit resumes in its proper place.
            phase[p] += 2.0 * std::numbers::pi * fp * dt;
            level[p] *= fall[p];
        }
        out.samples[i] = static_cast<float>(sum);
    }
    return out;
}

SampleBuffer Tone(int sampleRate, double seconds, double frequency, const std::vector<Partial>& partials) {
    return Tone(
        sampleRate, seconds, [frequency](double) { return frequency; }, partials);
}

// Seed 0 is replaced by a fixed constant, because a state of zero would stay zero through every
// shift and xor.
SampleBuffer Noise(int sampleRate, double seconds, std::uint32_t seed) {
    SampleBuffer out = SampleBuffer::Silence(sampleRate, seconds);
    // xorshift32: tiny, fast and the same on every platform (std distributions are not).
    std::uint32_t state = seed == 0 ? 0x9E3779B9u : seed;
    for (float& s : out.samples) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit range onto 0..2, and subtracting 1 centres it: a state
        // of 2^31 gives 0.
        s = static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    return out;
}

void Strike(SampleBuffer& buffer, double attack, double decay, double startSeconds) {
    const double dt = 1.0 / buffer.sampleRate;
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        // Negative before the strike starts, where the level stays 0 and silences whatever the
        // buffer held.
        const double t = static_cast<double>(i) * dt - startSeconds;
        double level = 0.0;
        // An attack of 0 never enters this branch, so it cannot divide by zero. Both branches give
        // 1 where they meet.
        if (t >= 0.0 && t < attack) {
            level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        } else if (t >= attack) {
            level = std::exp(-(t - attack) / decay);
        }
        buffer.samples[i] *= static_cast<float>(level);
    }
}

void Swell(SampleBuffer& buffer, double peakAt) {
    const std::size_t n = buffer.samples.size();
    // Kept off the ends so that the rise and the fall each have some length.
    const double peak = std::clamp(peakAt, 0.05, 0.95);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        // Two half-bells meeting at the peak.
        const double u = x < peak ? 0.5 * x / peak : 0.5 + 0.5 * (x - peak) / (1.0 - peak);
        // Here u reaches 0.5 at the peak, where the squared sine is 1. With the peak at 0.25, x =
        // 0.125 gives u = 0.25 and a level of 0.5.
        const double s = std::sin(std::numbers::pi * u);
        buffer.samples[i] *= static_cast<float>(s * s);
    }
}

double Note(int midi) {
    // Twelve steps double the frequency: 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace engine::synth
