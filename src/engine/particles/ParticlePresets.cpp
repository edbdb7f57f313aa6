/*
 * Builds each stock effect as a fresh settings record, returned by value, in which anything not
 * assigned keeps its ParticleSettings default. The one-shot effects switch looping off and set the
 * rate to zero, so their bursts alone emit; the steady ones loop on a rate and have no bursts.
 */
#include "engine/particles/ParticlePresets.h"

namespace engine {

ParticleSettings ParticlePresets::Blood(const glm::vec4& color) {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 30}};
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {1.5f, 4.0f};
    s.startSize = {0.05f, 0.12f};
    s.startColor = color;
    // A factor on the start colour: red 0.5 ends at 0.3, and alpha 0 fades the drop out. Gravity
    // stays at its default pull.
    s.endColorFactor = {0.6f, 0.6f, 0.6f, 0.0f};
    s.shape = {ParticleShapeType::Hemisphere, 0.15f, 0.0f};
    return s;
}

ParticleSettings ParticlePresets::Confetti() {
    ParticleSettings s;
    s.duration = 2.0f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 60}, {0.15f, 40}};
    s.startLifetime = {2.0f, 3.5f};
    s.startSpeed = {5.0f, 9.0f};
    s.startSize = {0.08f, 0.15f};
    s.palette = {{1.0f, 0.25f, 0.3f, 1.0f}, {1.0f, 0.8f, 0.2f, 1.0f},  {0.3f, 0.85f, 0.4f, 1.0f},
                 {0.25f, 0.6f, 1.0f, 1.0f}, {0.75f, 0.4f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.8f, 1.0f}};
    s.gravity = {0.0f, -3.0f, 0.0f};
    // Drag against this gravity levels the fall off near 3.0 / 1.2 = 2.5 units per second.
    s.drag = 1.2f;
    s.shape = {ParticleShapeType::Cone, 0.2f, 30.0f};
    return s;
}

ParticleSettings ParticlePresets::Dust() {
    ParticleSettings s;
    s.duration = 1.0f;
    s.looping = true;
    s.emissionRate = 12.0f;
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.12f, 0.25f};
    s.startColor = {0.75f, 0.72f, 0.68f, 0.5f};
    s.endColorFactor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.endSizeFactor = 2.0f;
    // Upward, replacing the default fall; with drag 2 the rise settles near 0.15 units per second.
    s.gravity = {0.0f, 0.3f, 0.0f};
    s.drag = 2.0f;
    s.shape = {ParticleShapeType::Hemisphere, 0.15f, 0.0f};
    return s;
}

ParticleSettings ParticlePresets::Sparks() {
    ParticleSettings s;
    s.duration = 0.3f;
    s.looping = false;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 20}};
    s.startLifetime = {0.15f, 0.4f};
    s.startSpeed = {4.0f, 8.0f};
    s.startSize = {0.02f, 0.04f};
    s.startColor = {1.0f, 0.85f, 0.4f, 1.0f};
    s.endColorFactor = {1.0f, 0.5f, 0.2f, 0.0f};
    s.gravity = {0.0f, -6.0f, 0.0f};
    s.shape = {ParticleShapeType::Sphere, 0.05f, 0.0f};
    return s;
}

ParticleSettings ParticlePresets::Smoke() {
    ParticleSettings s;
    s.duration = 2.0f;
    s.looping = true;
    // With lives of at most 2.5 seconds, about 20 puffs are alive at once, far below the default
    // cap.
    s.emissionRate = 8.0f;
    s.startLifetime = {1.5f, 2.5f};
    s.startSpeed = {0.3f, 0.8f};
    s.startSize = {0.3f, 0.6f};
    s.startColor = {0.45f, 0.45f, 0.45f, 0.6f};
    s.endColorFactor = {1.2f, 1.2f, 1.2f, 0.0f};
    s.endSizeFactor = 2.5f;
    s.gravity = {0.0f, 0.5f, 0.0f};
    s.drag = 0.5f;
    s.shape = {ParticleShapeType::Cone, 0.2f, 15.0f};
    return s;
}

}  // namespace engine
