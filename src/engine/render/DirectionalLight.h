#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// The scene's sun: light travels along the object's forward direction. The
// renderer uses the first enabled one, or a soft default light from above.
class DirectionalLight : public Component {
  public:
    void SetColor(glm::vec3 color) { _color = color; }
    glm::vec3 color() const { return _color; }
    void SetAmbient(glm::vec3 ambient) { _ambient = ambient; }
    glm::vec3 ambient() const { return _ambient; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    glm::vec3 _color{0.8f};
    glm::vec3 _ambient{0.35f};
};

}  // namespace engine
