#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace engine {
class AudioClip;
}

namespace duskveil {

// The game's sounds, made by code at start-up: nothing is recorded or copied, each sound is a
// short recipe of tones, filtered noise and envelopes (see GameSounds.cpp). Every sound starts
// and ends on silence, peaks at most 1 dB below full scale and is brought to the same loudness
// (give or take its trim), so no sound jumps out of the mix on a phone speaker. The two loops
// (footsteps, laser hum) join without a seam.
class GameSounds {
  public:
    static constexpr int kSampleRate = 44100;
    // Loudness every sound is brought to (K-weighted, loudest 100 ms), and the highest peak.
    static constexpr float kTargetLoudnessDb = -16.0f;
    static constexpr float kPeakCeilingDb = -1.0f;

    struct Recipe {
        std::string_view name;           // also the file name the render tool writes
        engine::SampleBuffer (*make)();  // the raw sound, before levelling
        float trimDb;                    // deliberate offset from the common loudness
        bool loops;
    };

    // Every sound, in a fixed order.
    static const std::vector<Recipe>& Recipes();
    static const Recipe* Find(std::string_view name);

    // The finished sound: made, levelled, faded at the ends.
    static engine::SampleBuffer Render(const Recipe& recipe);
    // The same as a clip for an audio source; null for an unknown name.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);

    // Names of the recipes (the clips' names).
    static constexpr std::string_view ButtonTap = "button_tap";
    static constexpr std::string_view Footsteps = "footsteps";
    static constexpr std::string_view BladeSwish = "blade_swish";
    static constexpr std::string_view Pistol = "pistol";
    static constexpr std::string_view Rifle = "rifle";
    static constexpr std::string_view Uzi = "uzi";
    static constexpr std::string_view BodyFall = "body_fall";
    static constexpr std::string_view WinJingle = "win_jingle";
    static constexpr std::string_view LoseSting = "lose_sting";
    static constexpr std::string_view ChestChime = "chest_chime";
    static constexpr std::string_view Lift = "lift";
    static constexpr std::string_view LaserPrepare = "laser_prepare";
    static constexpr std::string_view LaserHum = "laser_hum";
};

}  // namespace duskveil
