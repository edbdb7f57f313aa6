/*
 * Holds handles to the world's particle systems and steps those that are active and enabled, in
 * registration order. A destroyed system needs no unregistering: its handle reads as null and is
 * dropped at the end of the next Frame().
 */
#include "engine/particles/ParticleSystemsService.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSystemsService& ParticleSystemsService::Of(World& world) {
    if (auto* existing = world.GetService<ParticleSystemsService>()) {
        return *existing;
    }
    return world.AddService<ParticleSystemsService>();
}

void ParticleSystemsService::Register(ParticleSystem& system) {
    // Compared through Get(): a dead handle may share the address of a new system.
    const bool known = std::any_of(_systems.begin(), _systems.end(),
                                   [&](const Ref<ParticleSystem>& s) { return s.Get() == &system; });
    if (!known) {
        _systems.push_back(Ref<ParticleSystem>(&system));
    }
}

void ParticleSystemsService::Frame(World& world, float delta) {
    const float unscaled = world.time().unscaledDeltaTime;
    bool sawDead = false;
    for (const Ref<ParticleSystem>& ref : _systems) {
        ParticleSystem* system = ref.Get();
        if (system == nullptr) {
            sawDead = true;
        } else if (system->IsActiveAndEnabled()) {
            // An inactive or disabled system is skipped but keeps its entry, so it resumes without
            // registering again.
            system->Simulate(system->settings().unscaledTime ? unscaled : delta);
        }
    }
    // Erasing waits until the loop is done, since it would invalidate the loop's iterators.
    if (sawDead) {
        std::erase_if(_systems, [](const Ref<ParticleSystem>& s) { return s.Get() == nullptr; });
    }
}

}  // namespace engine
