#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
namespace ui {
class UIRoot;
}
}  // namespace engine

namespace duskveil {

// Where a point of the world shows on screen, in UI units from the UI root's centre (x right,
// y up), as `camera` projects it: what a screen-wide panel centred on the root (the health
// bars, the flying coins and keys) places its items with.
glm::vec3 WorldToUIPoint(const engine::Camera& camera, const engine::ui::UIRoot& root, const glm::vec3& world);

}  // namespace duskveil
