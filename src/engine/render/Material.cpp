/*
 * Stores a material's colours as a short list searched by exact name. Setting a colour overwrites
 * its entry or appends one, so names stay unique. The constructor sets the main colour, so color()
 * finds an entry from the start.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(glm::vec4 color, bool lit) : _lit(lit) {
    SetColor(kColor, color);
}

void Material::SetColor(std::string_view property, glm::vec4 color) {
    auto it =
        std::find_if(_colors.begin(), _colors.end(), [&](const auto& p) { return p.first == property; });
    if (it == _colors.end()) {
        _colors.emplace_back(std::string(property), color);
    } else {
        it->second = color;
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    auto it =
        std::find_if(_colors.begin(), _colors.end(), [&](const auto& p) { return p.first == property; });
    return it == _colors.end() ? glm::vec4(0.0f) : it->second;
}

// Tells a property that was never set from one set to transparent black, which GetColor cannot.
bool Material::HasProperty(std::string_view property) const {
    return std::any_of(_colors.begin(), _colors.end(), [&](const auto& p) { return p.first == property; });
}

}  // namespace engine
