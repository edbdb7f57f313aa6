/*
 * Runs a second-order recursive filter over a stream of samples. Compute turns the settings into
 * five coefficients whenever the filter is built or its frequency changes, and Process combines
 * them with the last two inputs and outputs. That history survives a change of frequency, which
 * lets Apply sweep without a break, and it also survives from one Apply to the next, so unrelated
 * sounds need a Reset between them.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/SampleBuffer.h"

namespace engine {

Biquad::Biquad(Kind kind, int sampleRate, float frequency, float q, float gainDb)
    : _kind(kind), _sampleRate(sampleRate), _frequency(frequency), _q(q), _gainDb(gainDb) {
    Compute();
}

void Biquad::SetFrequency(float frequency) {
    _frequency = frequency;
    Compute();
}

void Biquad::Reset() {
    _x1 = _x2 = _y1 = _y2 = 0.0f;
}

void Biquad::Compute() {
    // The formulas only hold below half the sample rate, so the frequency is kept within 10 Hz and
    // 0.49 of the rate, which is 21609 Hz at 44100.
    const double nyquistSafe = 0.49 * _sampleRate;
    const double f = std::clamp(static_cast<double>(_frequency), 10.0, nyquistSafe);
    const double w = 2.0 * std::numbers::pi * f / _sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * _q);
    // Dividing by 40 instead of 20 gives the square root of the linear gain, because the peak and
    // shelf formulas apply it twice: 4 dB gives about 1.26, and 1.26 squared is about 1.58, which
    // is 4 dB.
    const double a = std::pow(10.0, _gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (_kind) {
        case Kind::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::HighPass:
            // These three add up to zero, so a constant input fades to nothing.
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::BandPass:  // 0 dB at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case Kind::Peak:
            // With a gain of 0 dB, a is 1 and both rows are equal, so the signal passes unchanged.
            b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
            a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
            break;
        case Kind::HighShelf: {
            const double s = 2 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) + (a - 1) * cw + s);
            b1 = -2 * a * ((a - 1) + (a + 1) * cw);
            b2 = a * ((a + 1) + (a - 1) * cw - s);
            a0 = (a + 1) - (a - 1) * cw + s;
            a1 = 2 * ((a - 1) - (a + 1) * cw);
            a2 = (a + 1) - (a - 1) * cw - s;
            break;
        }
    }
    // Dividing by a0 here makes its own coefficient 1, so Process needs no division.
    _b0 = static_cast<float>(b0 / a0);
    _b1 = static_cast<float>(b1 / a0);
    _b2 = static_cast<float>(b2 / a0);
    _a1 = static_cast<float>(a1 / a0);
    _a2 = static_cast<float>(a2 / a0);
}

float Biquad::Process(float in) {
    const float out = _b0 * in + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value has to be shifted first, or it would be overwritten before it is saved.
    _x2 = _x1;
    _x1 = in;
    _y2 = _y1;
    _y1 = out;
    return out;
}

void Biquad::Apply(SampleBuffer& buffer, const std::function<float(double)>& frequencyAt) {
    // Moving the cutoff every 32 samples is smooth to the ear and cheap.
    constexpr std::size_t kStride = 32;
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
        // Index 0 passes this test, so the curve applies from the first sample. Afterwards the
        // filter stays at the last frequency set.
        if (frequencyAt && i % kStride == 0) {
            SetFrequency(frequencyAt(static_cast<double>(i) / buffer.sampleRate));
        }
        buffer.samples[i] = Process(buffer.samples[i]);
    }
}

}  // namespace engine
