/*
 * Plays one clip at a time through the world's AudioSystem and keeps its own start time and length
 * for isPlaying. Without an AudioSystem a source still counts as playing for as long as its clip
 * would last.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem* AudioSource::System() const {
    return world().GetService<AudioSystem>();
}

double AudioSource::Now() const {
    return world().time().realtimeSinceStartup;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* system = System()) {
        system->SetVolume(_voice, _volume);
    }
}

void AudioSource::Play() {
    Stop();
    if (_clip == nullptr) {
        return;
    }
    // The floor keeps the length finite: a 2 second clip at pitch 0 counts as 40 seconds.
    const float pitch = std::max(_pitch, 0.05f);
    _playing = true;
    _startTime = Now();
    _playLength = _clip->length() / pitch;
    if (AudioSystem* system = System()) {
        _voice = system->Play(*_clip, pitch, _volume, _loop);
    }
}

void AudioSource::Stop() {
    if (!_playing) {
        return;
    }
    _playing = false;
    if (AudioSystem* system = System()) {
        system->Stop(_voice);
    }
    _voice = {};
}

bool AudioSource::isPlaying() const {
    // _playing stays set when a clip runs out, so the elapsed time has to decide.
    return _playing && (_loop || Now() - _startTime < _playLength);
}

}  // namespace engine
