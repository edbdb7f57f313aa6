#include "game/flow/level_format/PropertyReader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace duskveil {
namespace {

// A float property may also be typed int in the editor; widening it loses nothing.
bool TypeMatches(const TiledProperty& property, std::string_view type) {
    if (type == "float") {
        return (property.type == "float" || property.type == "int") && property.value.is_number();
    }
    if (property.type != type) {
        return false;
    }
    if (type == "bool") {
        return property.value.is_boolean();
    }
    if (type == "int" || type == "object") {
        return property.value.is_number_integer();
    }
    return property.value.is_string();  // string, color
}

// The value as the error shows it: cut short, so that a long or deeply nested value does not bury
// the message (the parser has already refused values nested too deep to print).
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t kShown = 60;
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

const TiledProperty* PropertyReader::Take(std::string_view name, std::string_view type) {
    _read.insert(std::string(name));
    for (const TiledProperty& property : _object.properties) {
        if (property.name != name) {
            continue;
        }
        if (!TypeMatches(property, type)) {
            _errors.OnObject(_object, name,
                             "must be a " + std::string(type) + " property, is " + property.type + " (" +
                                 Shown(property.value) + ")");
            return nullptr;
        }
        return &property;
    }
    return nullptr;
}

bool PropertyReader::Bool(std::string_view name, bool fallback) {
    const TiledProperty* property = Take(name, "bool");
    return property ? property->value.get<bool>() : fallback;
}

int PropertyReader::Int(std::string_view name, int fallback) {
    const TiledProperty* property = Take(name, "int");
    if (property == nullptr) {
        return fallback;
    }
    const nlohmann::json& value = property->value;
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= INT_MAX
                          : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
    if (!fits) {
        _errors.OnObject(_object, name,
                         "must lie within " + std::to_string(INT_MIN) + " and " + std::to_string(INT_MAX) +
                             ", is " + Shown(value));
        return fallback;
    }
    return static_cast<int>(value.get<long long>());
}

std::optional<float> PropertyReader::FloatValue(std::string_view name, const TiledProperty& property) {
    const double value = property.value.get<double>();
    if (!(std::abs(value) <= kMaxFloatProperty)) {
        _errors.OnObject(_object, name, "must lie within -1000000 and 1000000, is " + Shown(property.value));
        return std::nullopt;
    }
    return static_cast<float>(value);
}

float PropertyReader::Float(std::string_view name, float fallback) {
    const TiledProperty* property = Take(name, "float");
    return property ? FloatValue(name, *property).value_or(fallback) : fallback;
}

std::optional<float> PropertyReader::RequiredFloat(std::string_view name) {
    const bool present = std::any_of(_object.properties.begin(), _object.properties.end(),
                                     [name](const TiledProperty& p) { return p.name == name; });
    const TiledProperty* property = Take(name, "float");
    if (!present) {
        _errors.OnObject(_object, name, "required float property is missing");
    }
    return property ? FloatValue(name, *property) : std::nullopt;
}

glm::vec4 PropertyReader::Colour(std::string_view name, glm::vec4 fallback) {
    const TiledProperty* property = Take(name, "color");
    if (property == nullptr || property->value.get<std::string>().empty()) {
        return fallback;
    }
    const auto colour = ParseColour(property->value.get<std::string>());
    if (!colour) {
        _errors.OnObject(_object, name,
                         "\"" + property->value.get<std::string>() + "\" is not a colour (#AARRGGBB)");
        return fallback;
    }
    return *colour;
}

std::optional<ObjectId> PropertyReader::Object(std::string_view name) {
    const TiledProperty* property = Take(name, "object");
    if (property == nullptr || property->value.get<long long>() == 0) {
        return std::nullopt;
    }
    const long long id = property->value.get<long long>();
    if (id < 0 || id > kMaxObjectId) {
        _errors.OnObject(_object, name, "links to " + Shown(property->value) + ", which is no object id");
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

std::optional<std::string> PropertyReader::EnumText(std::string_view name,
                                                    std::span<const std::string_view> names) {
    const TiledProperty* property = Take(name, "string");
    if (property == nullptr) {
        return std::nullopt;
    }
    const std::string text = property->value.get<std::string>();
    for (std::string_view allowed : names) {
        if (allowed == text) {
            return text;
        }
    }
    _errors.OnObject(_object, name, "\"" + text + "\" is not one of " + JoinNames(names));
    return std::nullopt;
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
