#pragma once

#include <optional>
#include <string_view>

namespace engine::ads {

// How the house provider behaves. Every branch of a rewarded offer can be played by hand with
// one of these: a video that is never there, a show that always fails, or a video that is over
// the moment it starts.
enum class HouseVideoMode {
    Normal,      // a video is ready after a delay; it plays for a few seconds and can be closed early
    NeverReady,  // no video ever becomes available
    FailShow,    // videos become available, but every show fails
    Instant,     // a video is always ready, and a shown one ends with its reward at once
};

std::string_view HouseVideoModeName(HouseVideoMode mode);
std::optional<HouseVideoMode> HouseVideoModeFromName(std::string_view name);

// The house provider's settings (from the game's settings content). Times are real seconds.
struct HouseVideoSettings {
    HouseVideoMode mode = HouseVideoMode::Normal;
    float firstVideoDelay = 3.0f;  // from the start to the first available video
    float nextVideoDelay = 5.0f;   // from a video's close to the next available one
    float videoSeconds = 5.0f;     // a video's length; watched to its end it pays the reward
    float closeDelay = 1.5f;       // a finished video closes by itself after this long
};

}  // namespace engine::ads
