#pragma once

#include "engine/audio/SampleBuffer.h"

namespace engine {

// How loud a sound is, measured the way broadcast meters do: K-weighted (a gentle boost of the
// upper mids and a cut of the deep bass, roughly how the ear weighs them), as mean power over a
// sliding window, in dB relative to a full-scale sine (LUFS-like). Short sounds are heard by
// their loudest moment, so the reading is the loudest 100 ms window.
struct LoudnessReport {
    float peakDb = -200.0f;      // highest sample, dBFS
    float loudnessDb = -200.0f;  // loudest 100 ms window, K-weighted
    float firstSample = 0.0f;    // |sample| at each end: a sound that does not start and end at
    float lastSample = 0.0f;     // zero clicks
    float dcOffset = 0.0f;       // mean of all samples
};

LoudnessReport MeasureLoudness(const SampleBuffer& buffer, double windowSeconds = 0.1);

// Scales the buffer so its loudness reads `targetDb`, unless that would push its peak above
// `peakCeilingDb`; then it stops at the ceiling. Returns the loudness reached.
float NormaliseLoudness(SampleBuffer& buffer, float targetDb, float peakCeilingDb = -1.0f);

float ToDb(float linear);
float FromDb(float db);

}  // namespace engine
