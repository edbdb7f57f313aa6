/*
 * Tests whether a box blocks the view from an eye to a figure, and sizes the opening to cut for
 * it. HidesFigure tries three points up the figure with HidesPoint, which clips each sight line in
 * the box's own axes.
 */
#include "game/gameplay/looks/SeeThroughRule.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace duskveil::see_through {

bool HidesPoint(const Box& box, const glm::vec3& eye, const glm::vec3& point) {
    // In the box's own frame the box is axis aligned: clip the segment against its three slabs.
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 from = toLocal * (eye - box.centre);
    const glm::vec3 to = toLocal * (point - box.centre);
    const glm::vec3 along = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfSize[axis];
        // Parallel to this pair of faces, dividing would blow up: the line either misses the box
        // or is not limited by this axis.
        if (std::abs(along[axis]) < 1e-6f) {
            if (std::abs(from[axis]) > half) {
                return false;
            }
            continue;
        }
        float t0 = (-half - from[axis]) / along[axis];
        float t1 = (half - from[axis]) / along[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // From -2 to 2 through a half size of 0.5, t0 is 0.375 and t1 is 0.625.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return enter < 1.0f;
}

bool HidesFigure(const Box& box, const glm::vec3& eye, const Figure& figure) {
    const float heights[] = {kLowestSightHeight, figure.height * 0.5f, figure.height};
    return std::any_of(std::begin(heights), std::end(heights),
                       [&](float h) { return HidesPoint(box, eye, figure.feet + glm::vec3(0.0f, h, 0.0f)); });
}

glm::vec3 CutoutCentre(const Figure& figure) {
    return figure.feet + glm::vec3(0.0f, figure.height * 0.5f, 0.0f);
}

float CutoutRadius(const Figure& figure) {
    // A height of 1.2 gives 0.87, which is 0.27 beyond the feet.
    return figure.height * 0.6f + 0.15f;
}

}  // namespace duskveil::see_through
