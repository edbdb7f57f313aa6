#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/enemies/IBloodEffects.h"

namespace engine {
class ParticleSystem;
}

namespace duskveil {

// Seven blood effects made ready before play, one per colour, so a death
// never waits for an effect to be built.
class PrecacheObjects : public engine::Component, public IBloodEffects {
public:
    enum Slot { Cyan = 0, Blue, Green, Yellow, Red, Pink, Purple, kSlotCount };

    void SetEffect(Slot slot, engine::ParticleSystem* effect);

    // CYAN, BLUE, GREEN, RED, PINK and HERO_YELLOW have an effect; any other
    // value has none (the purple effect is reachable by no colour).
    engine::ParticleSystem* GetBloodByColor(HeroColorId color) override;
    void StopParticles();
    void StartGames() { StopParticles(); }

protected:
    bool WantsUpdates() const override { return false; }

private:
    std::array<engine::Ref<engine::ParticleSystem>, kSlotCount> _effects;
};

// Builds the seven effects under `root` and the component that holds them.
PrecacheObjects& BuildPrecacheObjects(engine::GameObject& root);

}  // namespace duskveil
