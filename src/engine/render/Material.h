#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;

// How a mesh is coloured. Colours are named properties, because game code
// fades them by name; the renderer reads "_Color" (rgba, alpha below 1 makes
// the mesh translucent: drawn after the opaque ones, back to front).
class Material {
  public:
    static constexpr std::string_view kColor = "_Color";

    explicit Material(glm::vec4 color = glm::vec4(1.0f), bool lit = true);

    void SetColor(std::string_view property, glm::vec4 color);
    // Transparent black when the property was never set.
    glm::vec4 GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    void SetColor(glm::vec4 color) { SetColor(kColor, color); }
    glm::vec4 color() const { return GetColor(kColor); }

    // Unlit materials show their colour as is (cones, decals, markers).
    void SetLit(bool lit) { _lit = lit; }
    bool lit() const { return _lit; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }

    bool IsTranslucent() const { return color().a < 0.999f; }

  private:
    std::vector<std::pair<std::string, glm::vec4>> _colors;
    bool _lit;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace engine
