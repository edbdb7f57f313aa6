/*
 * Builds a level map in memory as JSON objects grouped by layer, then assembles them into one
 * Tiled document. AddPoint and AddRectangle both go through Add, which looks the type up in
 * LevelObjectTypes to learn the object's layer and the type name of each property. Ids count up
 * from 1 and are shared by all layers, so SetProperty can later reach an object by its id alone.
 * ToJson and ToText only read this state and can be called at any stage.
 */
#include "game/flow/level_format/TiledMapWriter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/flow/level_format/LevelObjectTypes.h"
#include "game/flow/level_format/LevelUnits.h"

namespace duskveil {
namespace {

using nlohmann::json;

// Map units to Tiled's pixels, kept to a 32nd of a cell so that files stay tidy.
float Pixels(float units) {
    // Rounds to a hundredth of a pixel: at 32 pixels per unit, a third of a unit is 10.6667 pixels
    // and is written as 10.67.
    return std::round(units * LevelUnits::kPixelsPerUnit * 100.0f) / 100.0f;
}

// A name the type does not declare is logged as an error but still written, as a string property,
// so the map stays complete and the mistake shows up in the log.
json PropertyJson(const ObjectTypeSchema& type, std::string_view name, json value) {
    const PropertySchema* schema = type.Find(name);
    json property;
    property["name"] = std::string(name);
    property["type"] = std::string(PropertyKindName(schema != nullptr ? schema->kind : PropertyKind::String));
    if (schema == nullptr) {
        engine::log::Error("[TiledMapWriter] \"" + std::string(type.name) + "\" has no property \"" +
                           std::string(name) + "\"");
    }
    property["value"] = std::move(value);
    return property;
}

}  // namespace

// Every layer gets its entry here, so one that receives no objects still appears in the document,
// with an empty list.
TiledMapWriter::TiledMapWriter(int widthUnits, int heightUnits) : _width(widthUnits), _height(heightUnits) {
    for (std::string_view layer : LevelObjectTypes::Layers()) {
        _layers.emplace_back(std::string(layer), std::vector<json>{});
    }
}

ObjectId TiledMapWriter::AddPoint(std::string_view type, std::string name, float x, float y,
                                  std::vector<Property> properties) {
    return Add(type, std::move(name), x, y, 0.0f, 0.0f, true, std::move(properties));
}

ObjectId TiledMapWriter::AddRectangle(std::string_view type, std::string name, float x, float y, float width,
                                      float height, std::vector<Property> properties) {
    return Add(type, std::move(name), x, y, width, height, false, std::move(properties));
}

ObjectId TiledMapWriter::Add(std::string_view typeName, std::string name, float x, float y, float width,
                             float height, bool point, std::vector<Property> properties) {
    const ObjectTypeSchema* type = LevelObjectTypes::Find(typeName);
    // An unknown type uses up no id and returns 0, which is never the id of a written object
    // because _nextId starts at 1.
    if (type == nullptr) {
        engine::log::Error("[TiledMapWriter] no object type \"" + std::string(typeName) + "\"");
        return 0;
    }
    json object;
    object["height"] = Pixels(height);
    object["id"] = _nextId;
    object["name"] = std::move(name);
    // The key is present only on points; an object without it or another shape key is a rectangle
    // to Tiled.
    if (point) {
        object["point"] = true;
    }
    if (!properties.empty()) {
        json list = json::array();
        for (auto& [property, value] : properties) {
            list.push_back(PropertyJson(*type, property, std::move(value)));
        }
        object["properties"] = std::move(list);
    }
    object["rotation"] = 0;
    object["type"] = std::string(type->name);
    object["visible"] = true;
    object["width"] = Pixels(width);
    object["x"] = Pixels(x);
    object["y"] = Pixels(y);
    for (auto& [layer, objects] : _layers) {
        if (layer == type->layer) {
            objects.push_back(std::move(object));
        }
    }
    // The id goes up only now, so the value returned is the one stored in the object above.
    return _nextId++;
}

// The pointer leads into a layer's vector, so it holds only until the next Add, which may move
// that layer's objects.
json* TiledMapWriter::Find(ObjectId id) {
    for (auto& [layer, objects] : _layers) {
        for (json& object : objects) {
            if (object["id"] == id) {
                return &object;
            }
        }
    }
    return nullptr;
}

void TiledMapWriter::SetProperty(ObjectId id, std::string_view name, json value) {
    json* object = Find(id);
    if (object == nullptr) {
        return;
    }
    const ObjectTypeSchema* type = LevelObjectTypes::Find((*object)["type"].get<std::string>());
    // Indexing a missing key inserts null, which is what an object written without properties has
    // here; the check below turns it into an empty array.
    json& list = (*object)["properties"];
    if (!list.is_array()) {
        list = json::array();
    }
    for (json& property : list) {
        if (property["name"] == name) {
            // Only the value changes; the type name written with the property stays.
            property["value"] = std::move(value);
            return;
        }
    }
    // The type is found again here because Add stores an object only after finding its type.
    list.push_back(PropertyJson(*type, name, std::move(value)));
}

int TiledMapWriter::CountOf(std::string_view type) const {
    int count = 0;
    for (const auto& [layer, objects] : _layers) {
        for (const json& object : objects) {
            count += object["type"] == type ? 1 : 0;
        }
    }
    return count;
}

json TiledMapWriter::ToJson() const {
    json map;
    map["compressionlevel"] = -1;
    map["height"] = _height;
    map["infinite"] = false;
    json layers = json::array();
    int layerId = 1;
    for (const auto& [name, objects] : _layers) {
        json layer;
        layer["draworder"] = "topdown";
        layer["id"] = layerId++;
        layer["name"] = name;
        layer["objects"] = objects;
        layer["opacity"] = 1;
        layer["type"] = "objectgroup";
        layer["visible"] = true;
        layer["x"] = 0;
        layer["y"] = 0;
        layers.push_back(std::move(layer));
    }
    map["layers"] = std::move(layers);
    // The loop leaves layerId one past the last id used: three layers take 1 to 3 and this becomes
    // 4.
    map["nextlayerid"] = layerId;
    map["nextobjectid"] = _nextId;
    map["orientation"] = "orthogonal";
    map["renderorder"] = "right-down";
    map["tiledversion"] = "1.8.2";
    map["tileheight"] = static_cast<int>(LevelUnits::kPixelsPerUnit);
    map["tilesets"] = json::array();
    map["tilewidth"] = static_cast<int>(LevelUnits::kPixelsPerUnit);
    map["type"] = "map";
    map["version"] = "1.8";
    map["width"] = _width;
    return map;
}

std::string TiledMapWriter::ToText() const {
    return ToJson().dump(1) + "\n";
}

}  // namespace duskveil
