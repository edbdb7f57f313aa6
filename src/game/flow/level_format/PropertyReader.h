#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/flow/level_format/LevelErrorList.h"
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {

// Reads the custom properties of one object, checking each one's Tiled type, and reports as
// errors the properties that are missing, mistyped, or that nothing asked for (a misspelt
// property name would otherwise be silently ignored). Call Finish() after the last read.
class PropertyReader {
  public:
    PropertyReader(const TiledObject& object, LevelErrorList& errors) : _object(object), _errors(errors) {}

    // No float property of a level means anything beyond this; larger values (and the ones float
    // cannot hold) would reach physics, the cones and the navigation bake as vast or infinite.
    static constexpr double kMaxFloatProperty = 1e6;

    bool Bool(std::string_view name, bool fallback);
    int Int(std::string_view name, int fallback);
    float Float(std::string_view name, float fallback);
    std::optional<float> RequiredFloat(std::string_view name);
    glm::vec4 Colour(std::string_view name, glm::vec4 fallback);
    // A link to another object; nullopt when absent or left empty in the editor (id 0).
    std::optional<ObjectId> Object(std::string_view name);
    std::optional<ObjectId> RequiredObject(std::string_view name);

    // A string property holding one of an enum's constant names.
    template <class E>
    E Enum(std::string_view name, E fallback, std::span<const std::string_view> names) {
        const std::optional<std::string> text = EnumText(name, names);
        for (std::size_t i = 0; text && i < names.size(); ++i) {
            if (names[i] == *text) {
                return static_cast<E>(i);
            }
        }
        return fallback;
    }

    // Errors for the properties never read.
    void Finish();

    // "#AARRGGBB" or "#RRGGBB", as Tiled writes colours.
    static std::optional<glm::vec4> ParseColour(std::string_view text);

  private:
    const TiledProperty* Take(std::string_view name, std::string_view type);
    std::optional<float> FloatValue(std::string_view name, const TiledProperty& property);
    std::optional<std::string> EnumText(std::string_view name, std::span<const std::string_view> names);

    const TiledObject& _object;
    LevelErrorList& _errors;
    std::set<std::string, std::less<>> _read;
};

}  // namespace duskveil
