#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/SeenObjects.h"

namespace engine {
class World;
class PhysicsWorld;
}  // namespace engine

namespace duskveil {

// A guard's vision cone as the player sees it drawn on the floor.
struct SeenCone {
    glm::vec3 origin{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float radius = 0.0f;
    float halfAngle = 0.0f;  // degrees
    int owner = -1;          // index of the guard among the ones seen
    bool personal = false;   // the caution zone around a guard, not a drawn cone

    // Whether a floor point lies inside the cone grown by a margin, with no
    // wall between it and the cone's origin.
    bool Covers(const glm::vec3& point, float margin, float angleMarginDegrees,
                const engine::PhysicsWorld* physics) const;
};

// A guard as the player sees it: where it stands, where it faces, its cones.
struct SeenGuard {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool armed = false;
    const void* identity = nullptr;
    glm::vec3 step{0.0f};      // how far he moved since the bot last looked, as watched on screen
    glm::vec3 velocity{0.0f};  // the same, in units per second
};

// What the bot may look at on screen: live guards and their drawn cones, the traps, the things
// to pick up and the keys on the HUD.
struct SeenLevel {
    // How far from a trap the hero's centre is kept: its body and a little room.
    static constexpr float kHazardMargin = 0.45f;

    std::vector<SeenGuard> guards;
    std::vector<SeenCone> cones;
    SeenObjects objects;

    static SeenLevel Look(const engine::World& world);
    // ignoreOwner: a guard whose caution zone does not count (the one being approached).
    bool IsSafe(const glm::vec3& point, float margin, float angleMargin, const engine::PhysicsWorld* physics,
                int ignoreOwner = -1) const;
    // Whether a floor point lies on a trap that is deadly now (or about to be).
    bool OnHazard(const glm::vec3& point) const;
};

}  // namespace duskveil
