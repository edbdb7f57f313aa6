#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Texture;

// A flat picture on the floor (blood, marks): a quad of `size` (x, z) lying
// at the object's position, turned by its yaw, coloured and optionally
// textured. Decals are drawn after opaque meshes and before translucent
// ones, without writing depth, so they never hide what stands on them.
class Decal : public Component {
  public:
    void SetSize(glm::vec2 size) { _size = size; }
    glm::vec2 size() const { return _size; }
    void SetColor(glm::vec4 color) { _color = color; }
    glm::vec4 color() const { return _color; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    glm::vec2 _size{1.0f};
    glm::vec4 _color{1.0f};
    std::shared_ptr<const Texture> _texture;
};

}  // namespace engine
