#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/flow/level_format/LevelErrorList.h"
#include "game/flow/level_format/LevelObjectTypes.h"
#include "game/flow/level_format/TiledObject.h"

namespace duskveil {

// Reads the custom properties of one object against its type's entry in LevelObjectTypes:
// each read checks the property's Tiled type, a property the map leaves out takes the type's
// default, and Finish() reports as errors the properties that nothing asked for (a misspelt
// property name would otherwise be silently ignored). Reading a property the type does not
// declare is a fault of the loader and is reported as one, so the object-types file and the
// loader cannot drift apart unnoticed.
class PropertyReader {
  public:
    PropertyReader(const TiledObject& object, const ObjectTypeSchema& type, LevelErrorList& errors)
        : _object(object), _type(type), _errors(errors) {}

    // No float property of a level means anything beyond this; larger values (and the ones float
    // cannot hold) would reach physics, the cones and the navigation bake as vast or infinite.
    static constexpr double kMaxFloatProperty = 1e6;

    bool Bool(std::string_view name);
    int Int(std::string_view name);
    float Float(std::string_view name);
    std::optional<float> RequiredFloat(std::string_view name);
    // A float that means something only when the map sets it: nullopt when it is left out (the
    // editor then shows the type's default greyed, which stands for "not set").
    std::optional<float> OptionalFloat(std::string_view name);
    std::string String(std::string_view name);
    glm::vec4 Colour(std::string_view name);
    // A link to another object; nullopt when absent or left empty in the editor (id 0).
    std::optional<ObjectId> Object(std::string_view name);
    std::optional<ObjectId> RequiredObject(std::string_view name);

    // A string property holding one of an enum's constant names.
    template <class E>
    E Enum(std::string_view name, std::span<const std::string_view> names) {
        const std::string text = EnumText(name, names);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                return static_cast<E>(i);
            }
        }
        return static_cast<E>(0);
    }

    // Errors for the properties never read.
    void Finish();

    // "#AARRGGBB" or "#RRGGBB", as Tiled writes colours.
    static std::optional<glm::vec4> ParseColour(std::string_view text);

  private:
    // The declared property, or nullptr (with an error) when the type has no such property.
    const PropertySchema* Declared(std::string_view name, PropertyKind kind);
    // The map's value of a declared property: its own when set and well typed, else the default.
    nlohmann::json Value(std::string_view name, PropertyKind kind);
    // The type's default of a property, also for one it does not declare.
    nlohmann::json DefaultOf(std::string_view name, PropertyKind kind) const;
    bool IsPresent(std::string_view name) const;
    std::string EnumText(std::string_view name, std::span<const std::string_view> names);

    const TiledObject& _object;
    const ObjectTypeSchema& _type;
    LevelErrorList& _errors;
    std::set<std::string, std::less<>> _read;
};

}  // namespace duskveil
