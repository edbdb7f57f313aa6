/*
 * Edits and measures a mono float buffer, mostly in place. Times in seconds become sample
 * positions through FrameAt, which rounds, while Silence cuts the fraction off. Mix and Scale do
 * not hold values to [-1, 1], so Peak can report more than 1 after them.
 */
#include "engine/audio/SampleBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

SampleBuffer SampleBuffer::Silence(int sampleRate, double seconds) {
    SampleBuffer buffer;
    buffer.sampleRate = sampleRate;
    buffer.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f);
    return buffer;
}

std::size_t SampleBuffer::FrameAt(double seconds) const {
    // Negative times become 0, so Mix places a sound with a negative start at the very beginning.
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate)));
}

void SampleBuffer::Mix(const SampleBuffer& other, double atSeconds, float gain) {
    const std::size_t start = FrameAt(atSeconds);
    // Growing first fills any gap between the old end and the start position with silence.
    if (samples.size() < start + other.samples.size()) {
        samples.resize(start + other.samples.size(), 0.0f);
    }
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
}

void SampleBuffer::Scale(float gain) {
    for (float& s : samples) {
        s *= gain;
    }
}

namespace {
float RaisedCosine(double x) {  // 0 at x = 0, 1 at x = 1, flat at both ends
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)));
}
}  // namespace

void SampleBuffer::FadeIn(double seconds) {
    // A fade longer than the buffer is squeezed into its whole length. When n is 0 the loop does
    // not run, so nothing is divided by zero.
    const std::size_t n = std::min(samples.size(), FrameAt(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        samples[i] *= RaisedCosine(static_cast<double>(i) / static_cast<double>(n));
    }
}

void SampleBuffer::FadeOut(double seconds) {
    const std::size_t n = std::min(samples.size(), FrameAt(seconds));
    const std::size_t first = samples.size() - n;
    // The ramp runs backwards: with n = 4, x is 0.75, 0.5, 0.25 and 0, giving factors of about
    // 0.85, 0.5, 0.15 and 0.
    for (std::size_t i = 0; i < n; ++i) {
        // The last sample lands exactly on zero.
        samples[first + i] *= RaisedCosine(static_cast<double>(n - 1 - i) / static_cast<double>(n));
    }
}

void SampleBuffer::Trim(double seconds, double fade) {
    // The cut comes first because the fade counts back from the new end. A time past the end
    // leaves the length alone.
    samples.resize(std::min(samples.size(), FrameAt(seconds)));
    FadeOut(fade);
}

void SampleBuffer::Saturate(float drive) {
    // Dividing by this keeps an input of 1 at 1 while quieter parts rise: at drive 4, 0.25 becomes
    // about 0.76.
    const float norm = std::tanh(drive);
    for (float& s : samples) {
        s = std::tanh(s * drive) / norm;
    }
}

// A one-pole high-pass at 20 Hz: inaudible, but a sound that drifts off zero makes the speaker
// cone jump when it starts and stops.
void SampleBuffer::RemoveDc() {
    // How much of the last output is kept, about 0.997 at 44100 Hz.
    const float r = 1.0f - 2.0f * std::numbers::pi_v<float> * 20.0f / static_cast<float>(sampleRate);
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    for (float& s : samples) {
        // Only changes of the input get through, and the fed-back part decays, so a constant
        // offset dies away.
        const float out = s - previousIn + r * previousOut;
        // The raw input must be saved before s is overwritten with the output.
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

float SampleBuffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

}  // namespace engine
