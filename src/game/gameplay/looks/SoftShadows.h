#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace duskveil {

// Soft shadows, drawn as floor decals under the vision cones: a round blob under each
// character, and for a level one mesh that rings every wall and obstacle with a shadow fading
// away from its foot (one draw for the whole room).
namespace soft_shadows {

inline constexpr float kCharacterOpacity = 0.55f;

// A box standing on the floor, as the shadow ring sees it.
struct Footprint {
    glm::vec3 centre{0.0f};  // on the floor
    glm::vec2 size{1.0f};    // along the box's own x and z
    float yaw = 0.0f;        // degrees
    float height = 1.0f;
};

// How far a box's shadow reaches past its foot: taller boxes throw a wider one.
float Reach(float height);

// A child "Shadow" of `parent` lying on the floor under it, `radius` across half. Put it under
// the look's model: hiding the model by scaling it to nothing hides the shadow with it.
engine::GameObject& AddBlob(engine::GameObject& parent, float radius, float opacity = kCharacterOpacity);

// The rings round every footprint as one flat mesh in world coordinates, facing up; uv.x runs
// from 0 at a box's foot to 1 at the ring's outer edge.
std::shared_ptr<engine::Mesh> BuildRings(const std::vector<Footprint>& boxes);

// A decal object "Shadows" under `parent` drawing the rings.
engine::GameObject& AddRings(engine::GameObject& parent, const std::vector<Footprint>& boxes, float opacity);

}  // namespace soft_shadows
}  // namespace duskveil
