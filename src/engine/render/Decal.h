#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Mesh;
class Texture;

// A flat picture on the floor (blood, marks, soft shadows): a quad of `size`
// (x, z) lying at the object's position, turned by its yaw, scaled by the
// object's scale along x and z (a look scaled to nothing takes its shadow
// along), coloured and optionally textured. A decal may bring its own flat
// mesh instead of the quad, in the same frame (one mesh can hold the shadows
// of a whole room). Decals are drawn after opaque meshes and before
// translucent ones, without writing depth, so they never hide what stands on
// them and the vision cones lie over them.
class Decal : public Component {
  public:
    void SetSize(glm::vec2 size) { _size = size; }
    glm::vec2 size() const { return _size; }
    void SetColor(glm::vec4 color) { _color = color; }
    glm::vec4 color() const { return _color; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    // Null: the unit quad.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    glm::vec2 _size{1.0f};
    glm::vec4 _color{1.0f};
    std::shared_ptr<const Texture> _texture;
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace engine
