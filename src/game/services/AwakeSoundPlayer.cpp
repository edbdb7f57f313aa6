/*
 * Plays the source on enabling, treats missing GameSettings as sound on, and does nothing when no
 * source is set.
 */
#include "game/services/AwakeSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "game/data/GameSettings.h"

namespace duskveil {

void AwakeSoundPlayer::OnEnable() {
    engine::AudioSource* audio = Audio.Get();
    const GameSettings* settings = GameSettings::Current();
    if (audio != nullptr && (settings == nullptr || settings->IsSound)) {
        audio->Play();
    }
}

}  // namespace duskveil
