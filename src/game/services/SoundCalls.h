#pragma once

#include <string_view>

namespace duskveil {

// The one place where game code asks for a named sound of the sound player ("Reveal",
// "Kill", ...: the SoundName constants). Until the sound player exists it plays nothing; it
// is then the only body to fill in.
struct SoundCalls {
    static void Play(std::string_view soundName);
};

}  // namespace duskveil
