/*
 * Gives each Tiled shape its lower-case name as a string literal, which the caller may keep but
 * must not free.
 */
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {

const char* TiledShapeName(TiledShape shape) {
    switch (shape) {
        case TiledShape::Rectangle:
            return "rectangle";
        case TiledShape::Point:
            return "point";
        case TiledShape::Ellipse:
            return "ellipse";
        case TiledShape::Polygon:
            return "polygon";
        case TiledShape::Polyline:
            return "polyline";
        case TiledShape::Text:
            return "text";
        case TiledShape::Tile:
            return "tile";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

}  // namespace duskveil
