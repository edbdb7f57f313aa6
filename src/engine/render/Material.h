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
// the mesh translucent: drawn after the opaque ones, back to front) and, when
// set, "_TopColor": the colour of the faces that point up (wall tops drawn
// apart from wall faces).
class Material {
  public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kTopColor = "_TopColor";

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
    // Above 0: the texture is laid from above in world units instead of by the
    // mesh's uvs, one repeat every 1 / tiling units along x and z, so a pattern
    // runs on unbroken across neighbouring meshes (floors). Give such a texture
    // Texture::Wrap::Repeat.
    void SetWorldTiling(float repeatsPerUnit) { _worldTiling = repeatsPerUnit; }
    float worldTiling() const { return _worldTiling; }

    bool IsTranslucent() const { return color().a < 0.999f; }

  private:
    std::vector<std::pair<std::string, glm::vec4>> _colors;
    bool _lit;
    std::shared_ptr<const Texture> _texture;
    float _worldTiling = 0.0f;
};

}  // namespace engine
