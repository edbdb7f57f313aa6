#pragma once

#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "game/data/SkinAccessory.h"

namespace duskveil {

// How a skin dresses the hero: clothes over the figure and the pieces worn on top. The figure's
// head and hands always keep the hero's own yellow, so a skin never makes the hero look like a
// guard. Built in 3D on the living hero, its dead body and the shop's preview, and painted for
// the shop's icon and the big picture of the skin screen, all from this one description.
struct HeroSkinLook {
    enum class Sleeves { None, Short, Long };

    struct Piece {
        SkinAccessory kind = SkinAccessory::Cap;
        glm::vec4 colour{1.0f};
    };

    // A shirt over the torso; none leaves the figure's own torso and chest stripe.
    std::optional<glm::vec4> shirt;
    Sleeves sleeves = Sleeves::None;
    // The legs' colour; shorts cover only their upper half and leave the rest in the figure's
    // colour.
    glm::vec4 pants{0.16f, 0.16f, 0.2f, 1.0f};
    bool shorts = false;
    std::vector<Piece> pieces;
};

}  // namespace duskveil
