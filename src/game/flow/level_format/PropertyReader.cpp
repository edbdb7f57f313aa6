/*
 * Reads the custom properties of one map object as typed values, checked against the schema of its
 * type. The getters all go through Value, which records the name as read, checks the type and
 * falls back to the schema's default. A bad value adds an error and still yields something usable,
 * so reading goes on and further mistakes are found too. Finish reports the properties nobody
 * asked for, so it has to come after the last getter.
 */
#include "game/flow/level_format/PropertyReader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace duskveil {
namespace {

// A float property may also be typed int in the editor; widening it loses nothing.
bool TypeMatches(const TiledProperty& property, PropertyKind kind) {
    // A coneRadius typed int with the value 5 is accepted for a float. The other kinds need the
    // exact type name as well as a JSON value that fits it, because the two are stored separately.
    if (kind == PropertyKind::Float) {
        return (property.type == "float" || property.type == "int") && property.value.is_number();
    }
    if (property.type != PropertyKindName(kind)) {
        return false;
    }
    switch (kind) {
        case PropertyKind::Bool:
            return property.value.is_boolean();
        case PropertyKind::Int:
        case PropertyKind::Object:
            return property.value.is_number_integer();
        default:
            return property.value.is_string();  // string, color
    }
}

// The value as the error shows it: cut short, so that a long or deeply nested value does not bury
// the message (the parser has already refused values nested too deep to print).
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t kShown = 60;
    // The replace handler puts a substitute character in place of invalid UTF-8, where dump would
    // otherwise throw.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kShown) {
        text.resize(kShown);
        text += "...";
    }
    return text;
}

std::string JoinNames(std::span<const std::string_view> names) {
    std::string text;
    for (std::string_view name : names) {
        text += text.empty() ? "" : ", ";
        text += name;
    }
    return text;
}

}  // namespace

const PropertySchema* PropertyReader::Declared(std::string_view name, PropertyKind kind) {
    // Recorded before any check, so that a property with a problem is not reported again by Finish
    // as unknown.
    _read.insert(std::string(name));
    const PropertySchema* declared = _type.Find(name);
    if (declared == nullptr || declared->kind != kind) {
        _errors.OnObject(_object, name,
                         "the loader reads a " + std::string(PropertyKindName(kind)) +
                             " property that the object type \"" + std::string(_type.name) +
                             "\" does not declare (a fault of the game, not of the map)");
        return nullptr;
    }
    return declared;
}

// Looks at the name only: a property with a wrong type or value is still present.
bool PropertyReader::IsPresent(std::string_view name) const {
    return std::any_of(_object.properties.begin(), _object.properties.end(),
                       [name](const TiledProperty& p) { return p.name == name; });
}

nlohmann::json PropertyReader::DefaultOf(std::string_view name, PropertyKind kind) const {
    const PropertySchema* declared = _type.Find(name);
    // When the schema has no such property of this kind, an empty default gives false, 0 or an
    // empty text. The value thus always has the JSON type that the getters' get<> expects, which
    // would throw on another one.
    return declared != nullptr && declared->kind == kind ? declared->DefaultJson()
                                                         : PropertySchema{name, kind, ""}.DefaultJson();
}

nlohmann::json PropertyReader::Value(std::string_view name, PropertyKind kind) {
    const PropertySchema* declared = Declared(name, kind);
    if (declared == nullptr) {
        return DefaultOf(name, kind);
    }
    for (const TiledProperty& property : _object.properties) {
        if (property.name != name) {
            continue;
        }
        if (!TypeMatches(property, kind)) {
            _errors.OnObject(_object, name,
                             "must be a " + std::string(PropertyKindName(kind)) + " property, is " +
                                 property.type + " (" + Shown(property.value) + ")");
            // Leaves the loop for the default below. Only the first property of that name is
            // looked at.
            break;
        }
        return property.value;
    }
    return declared->DefaultJson();
}

bool PropertyReader::Bool(std::string_view name) {
    return Value(name, PropertyKind::Bool).get<bool>();
}

int PropertyReader::Int(std::string_view name) {
    const nlohmann::json value = Value(name, PropertyKind::Int);
    // Large positive numbers are stored unsigned and must be compared as such. Read as long long,
    // 18446744073709551615 would turn into -1 and pass the range test.
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= INT_MAX
                          : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
    if (!fits) {
        _errors.OnObject(_object, name,
                         "must lie within " + std::to_string(INT_MIN) + " and " + std::to_string(INT_MAX) +
                             ", is " + Shown(value));
        return DefaultOf(name, PropertyKind::Int).get<int>();
    }
    return static_cast<int>(value.get<long long>());
}

float PropertyReader::Float(std::string_view name) {
    const nlohmann::json value = Value(name, PropertyKind::Float);
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, for which every such comparison is false, is refused as
    // well. The message spells the limits out by hand and must change together with
    // kMaxFloatProperty.
    if (!(std::abs(number) <= kMaxFloatProperty)) {
        _errors.OnObject(_object, name, "must lie within -1000000 and 1000000, is " + Shown(value));
        return DefaultOf(name, PropertyKind::Float).get<float>();
    }
    return static_cast<float>(number);
}

std::optional<float> PropertyReader::RequiredFloat(std::string_view name) {
    // Float returns a default on failure, so the value alone does not show whether it was good. A
    // higher error count does, and it also means the problem has been reported already.
    const std::size_t before = _errors.Count();
    const float value = Float(name);
    if (!IsPresent(name)) {
        _errors.OnObject(_object, name, "required float property is missing");
        return std::nullopt;
    }
    return _errors.Count() == before ? std::optional<float>(value) : std::nullopt;
}

// Works like RequiredFloat but is silent about a missing property. The caller can tell a facing of
// 0 set in the map from one that was left out.
std::optional<float> PropertyReader::OptionalFloat(std::string_view name) {
    const std::size_t before = _errors.Count();
    const float value = Float(name);
    if (!IsPresent(name) || _errors.Count() != before) {
        return std::nullopt;
    }
    return value;
}

std::string PropertyReader::String(std::string_view name) {
    return Value(name, PropertyKind::String).get<std::string>();
}

glm::vec4 PropertyReader::Colour(std::string_view name) {
    const std::string text = Value(name, PropertyKind::Color).get<std::string>();
    const std::string fallbackText =
        _type.Find(name) != nullptr ? std::string(_type.Find(name)->defaultValue) : std::string("#ffffffff");
    // White is the last resort, used when the default is not a readable colour either.
    const glm::vec4 fallback = ParseColour(fallbackText).value_or(glm::vec4(1.0f));
    // An empty colour counts as not set and takes the default without an error.
    if (text.empty()) {
        return fallback;
    }
    const auto colour = ParseColour(text);
    if (!colour) {
        _errors.OnObject(_object, name, "\"" + text + "\" is not a colour (#AARRGGBB)");
        return fallback;
    }
    return *colour;
}

// Returns nullopt both for an empty link (0), without an error, and for an id out of range, with
// one. Whether the object exists is not known here; LevelMapValidator checks that once the whole
// map is read.
std::optional<ObjectId> PropertyReader::Object(std::string_view name) {
    const long long id = Value(name, PropertyKind::Object).get<long long>();
    if (id == 0) {
        return std::nullopt;
    }
    if (id < 0 || id > kMaxObjectId) {
        _errors.OnObject(_object, name, "links to " + std::to_string(id) + ", which is no object id");
        return std::nullopt;
    }
    return static_cast<ObjectId>(id);
}

std::optional<ObjectId> PropertyReader::RequiredObject(std::string_view name) {
    const std::size_t before = _errors.Count();
    const std::optional<ObjectId> id = Object(name);
    // Object has already reported an id out of range, so only a link that was silently empty gets
    // the message here.
    if (!id && _errors.Count() == before) {
        _errors.OnObject(_object, name, "required object link is missing or empty");
    }
    return id;
}

// The default goes through the same list, so it has to be one of the allowed names too. An empty
// result means the error has been added.
std::string PropertyReader::EnumText(std::string_view name, std::span<const std::string_view> names) {
    const std::string text = String(name);
    for (std::string_view allowed : names) {
        if (allowed == text) {
            return text;
        }
    }
    _errors.OnObject(_object, name, "\"" + text + "\" is not one of " + JoinNames(names));
    return {};
}

void PropertyReader::Finish() {
    for (const TiledProperty& property : _object.properties) {
        if (_read.find(property.name) == _read.end()) {
            _errors.OnObject(_object, property.name,
                             "unknown property for an object of type \"" + _object.type + "\"");
        }
    }
}

// Takes #RRGGBB, which is opaque, or #AARRGGBB, and returns red, green, blue, alpha, each from 0
// to 1. "#59ffffff" gives white with alpha 89 / 255, about 0.35.
std::optional<glm::vec4> PropertyReader::ParseColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 16);
    // Parsing must reach the last character, or "#12345g" would pass as the shorter number 12345.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    // Alpha sits in the top byte, so red, green and blue have the same shifts in both lengths.
    const float alpha = text.size() == 9 ? channel(24) : 1.0f;
    return glm::vec4(channel(16), channel(8), channel(0), alpha);
}

}  // namespace duskveil
