#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace duskveil {

// Where the hero's animator controller lives (content/anim).
inline constexpr const char* kHeroAnimControllerFile = "anim/hero.json";
inline constexpr const char* kHeroTag = "MainHero";
inline constexpr const char* kHeroModelName = "Model";

struct HeroBuildOptions {
    // Content folder; the animator controller is read from <contentDir>/anim/hero.json. Empty:
    // the compiled-in hero controller is used.
    const char* contentDir = nullptr;
    // Physics layer of the hero's body.
    int layer = 0;
    // Layers the attack-zone cone searches for enemies and that block its sight.
    int enemyMask = -1;
    int obstacleMask = 0;
};

// Fills root with the hero: tag "MainHero", body and capsule, health and death, its own marker
// for the enemies' cones, the attack-zone cone, the model (animator, event relay, weapon models),
// the weapon cooldown, the movement and the HeroController that ties them together. Visuals come
// from the looks builders when they exist; the simulation never needs them.
void BuildHero(engine::GameObject& root, const HeroBuildOptions& options = {});

}  // namespace duskveil
