#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
struct AnimatorController;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace duskveil {

inline constexpr const char* kHeroTag = "MainHero";
// The hero's animator controller, relative to the content folder.
inline constexpr const char* kHeroAnimControllerFile = "anim/hero.json";

// What a look puts under the hero: the model (scaled to zero to hide the hero), the hand that
// holds the weapon, the 21 weapon models by weapon name (ranged ones with a "Projectile"
// child), the dust at its feet (played while its object is active) and the two confetti
// bursts of a win. Any pointer may be null.
struct HeroLookParts {
    engine::GameObject* model = nullptr;
    engine::GameObject* hand = nullptr;
    std::array<engine::GameObject*, 21> weapons{};
    engine::ParticleSystem* feetDust = nullptr;
    engine::ParticleSystem* confetti1 = nullptr;
    engine::ParticleSystem* confetti2 = nullptr;
};

struct HeroBuildOptions {
    // Read from <contentDir>/anim/hero.json when no controller is given.
    std::string contentDir;
    std::shared_ptr<const engine::AnimatorController> animController;
    int maxHealth = 3;
    // Dresses the hero; without it the parts are bare objects (headless runs need nothing more).
    std::function<HeroLookParts(engine::GameObject& root)> dress;
};

// Fills root with the hero: tag "MainHero", body and capsule, health and death, its marker for
// the enemies' cones, the attack-zone cone, the model (animator, event relay, weapon models),
// the weapon cooldown, the movement and the HeroController that ties them together.
void BuildHero(engine::GameObject& root, const HeroBuildOptions& options = {});

// The bare parts used when no look dresses the hero.
HeroLookParts BuildBareHeroParts(engine::GameObject& root);

}  // namespace duskveil
