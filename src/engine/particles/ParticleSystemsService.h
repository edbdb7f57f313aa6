#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace engine {

class ParticleSystem;
class World;

// Simulates every enabled ParticleSystem once per frame, last of the frame
// services, so effects started by this frame's events already show. Systems
// register themselves when they wake, in creation order.
class ParticleSystemsService : public Subsystem {
  public:
    // The world's particle service, added on first use.
    static ParticleSystemsService& Of(World& world);

    int Order() const override { return 50; }
    void Frame(World& world, float delta) override;

    void Register(ParticleSystem& system);
    std::size_t systemCount() const { return _systems.size(); }

  private:
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace engine
