/*
 * Builds blood particle effects once under a given root and hands them out by hero colour.
 * BuildPrecacheObjects creates a child object for each effect and stores a reference to it in its
 * slot. GetBloodByColor then maps a colour to a slot, so a caller moves and replays a shared
 * effect instead of creating a new one.
 */
#include "game/frame/PrecacheObjects.h"

#include "engine/core/World.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "game/gameplay/looks/LookEffects.h"

namespace duskveil {

void PrecacheObjects::SetEffect(Slot slot, engine::ParticleSystem* effect) { _effects[slot] = effect; }

engine::ParticleSystem* PrecacheObjects::GetBloodByColor(HeroColorId color) {
    // Colours are matched to slots by name, so the two enums need not share an order.
    switch (color) {
        case HeroColorId::CYAN: return _effects[Cyan].Get();
        case HeroColorId::BLUE: return _effects[Blue].Get();
        case HeroColorId::GREEN: return _effects[Green].Get();
        case HeroColorId::RED: return _effects[Red].Get();
        case HeroColorId::PINK: return _effects[Pink].Get();
        case HeroColorId::HERO_YELLOW: return _effects[Yellow].Get();
    }
    return nullptr;
}

void PrecacheObjects::StopParticles() {
    for (auto& effect : _effects) {
        // A slot that was never set gives null and is skipped.
        if (engine::ParticleSystem* particles = effect.Get()) {
            particles->Stop();
        }
    }
}

PrecacheObjects& BuildPrecacheObjects(engine::GameObject& root) {
    auto& cache = root.AddComponent<PrecacheObjects>();
    struct Entry {
        PrecacheObjects::Slot slot;
        HeroColorId color;
        const char* name;
    };
    const Entry entries[] = {
        {PrecacheObjects::Cyan, HeroColorId::CYAN, "BloodParticles_Cyan"},
        {PrecacheObjects::Blue, HeroColorId::BLUE, "BloodParticles_Blue"},
        {PrecacheObjects::Green, HeroColorId::GREEN, "BloodParticles_Green"},
        {PrecacheObjects::Yellow, HeroColorId::HERO_YELLOW, "BloodParticles_Yellow"},
        {PrecacheObjects::Red, HeroColorId::RED, "BloodParticles_Red"},
        {PrecacheObjects::Pink, HeroColorId::PINK, "BloodParticles_Pink"},
    };
    for (const Entry& e : entries) {
        engine::GameObject& holder = root.world().CreateObject(e.name, &root);
        cache.SetEffect(e.slot, &BuildBloodEffect(holder, e.color));
    }
    // Purple has no case in GetBloodByColor, so it is built from an explicit tint rather than a
    // HeroColorId, outside the table.
    engine::GameObject& purple = root.world().CreateObject("BloodParticles_Purple", &root);
    cache.SetEffect(PrecacheObjects::Purple, &purple.AddComponent<engine::ParticleSystem>(
                                                 engine::ParticlePresets::Blood({0.55f, 0.2f, 0.75f, 1.0f})));
    return cache;
}

}  // namespace duskveil
