/*
 * Plays clips through SDL_mixer, one sound per mixer channel. Play converts a clip to the device's
 * format, starts it on a free channel and stamps that channel's slot with a new serial; the
 * returned voice carries both numbers, and Stop and SetVolume act only while they still match the
 * slot. Frame later frees the memory of channels that have finished. If the device does not open,
 * _open stays false and the calls that need the mixer return early.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

// A channel keeps the converted copy of the clip it plays; SDL_mixer only
// borrows the buffer, so it is freed once the channel has gone quiet.
struct AudioSystem::Channel {
    // Null marks a slot with nothing to free, which is what Frame tests before asking the mixer.
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> buffer;
    // Left as it is by Release, so a voice whose sound has ended still matches until Play reuses
    // the channel. Real serials start at 1, so 0 means not used yet.
    std::uint64_t serial = 0;
};

namespace {
constexpr float kSilenceDb = -80.0f;
constexpr int kStopFadeMs = 12;

// Maps 0..1 onto the mixer's integer scale, where full volume is 128: 0.5 gives 64, and anything
// above 1 still gives 128.
int MixerVolume(float linear) {
    return static_cast<int>(std::lround(std::clamp(linear, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioSystem::AudioSystem(AudioOptions options) {
    if (options.silent) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "), running silent");
        return;
    }
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Info(std::string("Audio: no sound device (") + Mix_GetError() + "), running silent");
        // The destructor does nothing while _open is false, so the subsystem started above has to
        // be shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
    // The device may settle on other values than those requested, so Play converts to what is
    // reported here.
    Mix_QuerySpec(&_deviceFrequency, &_deviceFormat, &_deviceChannels);
    // A slot's index is its mixer channel number, so the vector takes its size from the count the
    // mixer really allocated.
    _channels.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(options.voices, 1))));
    SetMasterVolumeDb(_masterDb);
}

AudioSystem::~AudioSystem() {
    if (!_open) {
        return;
    }
    // The channels must fall silent before their buffers are freed below, since the mixer reads
    // straight from them.
    Mix_HaltChannel(-1);
    for (Channel& c : _channels) {
        Release(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioSystem::DbToLinear(float db) {
    if (db <= kSilenceDb) {
        return 0.0f;
    }
    // Every 20 dB is a factor of ten: -20 gives 0.1. Positive values are held at 1, so this never
    // amplifies.
    return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

void AudioSystem::SetMasterVolumeDb(float db) {
    _masterDb = db;
    if (_open) {
        Mix_MasterVolume(MixerVolume(DbToLinear(db)));
    }
}

void AudioSystem::SetPaused(bool paused) {
    if (!_open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// Calling this on an empty slot is harmless. Freeing the chunk does not free the samples, because
// a chunk from Mix_QuickLoad_RAW does not own them; the buffer is dropped separately afterwards.
void AudioSystem::Release(Channel& channel) {
    if (channel.chunk != nullptr) {
        Mix_FreeChunk(channel.chunk);
        channel.chunk = nullptr;
    }
    channel.buffer.clear();
    channel.buffer.shrink_to_fit();
}

void AudioSystem::Frame(World& world, float delta) {
    (void)world;
    (void)delta;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // Paused and fading channels still count as playing, so their buffers survive until the
        // sound has really ended.
        if (_channels[i].chunk != nullptr && Mix_Playing(static_cast<int>(i)) == 0) {
            Release(_channels[i]);
        }
    }
}

// Pitch is applied by misstating the source rate: a 44100 Hz clip at pitch 2 is declared as 88200
// Hz, so on a 44100 Hz device it shrinks to half the frames and sounds an octave higher. Pitches
// below 0.05 are treated as 0.05. An empty voice comes back whenever nothing was started.
AudioVoice AudioSystem::Play(const AudioClip& clip, float pitch, float volume, bool loop) {
    if (!_open || clip.frameCount() == 0) {
        return {};
    }
    // Resampling from a pretended source rate changes pitch and length together.
    const int sourceRate =
        std::max(1, static_cast<int>(std::lround(clip.sampleRate() * std::max(pitch, 0.05f))));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), sourceRate, _deviceFormat,
                          static_cast<Uint8>(_deviceChannels), _deviceFrequency) < 0) {
        log::Warning("Audio: cannot convert " + clip.name() + ": " + SDL_GetError());
        return {};
    }
    const auto bytes = static_cast<int>(clip.samples().size() * sizeof(std::int16_t));
    // SDL converts in place and the data may grow on the way, so the buffer needs len_mult times
    // the source size.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(cvt.len_mult, 1));
    std::memcpy(buffer.data(), clip.samples().data(), static_cast<std::size_t>(bytes));
    int length = bytes;
    if (cvt.needed) {
        cvt.buf = buffer.data();
        cvt.len = bytes;
        SDL_ConvertAudio(&cvt);
        length = cvt.len_cvt;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer.data(), static_cast<Uint32>(length));
    if (chunk == nullptr) {
        return {};
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channels.size())) {
        Mix_FreeChunk(chunk);  // every voice busy: the sound is dropped
        return {};
    }
    Channel& slot = _channels[static_cast<std::size_t>(channel)];
    // The channel may have finished since the last Frame and still hold its old sound, which must
    // go before the slot is overwritten.
    Release(slot);
    slot.chunk = chunk;
    // Moving a vector keeps its storage where it is, so the chunk's pointer to the samples stays
    // valid.
    slot.buffer = std::move(buffer);
    slot.serial = _nextSerial++;
    Mix_Volume(channel, MixerVolume(volume));
    return {channel, slot.serial};
}

// The range test comes first because the channel is used as an index. A voice with channel 3 and
// serial 7 stops matching once channel 3 has been given serial 9, so an old handle cannot touch a
// newer sound.
bool AudioSystem::Owns(AudioVoice voice) const {
    return _open && voice.channel >= 0 && voice.channel < static_cast<int>(_channels.size()) &&
           _channels[static_cast<std::size_t>(voice.channel)].serial == voice.serial;
}

void AudioSystem::Stop(AudioVoice voice) {
    if (Owns(voice)) {
        // A sound cut off mid-wave clicks; a few milliseconds of fade are inaudible as a fade.
        Mix_FadeOutChannel(voice.channel, kStopFadeMs);
    }
}

void AudioSystem::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) {
        Mix_Volume(voice.channel, MixerVolume(volume));
    }
}

}  // namespace engine
