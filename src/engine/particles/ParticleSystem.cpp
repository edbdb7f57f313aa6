/*
 * Simulates one emitter's particles on the CPU. Play arms a cycle, and each Simulate call first
 * ages and moves the live particles, then walks the cycle's clock to emit new ones from bursts and
 * a steady rate. Every birth ends in EmitOne, which samples the shape in the emitter's space and
 * stores the result in world space. Stop ends emission but lets live particles finish, while
 * disabling the component also clears them.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystemsService.h"

namespace engine {

namespace {

// Cycles shorter than this would make a looping effect spin in one frame.
constexpr double kMinimumDuration = 0.01;
constexpr float kTwoPi = 6.28318530718f;

// Both are in the emitter's own space until EmitOne transforms them; direction has unit length, so
// the start speed scales it directly.
struct Spawn {
    glm::vec3 offset;
    glm::vec3 direction;
};

// A uniform height plus a uniform turn covers the sphere evenly, where two uniform angles would
// crowd the poles.
glm::vec3 UnitVector(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Range(0.0f, kTwoPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), z, r * std::sin(phi)};
}

Spawn SampleShape(const ParticleShape& shape, Random& random) {
    switch (shape.type) {
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            glm::vec3 dir = UnitVector(random);
            if (shape.type == ParticleShapeType::Hemisphere) {
                dir.y = std::abs(dir.y);
            }
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
            // encloses an eighth of the ball.
            return {dir * shape.radius * std::cbrt(random.Value()), dir};
        }
        case ParticleShapeType::Cone: {
            const float cosMax = std::cos(glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)));
            // Drawing the cosine rather than the angle spreads directions evenly over the cap
            // instead of bunching them at the axis.
            const float cosTheta = random.Range(cosMax, 1.0f);
            const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
            const float phi = random.Range(0.0f, kTwoPi);
            // The square root fills the disc evenly: a draw of 0.25 gives half the radius, which
            // holds a quarter of the area.
            const float r = shape.radius * std::sqrt(random.Value());
            const float psi = random.Range(0.0f, kTwoPi);
            return {{r * std::cos(psi), 0.0f, r * std::sin(psi)},
                    {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)}};
        }
    }
    return {glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f)};
}

}  // namespace

float FloatRange::Sample(Random& random) const {
    return random.Range(min, max);
}

void ParticleSystem::Awake() {
    ParticleSystemsService::Of(world()).Register(*this);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Does nothing while already emitting, so repeated calls don't restart the cycle; after Stop it
// begins a new one and keeps the particles still alive.
void ParticleSystem::Play() {
    if (_emitting) {
        return;
    }
    _emitting = true;
    _cycleStarted = false;
    _cycleTime = 0.0;
    _rateCarry = 0.0;
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Random& random = world().random();
    for (int i = 0; i < count; ++i) {
        EmitOne(random);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0.0f) {
        return;
    }
    // Ageing comes before emission so that particles born in this step keep age zero and their
    // birth position until the next.
    AgeParticles(deltaTime);
    RunEmission(deltaTime);
}

void ParticleSystem::AgeParticles(float dt) {
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    // Clamped so that a long step stops a particle instead of reversing it: drag 2 over 0.6
    // seconds would give -0.2.
    const float keep = std::max(0.0f, 1.0f - _settings.drag * dt);
    for (Particle& p : _particles) {
        p.velocity = (p.velocity + _settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.color = p.startColor * glm::mix(glm::vec4(1.0f), _settings.endColorFactor, life);
        p.size = p.startSize * glm::mix(1.0f, _settings.endSizeFactor, life);
    }
}

// Emission walks the frame in pieces that end at cycle ends, so a long frame
// over a short looping cycle still fires each cycle's bursts once.
void ParticleSystem::RunEmission(double dt) {
    // The lower bound also makes the loop end, since a cycle of zero length would use up none of
    // the remaining time.
    const double duration = std::max(kMinimumDuration, static_cast<double>(_settings.duration));
    double remaining = dt;
    while (_emitting) {
        const double from = _cycleTime;
        const double to = std::min(duration, from + remaining);
        EmitBurstsIn(from, to, !_cycleStarted);
        _cycleStarted = true;
        // The fraction carries over between steps: at 10 per second and 0.016 second steps, 0.16
        // is owed each time, so the seventh step emits one and keeps 0.12.
        _rateCarry += (to - from) * static_cast<double>(std::max(0.0f, _settings.emissionRate));
        const auto owed = static_cast<int>(std::floor(_rateCarry));
        _rateCarry -= owed;
        Emit(owed);
        remaining -= to - from;
        _cycleTime = to;
        if (_cycleTime < duration) {
            return;
        }
        if (!_settings.looping) {
            _emitting = false;
            return;
        }
        // With a duration of 1, a step of 0.3 from 0.9 runs 0.9 to 1.0, then 0 to 0.2 of the next
        // cycle.
        _cycleTime = 0.0;
        _cycleStarted = false;
        if (remaining <= 0.0) {
            return;
        }
    }
}

void ParticleSystem::EmitBurstsIn(double from, double to, bool includeStart) {
    for (const ParticleBurst& b : _settings.bursts) {
        const double t = b.time;
        // The interval is open at its start, so a burst on the border of two steps fires once;
        // includeStart admits bursts at time 0 when a cycle opens. Bursts timed past the duration
        // never fire.
        if ((t > from || (includeStart && t <= from)) && t <= to) {
            Emit(b.count);
        }
    }
}

void ParticleSystem::EmitOne(Random& random) {
    // At the cap a birth is dropped, not postponed: RunEmission has already taken it off the
    // carry.
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) {
        return;
    }
    const Spawn spawn = SampleShape(_settings.shape, random);
    const Transform& t = transform();
    Particle p;
    p.position = t.TransformPoint(spawn.offset);
    p.velocity = t.TransformDirection(spawn.direction) * _settings.startSpeed.Sample(random);
    // Keeps the lifetime above zero, because AgeParticles divides by it.
    p.lifetime = std::max(1e-3f, _settings.startLifetime.Sample(random));
    p.startSize = _settings.startSize.Sample(random);
    p.size = p.startSize;
    if (_settings.palette.empty()) {
        p.startColor = _settings.startColor;
    } else {
        const int index = random.Range(0, static_cast<int>(_settings.palette.size()));
        p.startColor = _settings.palette[static_cast<std::size_t>(index)];
    }
    p.color = p.startColor;
    _particles.push_back(p);
}

}  // namespace engine
