#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/gameplay/enemies/HealthBarKind.h"

namespace duskveil {

// Marks a character (with a Health) for a health bar: where over it the bar floats, and which
// kind of bar it is.
class HealthBarParameters : public engine::Component {
  public:
    HealthBarParameters() = default;
    HealthBarParameters(glm::vec3 barOffset, HealthBarKind barKind) : offset(barOffset), kind(barKind) {}

    glm::vec3 offset{0.0f};
    HealthBarKind kind = HealthBarKind::Enemy;

  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
