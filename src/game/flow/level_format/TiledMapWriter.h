#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// Writes a level map as Tiled itself saves one (its JSON map format, orthogonal, 32-pixel
// cells, one object layer per layer of the format in the format's order), from positions in map
// units: x to the right, y down the map. Each property is written with the type the format's
// table gives it, so what this writes the loader reads as it stands.
class TiledMapWriter {
  public:
    // One custom property; the value as JSON (a number, a bool, a string, an object id).
    using Property = std::pair<std::string_view, nlohmann::json>;

    TiledMapWriter(int widthUnits, int heightUnits);

    // A point object on its type's layer; returns its id (for links).
    ObjectId AddPoint(std::string_view type, std::string name, float x, float y,
                      std::vector<Property> properties = {});
    // A rectangle from its top-left corner.
    ObjectId AddRectangle(std::string_view type, std::string name, float x, float y, float width,
                          float height, std::vector<Property> properties = {});
    // Sets (or adds) a property of an object written before: links to objects made later.
    void SetProperty(ObjectId id, std::string_view name, nlohmann::json value);

    // How many objects of that type the map holds.
    int CountOf(std::string_view type) const;

    nlohmann::json ToJson() const;
    // Tiled's own layout: an indented document, what a designer would find on disk.
    std::string ToText() const;

  private:
    ObjectId Add(std::string_view type, std::string name, float x, float y, float width, float height,
                 bool point, std::vector<Property> properties);
    nlohmann::json* Find(ObjectId id);

    int _width;
    int _height;
    ObjectId _nextId = 1;
    // Objects by layer, in the format's layer order.
    std::vector<std::pair<std::string, std::vector<nlohmann::json>>> _layers;
};

}  // namespace duskveil
