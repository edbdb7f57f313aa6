#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

struct AudioOptions {
    bool silent = false;  // never open a device (tests, headless bots)
    int frequency = 44100;
    int voices = 32;  // sounds that can play at once
};

// A playing sound on the device; stale once its channel is reused.
struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;
};

// The mixer (frame service, order 60). Opens the sound device through
// SDL2_mixer when created; when no device can be opened the game runs silent
// after one line in the log, and everything else behaves the same: sources
// report themselves playing for their clip's length either way, because that
// is measured on the game's real-time clock rather than asked of the device.
// Pitch is done by resampling the clip when it starts (so it also changes the
// length, as on a tape).
class AudioSystem : public Subsystem {
  public:
    explicit AudioSystem(AudioOptions options = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    int Order() const override { return 60; }
    void Frame(World& world, float delta) override;

    bool silent() const { return !_open; }

    // The one exposed mixer volume, in decibels: -280 (or anything at or
    // below -80) is silence, 0 is full volume.
    void SetMasterVolumeDb(float db);
    float masterVolumeDb() const { return _masterDb; }
    float masterVolume() const { return DbToLinear(_masterDb); }
    static float DbToLinear(float db);

    // Everything stops advancing while the app is in the background.
    void SetPaused(bool paused);

    // Device side of AudioSource. In silent mode Play returns an empty voice.
    AudioVoice Play(const AudioClip& clip, float pitch, float volume, bool loop);
    void Stop(AudioVoice voice);
    void SetVolume(AudioVoice voice, float volume);

  private:
    struct Channel;
    bool Owns(AudioVoice voice) const;
    void Release(Channel& channel);

    bool _open = false;
    int _deviceFrequency = 0;
    std::uint16_t _deviceFormat = 0;
    int _deviceChannels = 0;
    float _masterDb = 0.0f;
    std::uint64_t _nextSerial = 1;
    std::vector<Channel> _channels;
};

}  // namespace engine
