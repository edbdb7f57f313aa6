#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace duskveil {

// The Tiled property types a level uses, by the names Tiled writes ("float", "object", ...).
enum class PropertyKind { Bool, Int, Float, String, Color, Object };

std::string_view PropertyKindName(PropertyKind kind);
std::optional<PropertyKind> PropertyKindFromName(std::string_view name);

// One custom property an object type may carry.
struct PropertySchema {
    std::string_view name;
    PropertyKind kind = PropertyKind::Float;
    // The value an object has when the map leaves the property out, written as the object-types
    // file writes defaults ("2.5", "false", "#59ffffff", "Ak47", "0" for an empty link).
    std::string_view defaultValue;
    // The map must set it: the default is only what the editor shows until it is set.
    bool required = false;

    // The default as the JSON value a map would hold.
    nlohmann::json DefaultJson() const;
};

// Which shapes an object of a type may have.
enum class ObjectShapes { Point, Rectangle };

// One object type of the level format: its layer, its shape and every property it accepts.
// This table is the format: the loader reads exactly these properties with these defaults, and
// the object-types file shipped for Tiled (content/levels/objecttypes.xml) lists the same.
struct ObjectTypeSchema {
    std::string_view name;
    std::string_view layer;
    ObjectShapes shape = ObjectShapes::Point;
    // The colour Tiled draws objects of this type in ("#ffRRGGBB").
    std::string_view editorColor;
    std::span<const PropertySchema> properties;

    const PropertySchema* Find(std::string_view property) const;
};

struct LevelObjectTypes {
    static std::span<const ObjectTypeSchema> All();
    // nullptr for a type the format does not have.
    static const ObjectTypeSchema* Find(std::string_view type);
    // The layers in the order of the format's table.
    static std::span<const std::string_view> Layers();
    // For a type the format once had, what became of it (to tell a designer whose map still
    // holds one); nullopt for any other name.
    static std::optional<std::string_view> Retired(std::string_view type);
};

}  // namespace duskveil
