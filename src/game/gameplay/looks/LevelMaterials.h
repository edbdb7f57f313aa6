#pragma once

#include <memory>

#include "game/flow/WorldPalette.h"

namespace engine {
class Material;
}

namespace duskveil {

// The shared materials a level's floor, walls and obstacles are drawn with, in its world's
// palette: the floor wears its patterned tile laid in world units, walls and obstacles their
// face colour with a top colour of their own.
struct LevelMaterials {
    std::shared_ptr<engine::Material> floor;
    std::shared_ptr<engine::Material> wall;
    std::shared_ptr<engine::Material> obstacle;

    static LevelMaterials For(const WorldPalette& palette);
};

}  // namespace duskveil
