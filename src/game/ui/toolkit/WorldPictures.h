#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace duskveil {

namespace sprite_paint {
class Canvas;
}

// The pictures of the worlds, painted by code into the game's sprite atlas: a small badge the
// level-start screen shows for the current and the next world, and a big picture for the skin
// screen at a world's end. The level list names them (spriteName, bigSpriteName); the level
// check refuses a name that is not here.
namespace world_pictures {

inline constexpr std::string_view kWarehouse = "BiomWarehouse";
inline constexpr std::string_view kWarehouseBig = "BiomWarehouseBig";
inline constexpr std::string_view kOffices = "BiomOffices";
inline constexpr std::string_view kOfficesBig = "BiomOfficesBig";
inline constexpr std::string_view kCasino = "BiomCasino";
inline constexpr std::string_view kCasinoBig = "BiomCasinoBig";

inline constexpr glm::ivec2 kSmallSize{128, 128};
inline constexpr glm::ivec2 kBigSize{384, 256};

struct Picture {
    std::string_view name;
    glm::ivec2 size;
    void (*paint)(sprite_paint::Canvas&);
};

// Big pictures first, then the small ones.
std::vector<Picture> All();

}  // namespace world_pictures
}  // namespace duskveil
