#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

namespace duskveil {

// The shared body of the four tween helper families: each family only says
// where its target keeps its alpha. Every tween takes its object as target,
// so destroying a view stops its tweens before they touch it.
class UITween {
  public:
    using AlphaGetter = std::function<float()>;
    using AlphaSetter = std::function<void(float)>;

    static engine::TweenHandle Alpha(engine::World& world, const engine::Object& target, AlphaGetter get,
                                     AlphaSetter set, float to, float duration);
    static engine::TweenHandle Alpha(engine::World& world, const engine::Object& target, AlphaSetter set,
                                     float from, float to, float duration);
    static engine::TweenHandle Position(engine::Transform& t, glm::vec3 to, float duration);
    static engine::TweenHandle Position(engine::Transform& t, glm::vec3 from, glm::vec3 to, float duration);
    static engine::TweenHandle Scale(engine::Transform& t, glm::vec3 to, float duration);
    static engine::TweenHandle Scale(engine::Transform& t, glm::vec3 from, glm::vec3 to, float duration);
};

}  // namespace duskveil
