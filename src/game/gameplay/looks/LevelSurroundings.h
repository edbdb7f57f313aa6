#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace duskveil {

// The building round a level: solid mass on every side of the level's outline, as high as its
// outer walls and in the walls' colours, so that wherever the camera looks past the level the
// screen shows the rest of the building rather than an empty void. Drawn only: it has no
// collider and blocks neither walking nor sight.
namespace level_surroundings {

// How far the mass reaches beyond the outline on every side; more than a camera shows.
inline constexpr float kReach = 60.0f;

// Builds four boxes ("Surroundings") under `parent` round the rectangle `low`..`high` on the
// floor (x and z), `height` tall.
engine::GameObject& Build(engine::GameObject& parent, glm::vec2 low, glm::vec2 high, float height,
                          const std::shared_ptr<engine::Material>& material);

}  // namespace level_surroundings
}  // namespace duskveil
