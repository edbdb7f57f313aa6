/*
 * Builds the one-line text of a problem, placing it on the object, else the layer, else the map as
 * a whole.
 */
#include "game/flow/level_format/LevelMapError.h"

namespace duskveil {

std::string LevelMapError::ToString() const {
    std::string where;
    if (objectId != 0) {
        where = "object " + std::to_string(objectId) + " (" + objectName + ")";
    } else if (!layerName.empty()) {
        where = "layer \"" + layerName + "\"";
    } else {
        where = "map";
    }
    return file + ": " + where + ": field " + field + ": " + message;
}

}  // namespace duskveil
