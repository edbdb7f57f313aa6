#pragma once

#include <string>
#include <vector>

#include "game/flow/level_format/ObjectId.h"
#include "game/flow/level_format/TiledProperty.h"

namespace duskveil {

// The shapes Tiled can give an object; levels use rectangles and points.
enum class TiledShape { Rectangle, Point, Ellipse, Polygon, Polyline, Text, Tile };

const char* TiledShapeName(TiledShape shape);

// One object of an object layer as Tiled wrote it (pixels, y down, rotation clockwise about the
// top-left corner), before it is turned into a level record.
struct TiledObject {
    ObjectId id = 0;
    std::string name;
    // Tiled's "type" (called "class" by Tiled 1.9).
    std::string type;
    std::string layer;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;
    TiledShape shape = TiledShape::Rectangle;
    std::vector<TiledProperty> properties;
};

}  // namespace duskveil
