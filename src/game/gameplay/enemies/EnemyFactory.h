#pragma once

#include <filesystem>

#include "game/flow/ApplyEnemySpec.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace duskveil {

struct ConeSpec;
class EyeDetector;

// Builds enemies. The level loader instantiates the enemy template and hands each instance to
// ApplyEnemySpec (declared with the flow, defined here):
//
//   void ApplyEnemySpec(engine::GameObject& enemy, const EnemySpec& spec,
//                       const std::vector<const ActionSpec*>& chain, const LevelObjectIndex& objects);
//
// It works on a bare object as well as on the template: whatever the enemy still lacks (body
// collider on the Enemy layer, marker, Health, CharacterDeath, navigation agent, animator and
// relay, weapon container, cones, signs, muzzle, blood and body points) is added, the looks come
// from the looks builder, and the chain's actions are created as children named after their map
// objects, linked in order, the last one looping back to the first; a task faces the object
// its faceTarget names.
struct EnemyFactory {
    static constexpr const char* kEnemyTemplate = "Enemies/Enemy";
    static constexpr const char* kChainHolderName = "Chain";
    static constexpr const char* kVisibleConeName = "EyeDetector";
    static constexpr const char* kSecondConeName = "InvisibleEyeDetector";
    static constexpr float kBodyRadius = 0.3f;
    static constexpr float kWalkSpeed = 1.6f;  // units a second along the navigation mesh
    static constexpr float kConeHeight = 0.05f;

    // Registers "Enemies/Enemy" (a bare enemy; ApplyEnemySpec completes it) and the enemies'
    // shared assets, read from the content folder (the animator controller).
    static void RegisterEnemyTemplate(engine::World& world, const std::filesystem::path& contentDir);

    // The parts every enemy has, without looks or chain; safe to call twice.
    static void EnsureEnemyParts(engine::GameObject& enemy);
    // A cone child of `enemy` set from its authored part.
    static EyeDetector& BuildCone(engine::GameObject& enemy, const char* name, const ConeSpec& spec);
};

}  // namespace duskveil
