#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as plain data: 16-bit PCM, mono or stereo, at its own sample rate.
// It knows nothing of the audio device, so clips can be made and measured in
// headless runs; AudioSystem converts them to the device format when played.
class AudioClip {
  public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    // Reads a WAV file (any format SDL understands, converted to 16-bit).
    // nullptr and an error in the log naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
    // A mono clip from samples in [-1, 1] (sounds made by code).
    static std::shared_ptr<AudioClip> FromFloats(std::string name, const std::vector<float>& mono,
                                                 int sampleRate);

    const std::string& name() const { return _name; }
    const std::vector<std::int16_t>& samples() const { return _samples; }  // interleaved
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    std::int64_t frameCount() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frameCount()) / _sampleRate; }

  private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
};

}  // namespace engine
