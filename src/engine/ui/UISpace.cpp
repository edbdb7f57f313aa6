/*
 * Moves points and rectangles between the local planes of UI objects by way of world space, and
 * finds the rectangle an object offers to anchors.
 */
#include "engine/ui/UISpace.h"

#include <algorithm>

#include <glm/common.hpp>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine::ui::space {

// The point enters at z = 0 and the resulting z is dropped, so any depth between the two planes is
// lost.
glm::vec2 Convert(const Transform& from, glm::vec2 point, const Transform* to) {
    const glm::vec3 world = from.TransformPoint(glm::vec3(point, 0.0f));
    return to != nullptr ? glm::vec2(to->InverseTransformPoint(world)) : glm::vec2(world);
}

// All four corners are converted because a rotation can make any of them the outermost: (0, 0)-(2,
// 1) turned a quarter counterclockwise becomes (-1, 0)-(0, 2).
UIRect ConvertRect(const Transform& from, const UIRect& rect, const Transform* to) {
    const glm::vec2 corners[4] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    // Starts from a real corner; starting from zero would stretch the bounds to the origin.
    UIRect out{Convert(from, corners[0], to), Convert(from, corners[0], to)};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = Convert(from, c, to);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

UIRect TargetRect(const GameObject& target) {
    if (const Widget* widget = target.GetComponent<Widget>()) {
        return widget->localRect();
    }
    if (const UIRoot* root = target.GetComponent<UIRoot>()) {
        const glm::vec2 half = root->sizeInUnits() * 0.5f;
        return {-half, half};
    }
    return {};
}

UIRoot* FindRoot(const GameObject& object) {
    return object.GetComponentInParent<UIRoot>();
}

}  // namespace engine::ui::space
