/*
 * Holds the level format as constant tables and answers lookups in them. Each object type ties a
 * name to a layer, a shape, an editor colour and a list of properties, whose defaults are kept as
 * text and turned into JSON values on request. Lookups are linear and match names exactly,
 * including case. The pointers, spans and views they return refer to these tables, so they stay
 * valid for the whole run and nobody has to free them.
 */
#include "game/flow/level_format/LevelObjectTypes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace duskveil {
namespace {

using K = PropertyKind;

constexpr PropertySchema kHeightWall[] = {{"height", K::Float, "2.5"}};
constexpr PropertySchema kHeightObstacle[] = {{"height", K::Float, "1"}};
// Shared by hero_spawn and chest, so a property added here appears on both.
constexpr PropertySchema kFacing[] = {{"facing", K::Float, "0"}};
// A fourth value of true marks a property the map must set. For firstAction the "0" is therefore
// only a placeholder, an empty link.
constexpr PropertySchema kEnemy[] = {
    {"facing", K::Float, "0"},
    {"firstAction", K::Object, "0", true},
    {"armed", K::Bool, "false"},
    {"weapon", K::String, "Ak47"},
    {"build", K::String, "MEDIUM"},
    {"colour", K::String, "BLUE"},
    {"skin", K::String, "NORMAL"},
    {"health", K::Int, "1"},
    // Required of an unarmed enemy only; the loader checks that itself.
    {"timeoutAfterView", K::Float, "0"},
    {"timeoutAfterAttack", K::Float, "5"},
    {"attackCooldown", K::Float, "2"},
    {"timeSpectateDeadBody", K::Float, "4"},
    {"fearCooldown", K::Float, "15"},
    {"coneRadius", K::Float, "5"},
    {"coneAngle", K::Float, "70"},
    {"coneResolution", K::Float, "0.5"},
    {"coneColour", K::Color, "#59ffffff"},
    {"alertColour", K::Color, "#80ff3333"},
    {"secondCone", K::Bool, "false"},
    {"secondConeDrawn", K::Bool, "false"},
    {"secondConeRadius", K::Float, "2"},
    {"secondConeAngle", K::Float, "300"},
    {"secondConeResolution", K::Float, "0.25"},
    {"secondConeColour", K::Color, "#59ffffff"},
    {"label", K::String, ""},
};
// `next` is not required: left out, it is the empty link "0", so an action without a following one
// is valid.
constexpr PropertySchema kMove[] = {{"next", K::Object, "0"}};
constexpr PropertySchema kStand[] = {
    {"duration", K::Float, "0", true},
    // Optional: only a facing the map sets turns the enemy.
    {"facing", K::Float, "0"},
    {"next", K::Object, "0"},
};
constexpr PropertySchema kDoQuest[] = {
    {"duration", K::Float, "0", true},
    {"faceTarget", K::Object, "0"},
    {"next", K::Object, "0"},
};
constexpr PropertySchema kLaser[] = {
    {"delay", K::Float, "2"},
    {"prewarm", K::Float, "2.8"},
    {"working", K::Float, "2"},
};
constexpr PropertySchema kSpikes[] = {{"delay", K::Float, "2"}};
constexpr PropertySchema kKey[] = {{"carrier", K::Object, "0"}};
constexpr PropertySchema kCage[] = {
    {"facing", K::Float, "0"},
    {"hostage", K::Object, "0", true},
};

using S = ObjectShapes;

// The property spans point at the arrays above, which therefore have to be declared first and live
// as long as this table. An empty {} means the type accepts no properties at all. Several types
// may share a layer, as wall and obstacle do, and each layer name must be spelled as in kLayers.
constexpr std::array kTypes = {
    ObjectTypeSchema{"floor", "floor", S::Rectangle, "#ff8a8478", {}},
    ObjectTypeSchema{"wall", "walls", S::Rectangle, "#ff5c5a66", kHeightWall},
    ObjectTypeSchema{"obstacle", "walls", S::Rectangle, "#ff8c6b47", kHeightObstacle},
    ObjectTypeSchema{"hero_spawn", "markers", S::Point, "#ffffc226", kFacing},
    ObjectTypeSchema{"enemy", "enemies", S::Point, "#ffe04040", kEnemy},
    ObjectTypeSchema{"MOVE", "actions", S::Point, "#ff40a0e0", kMove},
    ObjectTypeSchema{"STAND", "actions", S::Point, "#ff4060e0", kStand},
    ObjectTypeSchema{"DO_QUEST", "actions", S::Point, "#ff8040e0", kDoQuest},
    ObjectTypeSchema{"laser", "lasers", S::Rectangle, "#ffff2050", kLaser},
    ObjectTypeSchema{"spikes", "spikes", S::Rectangle, "#ffb0b0c0", kSpikes},
    ObjectTypeSchema{"kill_volume", "kill_volumes", S::Rectangle, "#ff202020", {}},
    ObjectTypeSchema{"key", "keys", S::Point, "#ffffd700", kKey},
    ObjectTypeSchema{"chest", "chests", S::Point, "#ffc08030", kFacing},
    ObjectTypeSchema{"cage", "cages", S::Point, "#ff909090", kCage},
    ObjectTypeSchema{"hostage", "cages", S::Point, "#ff60e060", {}},
};

// The size is written out: a twelfth name does not compile until it is raised, while removing a
// name without lowering it would leave an empty one at the end.
constexpr std::array<std::string_view, 11> kLayers = {
    "floor",  "walls",        "markers", "enemies", "actions", "lasers",
    "spikes", "kill_volumes", "keys",    "chests",  "cages",
};

// The camera follows the hero (its distance and tilt are the game's, the same in every level,
// since steering and the framing of guards depend on them); a start view of its own was never
// shown, so the marker went.
constexpr std::pair<std::string_view, std::string_view> kRetiredTypes[] = {
    {"camera_start",
     "camera_start is no longer part of the format: the camera follows the hero and looks the way "
     "the hero_spawn faces; delete this object"},
};

// Indexed by the value of PropertyKind, so the order must follow the enum: Float is 2 and gives
// "float". Both name functions below depend on this.
constexpr std::array<std::string_view, 6> kKindNames = {"bool", "int", "float", "string", "color", "object"};

// The whole text must be a number: "2.5" gives 2.5, while "2.5x" and an empty text give nullopt.
// from_chars ignores the locale, so the decimal sign is a point on every machine.
std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view PropertyKindName(PropertyKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<PropertyKind> PropertyKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
            return static_cast<PropertyKind>(i);
        }
    }
    return std::nullopt;
}

// The JSON type follows the kind, so that a caller can get<> the matching C++ type without an
// exception. A numeric default that does not parse, such as an empty one, becomes 0, and a Bool is
// true only for exactly "true".
nlohmann::json PropertySchema::DefaultJson() const {
    switch (kind) {
        case PropertyKind::Bool:
            return defaultValue == "true";
        case PropertyKind::Int:
        case PropertyKind::Object:
            // Links and ints go through double and are then cut to a whole number, so they become
            // JSON integers: "0" gives 0, not 0.0.
            return static_cast<long long>(Number(defaultValue).value_or(0.0));
        case PropertyKind::Float:
            return Number(defaultValue).value_or(0.0);
        case PropertyKind::String:
        case PropertyKind::Color:
            return std::string(defaultValue);
    }
    // Reached only by a value that is none of the enumerators; it gives a JSON null.
    return nullptr;
}

const PropertySchema* ObjectTypeSchema::Find(std::string_view property) const {
    const auto it = std::find_if(properties.begin(), properties.end(),
                                 [property](const PropertySchema& p) { return p.name == property; });
    return it == properties.end() ? nullptr : &*it;
}

std::span<const ObjectTypeSchema> LevelObjectTypes::All() {
    return kTypes;
}

const ObjectTypeSchema* LevelObjectTypes::Find(std::string_view type) {
    const auto it = std::find_if(kTypes.begin(), kTypes.end(),
                                 [type](const ObjectTypeSchema& t) { return t.name == type; });
    return it == kTypes.end() ? nullptr : &*it;
}

std::span<const std::string_view> LevelObjectTypes::Layers() {
    return kLayers;
}

// These names are kept apart from kTypes, so Find does not know them and a retired type cannot be
// read as a valid one.
std::optional<std::string_view> LevelObjectTypes::Retired(std::string_view type) {
    for (const auto& [name, note] : kRetiredTypes) {
        if (name == type) {
            return note;
        }
    }
    return std::nullopt;
}

}  // namespace duskveil
