#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace duskveil {

// Moves one part of a level object along with an animator state: while the animator plays
// `stateName`, the part leaves its rest placement by `weight` times `offset` (and turns by
// `weight` times `euler`), the weight following the keys over the state's first pass (0 = its
// start, 1 = its end; linear between keys). Outside that state, or with the animator disabled,
// the part rests, unless `holdAtEnd` keeps it where the pass ended (an open lid stays open).
// Pure transform work, so it runs headless and the animation's events stay the truth of what
// the object does.
class StatePartMotion : public engine::Component {
  public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> Part;
    std::string stateName;
    glm::vec3 offset{0.0f};
    glm::vec3 euler{0.0f};
    std::vector<std::pair<float, float>> keys{{0.0f, 0.0f}, {1.0f, 1.0f}};
    bool holdAtEnd = false;

    // The weight at a normalized time of the state.
    float WeightAt(float normalizedTime) const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _held = 0.0f;
};

}  // namespace duskveil
