#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine::synth {

// Building blocks for sounds made by code: tones, noise and amplitude envelopes. Each returns a
// fresh buffer (or shapes one in place); a sound is made by filtering and mixing them.

// A frequency that glides exponentially from `from` to `to` over `seconds` (how a plucked or
// struck thing drops in pitch); after `seconds` it stays at `to`.
std::function<double(double)> Glide(double from, double to, double seconds);

// One partial of a tone: a multiple of the fundamental, its level and its own decay time
// constant (seconds; 0 keeps it at the tone's envelope).
struct Partial {
    double ratio = 1.0;
    float level = 1.0f;
    double decay = 0.0;
};

// A sum of sine partials following `frequency` (seconds -> Hz), phase-continuous.
SampleBuffer Tone(int sampleRate, double seconds, const std::function<double(double)>& frequency,
                  const std::vector<Partial>& partials = {{1.0, 1.0f, 0.0}});
SampleBuffer Tone(int sampleRate, double seconds, double frequency,
                  const std::vector<Partial>& partials = {{1.0, 1.0f, 0.0}});

// White noise in [-1, 1]; the same seed gives the same noise.
SampleBuffer Noise(int sampleRate, double seconds, std::uint32_t seed);

// A struck envelope: a smooth rise over `attack`, then exponential decay with time constant
// `decay` (the level falls to 37% after `decay` seconds).
void Strike(SampleBuffer& buffer, double attack, double decay, double startSeconds = 0.0);
// A swell: sin^2 over the whole buffer, peaking at `peakAt` (0..1 of the length).
void Swell(SampleBuffer& buffer, double peakAt = 0.5);

// Frequency of a note: 69 is A4 (440 Hz), 60 middle C.
double Note(int midi);

}  // namespace engine::synth
