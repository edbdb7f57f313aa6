#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace duskveil {

// A trap as the player sees it on the floor: the strip of a laser (deadly while its beam or its
// warning sparks show), a spike plate (deadly while its blades stand up, and, once the player
// has watched its rhythm, when the next stroke is due) or a pit. A closed cage counts as one
// too while no key is in hand: walking up to it would only ask for a video.
struct SeenHazard {
    enum class Kind { Laser, Spikes, Pit, CageWithoutKey };
    Kind kind = Kind::Pit;
    const void* identity = nullptr;
    glm::vec3 center{0.0f};
    glm::vec2 halfSize{0.0f};
    float yaw = 0.0f;
    // Shows danger now (beam, sparks, blades up; a pit always).
    bool active = true;

    // Whether a floor point lies on it, the area grown by a margin.
    bool Covers(const glm::vec3& point, float margin) const;
};

// Something worth walking to: a key on the floor, a chest not yet opened, a closed cage.
struct SeenPickup {
    enum class Kind { Key, Chest, Cage };
    Kind kind = Kind::Key;
    glm::vec3 position{0.0f};
    // How near the hero's centre must come to take it.
    float reach = 0.0f;
};

struct SeenObjects {
    std::vector<SeenHazard> hazards;
    std::vector<SeenPickup> pickups;
    // The number on the HUD's key bar.
    int keysInHand = 0;

    static SeenObjects Look(const engine::World& world);
};

}  // namespace duskveil
