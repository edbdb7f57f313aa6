#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace duskveil {

namespace sprite_paint {
class Canvas;
}

// The pictures of the roulette's bonuses and of the unlockable ability, painted by code into the
// game's sprite atlas: the reels show them, the unlock screen fills the ability's picture over
// its grey twin. The weapons' own pictures ("weapon_…" and "weapon_…_gray") are the shop's.
namespace bonus_pictures {

// The stealth ability (abilities.json's spriteID) and its grey twin for the unlock screen.
inline constexpr std::string_view kStealth = "ability_stealth";
inline constexpr std::string_view kStealthGray = "ability_stealth_gray";
// A lightning bolt with speed lines: the speed bonus.
inline constexpr std::string_view kSpeed = "bonus_speed";
// A tick, white for the screens to tint: a reel taken.
inline constexpr std::string_view kCheck = "bonus_check";
// A rounded frame, white, 9-sliced: the glowing edge round a taken reel.
inline constexpr std::string_view kFrame = "bonus_frame";

struct Picture {
    std::string_view name;
    glm::ivec2 size;
    float border;  // 9-slice margin in pixels; 0 for pictures
    void (*paint)(sprite_paint::Canvas&);
};

std::vector<Picture> All();

}  // namespace bonus_pictures
}  // namespace duskveil
