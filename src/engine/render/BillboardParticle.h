#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class World;

// One particle as the renderer draws it: a camera-facing square of `size`
// world units (full width) centred at `position`.
struct BillboardParticle {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    float size = 0.1f;
};

// Fills the list with every particle to draw this frame. The renderer asks
// it once per frame; it keeps the renderer independent of how particle
// systems store their particles.
using ParticleFeed = std::function<void(const World&, std::vector<BillboardParticle>&)>;

}  // namespace engine
