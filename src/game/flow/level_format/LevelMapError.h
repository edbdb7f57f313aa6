#pragma once

#include <string>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// One problem found in a level map. Designers read these, so each one says where to look in
// Tiled: the file, the object (or the layer, or the map itself) and the field.
struct LevelMapError {
    std::string file;
    // 0 when the problem is not on an object.
    ObjectId objectId = 0;
    std::string objectName;
    // Set when the problem is on a layer rather than an object.
    std::string layerName;
    std::string field;
    std::string message;

    // "<file>: object <id> (<name>): field <field>: <message>", with "layer "<name>"" or "map"
    // in place of the object when there is none.
    std::string ToString() const;
};

}  // namespace duskveil
