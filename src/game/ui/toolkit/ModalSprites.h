#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace duskveil {

namespace sprite_paint {
class Canvas;
}

// The icons of the settings and rate-us screens, painted by code into the game's sprite atlas:
// the close cross, the sound and vibration switches' on and off pictures, and the rate-us stars
// lit and unlit. Drawn white where a screen tints them, in their own colours where the colour is
// the meaning (the stars).
namespace modal_sprites {

inline constexpr std::string_view kClose = "close";
inline constexpr std::string_view kSoundOn = "sound_on";
inline constexpr std::string_view kSoundOff = "sound_off";
inline constexpr std::string_view kVibrationOn = "vibration_on";
inline constexpr std::string_view kVibrationOff = "vibration_off";
inline constexpr std::string_view kStarActive = "btn_star_active";
inline constexpr std::string_view kStarInactive = "btn_star_inactive";

struct Icon {
    std::string_view name;
    glm::ivec2 size;
    void (*paint)(sprite_paint::Canvas&);
};

std::vector<Icon> All();

}  // namespace modal_sprites
}  // namespace duskveil
