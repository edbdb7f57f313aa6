#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace duskveil {

// One custom property of a Tiled object, as written in the map: Tiled's type name ("bool",
// "int", "float", "string", "color", "object", "file") and the raw value.
struct TiledProperty {
    std::string name;
    std::string type;
    nlohmann::json value;
};

}  // namespace duskveil
