#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace duskveil::see_through {

// A solid box in the world (a wall or an obstacle).
struct Box {
    glm::vec3 centre{0.0f};
    glm::vec3 halfSize{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// A character standing on the floor: its feet and its height.
struct Figure {
    glm::vec3 feet{0.0f};
    float height = 1.2f;
};

// Whether the sight line from the eye to the point passes through the box before reaching the
// point. A point inside the box counts as hidden; a box behind the point never hides it.
bool HidesPoint(const Box& box, const glm::vec3& eye, const glm::vec3& point);

// How far above the feet the lowest sight line to a figure ends.
inline constexpr float kLowestSightHeight = 0.15f;

// Whether the box hides any of the figure from the eye: its feet (a little above the floor,
// where the floor itself would hide them), its middle or the top of its head. This decides
// which walls are cut open for a character.
bool HidesFigure(const Box& box, const glm::vec3& eye, const Figure& figure);

// The sphere a wall is cut open around for a figure: centred on its middle, wide enough that
// the whole figure and a little floor round it show.
glm::vec3 CutoutCentre(const Figure& figure);
float CutoutRadius(const Figure& figure);

}  // namespace duskveil::see_through
