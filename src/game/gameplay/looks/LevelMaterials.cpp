/*
 * Builds the three materials from one palette; walls and obstacles go through the same helper,
 * while the floor also gets a painted texture.
 */
#include "game/gameplay/looks/LevelMaterials.h"

#include "engine/render/Material.h"
#include "game/gameplay/looks/FloorTile.h"

namespace duskveil {
namespace {

std::shared_ptr<engine::Material> Faces(const WorldPalette::Faces& faces) {
    auto material = std::make_shared<engine::Material>(faces.face);
    material->SetColor(engine::Material::kTopColor, faces.top);
    return material;
}

}  // namespace

LevelMaterials LevelMaterials::For(const WorldPalette& palette) {
    LevelMaterials out;
    out.floor = std::make_shared<engine::Material>(glm::vec4(1.0f));
    out.floor->SetTexture(PaintFloorTile(palette.floor));
    // Tiling is the inverse of the tile's size: a tileSize of 2 gives 0.5 repeats per unit, so one
    // tile spans two units. The size is a divisor and must not be zero.
    out.floor->SetWorldTiling(1.0f / palette.floor.tileSize);
    // The floor's top is its tile; its thin sides take the plain floor colour.
    out.floor->SetColor(engine::Material::kColor, palette.floor.colour);
    out.floor->SetColor(engine::Material::kTopColor, glm::vec4(1.0f));
    out.wall = Faces(palette.walls);
    out.obstacle = Faces(palette.obstacles);
    return out;
}

}  // namespace duskveil
