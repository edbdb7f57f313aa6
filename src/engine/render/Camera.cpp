/*
 * Turns the camera's transform and lens settings into matrices, maps points between world,
 * viewport and screen, and finds the camera to draw from. The projections go through ViewMatrix
 * and ProjectionMatrix, and ScreenPointToRay inverts their product, so a change to either
 * convention reaches all the mappings.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Keeps the near plane above zero and the far plane at least twice as far, so the projection never
// divides by an empty range: planes 1 and 1.5 become 1 and 2.
void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _near = std::max(nearPlane, 1e-4f);
    _far = std::max(farPlane, _near * 2.0f);
}

glm::mat4 Camera::ViewMatrix() const {
    // The camera's own frame is the view space: x right, y up, z forward
    // (left-handed). Scale is ignored.
    const Transform& t = transform();
    // The inverse of the camera's pose: move the world by minus the position, then undo the
    // rotation. The conjugate equals the inverse only for a unit quaternion.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Left-handed projection to OpenGL's clip space: depth grows with +z.
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), std::max(aspect, 1e-4f), _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, float aspect) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(aspect) * view;
    // Avoids a division by zero for points in the camera's own plane. Behind the camera w is
    // negative and x and y come out mirrored, so callers should check z before using them.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec3 v = WorldToViewportPoint(world, screenSize.x / std::max(screenSize.y, 1.0f));
    // Flips y for the top-left origin: on an 800 x 600 screen, viewport (0.25, 0.75) becomes pixel
    // (200, 150).
    return {v.x * screenSize.x, (1.0f - v.y) * screenSize.y, v.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
    const float aspect = screenSize.x / std::max(screenSize.y, 1.0f);
    // Maps pixels to -1..1 with y up: on 800 x 600, pixel (0, 0) gives (-1, 1) and (400, 300)
    // gives (0, 0). Both screen dimensions must be above zero.
    const glm::vec2 ndc(pixel.x / screenSize.x * 2.0f - 1.0f, 1.0f - pixel.y / screenSize.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(ViewProjection(aspect));
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // The ray starts on the near plane, not at the camera's position.
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

// Returns the first enabled main camera on an active object, else the first enabled camera, else
// null. The visit cannot be stopped early, so the callbacks skip the rest once a main one is
// found.
Camera* Camera::FindMain(const World& world) {
    Camera* first = nullptr;
    Camera* main = nullptr;
    world.ForEachObject([&](GameObject& o) {
        if (main != nullptr || !o.activeInHierarchy()) {
            return;
        }
        o.ForEachComponent<Camera>([&](Camera& c) {
            if (!c.enabled() || main != nullptr) {
                return;
            }
            if (c.isMain()) {
                main = &c;
            } else if (first == nullptr) {
                first = &c;
            }
        });
    });
    return main != nullptr ? main : first;
}

}  // namespace engine
