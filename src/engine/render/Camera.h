#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class World;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A perspective view from its object's transform: it looks along the
// object's forward (+z) with the object's up, and shows +x on the right,
// as the left-handed world has it. The game camera sits above and behind
// the hero and looks down at the floor at a tilt of about 60 degrees.
//
// Coordinates: viewport points run 0..1 from the bottom-left corner (y up);
// screen pixels run from the top-left corner with y down, like touches.
class Camera : public Component {
  public:
    void SetFieldOfView(float verticalDegrees) { _fieldOfView = verticalDegrees; }
    float fieldOfView() const { return _fieldOfView; }
    void SetClipPlanes(float nearPlane, float farPlane);
    float nearClip() const { return _near; }
    float farClip() const { return _far; }
    void SetClearColor(glm::vec4 color) { _clearColor = color; }
    glm::vec4 clearColor() const { return _clearColor; }
    // The main camera is the one the renderer draws from; without any camera
    // marked main, the first enabled camera is.
    void SetMain(bool main) { _main = main; }
    bool isMain() const { return _main; }

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

    // x, y in 0..1 (bottom-left origin); z is the distance in front of the camera.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world, float aspect) const;
    // Pixels from the top-left corner; z as above.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // The ray from the camera through a pixel (top-left origin).
    Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;

    static Camera* FindMain(const World& world);

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 200.0f;
    glm::vec4 _clearColor{0.12f, 0.12f, 0.14f, 1.0f};
    bool _main = false;
};

}  // namespace engine
