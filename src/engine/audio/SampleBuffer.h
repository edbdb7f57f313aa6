#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Mono samples in [-1, 1] at a sample rate: the working form of a sound made by code, before it
// becomes an AudioClip. Times are seconds from the buffer's start.
struct SampleBuffer {
    int sampleRate = 44100;
    std::vector<float> samples;

    static SampleBuffer Silence(int sampleRate, double seconds);

    double Length() const { return static_cast<double>(samples.size()) / sampleRate; }
    std::size_t FrameAt(double seconds) const;

    // Adds `other` (same rate) starting at `atSeconds`, growing this buffer when it runs past the end.
    void Mix(const SampleBuffer& other, double atSeconds, float gain = 1.0f);
    void Scale(float gain);
    // Raised-cosine ramps, so an edge never starts or stops a waveform abruptly (which clicks).
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    // Cuts everything after `seconds` (with a fade-out of `fade` seconds before the cut).
    void Trim(double seconds, double fade);
    // Soft saturation: louder without clipping; `drive` 1 is gentle, 4 is hard.
    void Saturate(float drive);
    void RemoveDc();

    float Peak() const;
};

}  // namespace engine
