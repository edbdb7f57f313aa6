#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

class Random;

// A CPU particle effect on a scene object. Particles are born at the object's
// placement and then live in world space: moving the object later does not
// drag them along. The ParticleSystemsService simulates it once per frame;
// all randomness comes from World::random(), so a run repeats exactly.
//
// Emission runs in cycles of `duration`: the rate spreads particles over the
// cycle and each burst fires once per cycle at its time. A non-looping effect
// stops emitting after one cycle; its particles live out their lifetimes.
class ParticleSystem : public Component {
  public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    ParticleSettings& settings() { return _settings; }
    const ParticleSettings& settings() const { return _settings; }
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }

    // Starts a new emission cycle; does nothing while already emitting.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle at once (emission goes on if it was running).
    void Clear();
    // Emits particles at once, outside the cycle.
    void Emit(int count);

    // Emitting, or particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    const std::vector<Particle>& particles() const { return _particles; }
    std::size_t particleCount() const { return _particles.size(); }
    // Seconds into the current emission cycle.
    float cycleTime() const { return static_cast<float>(_cycleTime); }

    // One step of the simulation; the service calls it for enabled systems.
    void Simulate(float deltaTime);

  protected:
    void Awake() override;
    void OnEnable() override;
    // Nothing of an effect stays on screen while its object is off.
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    void AgeParticles(float dt);
    void RunEmission(double dt);
    void EmitBurstsIn(double from, double to, bool includeStart);
    void EmitOne(Random& random);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _cycleStarted = false;  // the bursts at time 0 of this cycle have fired
    double _cycleTime = 0.0;
    double _rateCarry = 0.0;  // fraction of a particle owed by the rate
};

}  // namespace engine
