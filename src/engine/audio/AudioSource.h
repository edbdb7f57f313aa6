#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays one clip at a time through the world's AudioSystem (silent when the
// world has none). isPlaying() follows the clip's length on the real-time
// clock, so game logic sees the same answer with and without a sound device.
// Disabling or destroying the source stops it.
class AudioSource : public Component {
  public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    void SetLoop(bool loop) { _loop = loop; }
    bool loop() const { return _loop; }
    // Takes effect at the next Play; 1 is the clip's own pitch.
    void SetPitch(float pitch) { _pitch = pitch; }
    float pitch() const { return _pitch; }
    void SetVolume(float volume);
    float volume() const { return _volume; }

    // Starts the clip from its beginning; a source already playing restarts.
    void Play();
    void Stop();
    bool isPlaying() const;

  protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    bool WantsUpdates() const override { return false; }

  private:
    double Now() const;
    AudioSystem* System() const;

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _pitch = 1.0f;
    float _volume = 1.0f;
    bool _playing = false;
    double _startTime = 0.0;
    double _playLength = 0.0;  // seconds at the pitch it was started with
    AudioVoice _voice;
};

}  // namespace engine
