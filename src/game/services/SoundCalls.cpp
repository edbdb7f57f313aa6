/*
 * Play accepts a sound name and returns without playing anything.
 */
#include "game/services/SoundCalls.h"

namespace duskveil {

void SoundCalls::Play(std::string_view soundName) {  // AppSoundPlayer.Current.PlaySound(name)
    (void)soundName;
}

}  // namespace duskveil
