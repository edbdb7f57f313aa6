#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/data/HeroSkinLook.h"

namespace duskveil {

class HeroSkinsSettings;

namespace sprite_paint {
class Canvas;
}

// The skins painted for the screens: the hero seen from the front in a skin's clothes and pieces,
// from the same description the 3D hero is dressed from, so the shop's icon and the skin screen's
// picture show what the hero will wear.
namespace skin_portraits {

inline constexpr glm::ivec2 kSmallSize{128, 128};
inline constexpr glm::ivec2 kBigSize{192, 192};

// Paints the look onto the whole canvas, transparent around the figure.
void Paint(sprite_paint::Canvas& canvas, const HeroSkinLook& look);

struct Portrait {
    std::string name;
    glm::ivec2 size;
    HeroSkinLook look;
};

// Both pictures of every skin of the catalogue (HeroSpriteId and HeroBigSpriteId).
std::vector<Portrait> All(const HeroSkinsSettings& skins);

}  // namespace skin_portraits
}  // namespace duskveil
