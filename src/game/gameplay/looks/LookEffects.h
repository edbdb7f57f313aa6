#pragma once

#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class GameObject;
class ParticleSystem;
class World;
}  // namespace engine

namespace duskveil {

// The signs over an enemy's head; the values are those of the enemy's sign state.
enum class SignKind : int {
    QUESTION = 1,
    ATTENTION = 2,
    FEAR = 3,
};

// A sign drawn over `root` (a yellow "?", a red "!", blue sweat drops with a
// particle trickle), turned to the main camera every frame. Active as built.
void BuildSign(engine::GameObject& root, SignKind kind);

// Effects as ParticleSystems added to `root` (not playing until Play()).
engine::ParticleSystem& BuildBloodEffect(engine::GameObject& root, HeroColorId color);
engine::ParticleSystem& BuildConfettiEffect(engine::GameObject& root);
engine::ParticleSystem& BuildFeetDustEffect(engine::GameObject& root);

// The hero's own effects, each on a child of `hero`: the dust at its feet (playing whenever its
// object is active, which the hero switches) and two confetti bursts either side of its head.
struct HeroEffects {
    engine::ParticleSystem* feetDust = nullptr;
    engine::ParticleSystem* confetti1 = nullptr;
    engine::ParticleSystem* confetti2 = nullptr;
};
HeroEffects BuildHeroEffects(engine::GameObject& hero);

// The projectiles' and bullets' looks; the shot's components are the weapon code's.
enum class ProjectileLook : int {
    AK47 = 0,
    UZI = 1,
    PISTOL = 2,
    ENEMY_BULLET = 3,  // oriented along its up axis, as enemy bullets fly
};
void BuildProjectileLook(engine::GameObject& root, ProjectileLook kind);

}  // namespace duskveil
