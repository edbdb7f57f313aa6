/*
 * Builds clips of signed 16-bit samples, either from a WAV file through SDL's converter or from
 * floats. Both ways end in the constructor, which holds channels to 1 or 2 and the rate to at
 * least 1, so frameCount and length cannot divide by zero.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(std::clamp(channels, 1, 2)),
      _sampleRate(std::max(sampleRate, 1)) {}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &length) == nullptr) {
        log::Error("AudioClip: cannot read " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    // The rate is the same on both sides, so only the sample format and the channel count change.
    SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq);
    // SDL converts in place and the data may grow by up to len_mult on the way, so the buffer is
    // sized for that and not for the file's length.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    std::size_t outLength = length;
    if (cvt.needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            log::Error("AudioClip: cannot convert " + path.string() + ": " + SDL_GetError());
            return nullptr;
        }
        outLength = static_cast<std::size_t>(cvt.len_cvt);
    }
    // The division drops an odd byte at the end.
    std::vector<std::int16_t> samples(outLength / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(path.stem().string(), std::move(samples), channels, spec.freq);
}

std::shared_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& mono,
                                                 int sampleRate) {
    std::vector<std::int16_t> samples(mono.size());
    // Clamped before the cast, since converting a float outside the 16-bit range is undefined. 1.5
    // becomes 1 and then 32767; 0.5 gives 16383.
    std::transform(mono.begin(), mono.end(), samples.begin(),
                   [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), 1, sampleRate);
}

}  // namespace engine
