#include "game/flow/level_format/PropertyReader.h"

#include <algorithm>
#include <charconv>

namespace duskveil {
namespace {

// A float property may also be typed int in the editor; widening it loses nothing.
bool TypeMatches(const TiledProperty& property, PropertyKind kind) {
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

bool PropertyReader::IsPresent(std::string_view name) const {
    return std::any_of(_object.properties.begin(), _object.properties.end(),
                       [name](const TiledProperty& p) { return p.name == name; });
}

nlohmann::json PropertyReader::Value(std::string_view name, PropertyKind kind) {
    const PropertySchema* declared = Declared(name, kind);
    if (declared == nullptr) {
        return PropertySchema{name, kind, ""}.DefaultJson();
    }
    for (const TiledProperty& property : _object.properties) {
        if (property.name != name) {
            continue;
        }
        if (!TypeMatches(property, kind)) {
            _errors.OnObject(_object, name,
                             "must be a " + std::string(PropertyKindName(kind)) + " property, is " +
                                 property.type + " (" + property.value.dump() + ")");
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
    return Value(name, PropertyKind::Int).get<int>();
}

float PropertyReader::Float(std::string_view name) {
    return Value(name, PropertyKind::Float).get<float>();
}

std::optional<float> PropertyReader::RequiredFloat(std::string_view name) {
    const std::size_t before = _errors.Count();
    const float value = Float(name);
    if (!IsPresent(name)) {
        _errors.OnObject(_object, name, "required float property is missing");
        return std::nullopt;
    }
    return _errors.Count() == before ? std::optional<float>(value) : std::nullopt;
}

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
    const glm::vec4 fallback = ParseColour(fallbackText).value_or(glm::vec4(1.0f));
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

std::optional<ObjectId> PropertyReader::Object(std::string_view name) {
    const long long id = Value(name, PropertyKind::Object).get<long long>();
    if (id == 0) {
        return std::nullopt;
    }
    return static_cast<ObjectId>(id);
}

std::optional<ObjectId> PropertyReader::RequiredObject(std::string_view name) {
    const std::size_t before = _errors.Count();
    const std::optional<ObjectId> id = Object(name);
    if (!id && _errors.Count() == before) {
        _errors.OnObject(_object, name, "required object link is missing or empty");
    }
    return id;
}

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

std::optional<glm::vec4> PropertyReader::ParseColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    unsigned value = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    const float alpha = text.size() == 9 ? channel(24) : 1.0f;
    return glm::vec4(channel(16), channel(8), channel(0), alpha);
}

}  // namespace duskveil
