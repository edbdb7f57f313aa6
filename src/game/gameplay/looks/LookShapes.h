#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace duskveil::looks {

// The few primitive shapes the looks are made of. Each is a unit mesh (size 1
// along every axis) scaled by the part that draws it, so every look in a level
// shares a handful of meshes. Low segment counts keep the faceted look.
enum class Shape { Box, Sphere, Cylinder, Capsule, Disc };
std::shared_ptr<engine::Mesh> UnitMesh(Shape shape);

struct PartSpec {
    Shape shape = Shape::Box;
    glm::vec3 size{1.0f};      // full extents
    glm::vec3 position{0.0f};  // centre, in the parent's frame
    glm::vec3 euler{0.0f};     // degrees
    glm::vec4 color{1.0f};
    bool lit = true;
    bool tinted = false;     // wears the character's colour (TintedPart)
    float tintShade = 1.0f;  // ... or this shade of it
};

// An empty object (a pivot or a group) under parent.
engine::GameObject& AddPivot(engine::GameObject& parent, std::string name, const glm::vec3& position,
                             const glm::vec3& euler = glm::vec3(0.0f));
// A drawn leaf: a scaled unit mesh with its own material.
engine::GameObject& AddPart(engine::GameObject& parent, std::string name, const PartSpec& spec);

// Lighter or darker shades of a colour, alpha kept.
glm::vec4 Shade(const glm::vec4& color, float factor);

// Depth-first search by exact name, inactive objects included.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name);

}  // namespace duskveil::looks
