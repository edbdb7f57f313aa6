#pragma once

#include <functional>

namespace engine {

struct SampleBuffer;

// A second-order filter (the audio cookbook's low-pass, high-pass, band-pass and peaking forms),
// for shaping noise and tones made by code. The cutoff may follow a curve over time, which is how
// a swish sweeps or a shot's body darkens as it dies away.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass, Peak, HighShelf };

    Biquad(Kind kind, int sampleRate, float frequency, float q = 0.707f, float gainDb = 0.0f);

    void SetFrequency(float frequency);
    float Process(float in);
    void Reset();

    // Filters the whole buffer in place; `frequencyAt` (seconds -> Hz), when given, moves the
    // cutoff along the way.
    void Apply(SampleBuffer& buffer, const std::function<float(double)>& frequencyAt = {});

  private:
    void Compute();

    Kind _kind;
    int _sampleRate;
    float _frequency;
    float _q;
    float _gainDb;
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace engine
