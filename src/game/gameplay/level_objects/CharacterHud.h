#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class Widget;
}
}  // namespace engine

namespace duskveil {

// Keeps a screen-space UI element over a world object: sits on a full-screen UI rectangle and
// every physics step slides its element towards the object's place on screen. The element
// lives on the UI side, beside the screens, while the object it follows lives in a level, so
// when that object is gone (the guard died, the level was left) the follower removes itself.
class CharacterHud : public engine::Component {
  public:
    engine::Ref<engine::GameObject> WorldObject;
    engine::Ref<engine::ui::Widget> UI_Element;
    glm::vec2 offsetVector{0.0f, 310.0f};
    glm::vec3 worldPositionOffset{0.0f};

    // Where the element heads for now, relative to the rectangle's centre.
    glm::vec2 TargetPosition() const;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Ref<engine::ui::Widget> _canvasRect;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace duskveil
