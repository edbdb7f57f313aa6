#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Random;

// A value drawn afresh for each particle, uniformly between min and max.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    float Sample(Random& random) const;
};

inline FloatRange Constant(float value) {
    return {value, value};
}

// Where particles are born and which way they fly, about the emitter's own
// up axis (+y), so an effect turned to a surface normal sprays away from it.
enum class ParticleShapeType {
    Sphere,      // anywhere inside the radius, flying outwards
    Hemisphere,  // the upper half of the sphere
    Cone,        // from a disc of the radius, within `angle` of the axis
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 0.1f;
    float angle = 25.0f;  // cone half-angle in degrees
};

// Particles emitted all at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// Everything an effect is made of; a plain record so that presets and
// content can build one and hand it to a ParticleSystem.
struct ParticleSettings {
    float duration = 1.0f;     // length of one emission cycle
    bool looping = true;       // start a new cycle at the end instead of stopping emission
    bool playOnAwake = false;  // play whenever the component becomes enabled and active
    bool unscaledTime = false;
    int maxParticles = 500;

    float emissionRate = 10.0f;  // particles per second, spread evenly over the cycle
    std::vector<ParticleBurst> bursts;

    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{1.0f, 2.0f};
    FloatRange startSize{0.1f, 0.1f};
    glm::vec4 startColor{1.0f};
    // When not empty each particle takes one of these instead of startColor.
    std::vector<glm::vec4> palette;
    // Colour and size at the end of a particle's life, as factors of its start.
    glm::vec4 endColorFactor{1.0f};
    float endSizeFactor = 1.0f;

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // acceleration, world space
    float drag = 0.0f;                      // share of velocity lost per second

    ParticleShape shape;
};

}  // namespace engine
