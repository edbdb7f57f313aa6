/*
 * Assembles the hero under a given root object: physics, health, the attack-zone cone, the model
 * with its weapons, the overlay of play and the controller. BuildHero creates the parts first and
 * hands references to them to HeroController near the end. Parts from options.dress and the bare
 * ones go through the same wiring, so the rest of the hero is built alike with or without a look.
 */
#include "game/gameplay/hero/HeroBuilder.h"

#include <filesystem>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/EnumNames.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/enemies/HealthBarParameters.h"
#include "game/gameplay/hero/HeroAnimController.h"
#include "game/gameplay/hero/HeroController.h"
#include "game/gameplay/hero/HeroNewMovement.h"
#include "game/gameplay/hero/HeroTemplates.h"
#include "game/gameplay/hero/HeroWeapon.h"
#include "game/gameplay/hero/WeaponContainer.h"
#include "game/gameplay/level_objects/ArrowController.h"
#include "game/gameplay/level_objects/ArrowJump.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/gameplay/level_objects/Pointer.h"
#include "game/gameplay/looks/LevelObjectLooks.h"

namespace duskveil {

namespace {

constexpr float kCapsuleRadius = 0.3f;
constexpr float kCapsuleHeight = 1.6f;
constexpr float kModelHeight = 0.8f;  // where the muzzle of a held weapon sits
constexpr float kAttackZoneHeight = 0.04f;
// At rest, and while an enemy is in reach.
constexpr glm::vec4 kAttackZoneColor{1.0f, 0.82f, 0.25f, 0.18f};
// Only the alpha differs from the colour at rest, 0.42 against 0.18, so the zone grows more opaque
// without changing its hue.
constexpr glm::vec4 kAttackZoneReadyColor{1.0f, 0.82f, 0.25f, 0.42f};

// Decides which bare weapon models get a "Projectile" child; a ranged weapon left out of this list
// would have none.
bool IsRanged(WeaponNames weapon) {
    return weapon == WeaponNames::WEAPON_RANGE_AK47 || weapon == WeaponNames::WEAPON_RANGE_UZI ||
           weapon == WeaponNames::WEAPON_RANGE_PISTOL;
}

std::shared_ptr<const engine::AnimatorController> LoadController(const HeroBuildOptions& options) {
    // A controller passed in wins, and the content folder is then not read at all.
    if (options.animController) {
        return options.animController;
    }
    const std::filesystem::path file = std::filesystem::path(options.contentDir) / kHeroAnimControllerFile;
    auto loaded = engine::AnimatorControllerLoader::LoadFile(file);
    // A failed load is only logged. Building goes on with whatever controller the result holds.
    if (!loaded.Ok()) {
        engine::log::Error("[Hero] " + loaded.error);
    }
    return loaded.controller;
}

// A puff of grey when the hero slips into the box.
engine::ParticleSettings VanishPuff() {
    engine::ParticleSettings settings = engine::ParticlePresets::Smoke();
    settings.looping = false;
    settings.duration = 0.3f;
    // With a rate of zero the particles come from the burst alone: 14 at time 0, living 0.4 to 0.7
    // seconds, so the puff is gone soon after it is played.
    settings.emissionRate = 0.0f;
    settings.bursts = {{0.0f, 14}};
    settings.startLifetime = {0.4f, 0.7f};
    settings.startSize = {0.2f, 0.35f};
    settings.startSpeed = {0.6f, 1.4f};
    settings.shape = {engine::ParticleShapeType::Hemisphere, 0.35f, 60.0f};
    return settings;
}

// What only shows while a level is played: the chevron at the hero's feet that turns to the
// nearest guard, and the arrow bobbing over the head that points to him too.
engine::GameObject& BuildHeroHud(engine::GameObject& root) {
    engine::World& world = root.world();
    // Everything shown during play hangs under this one object, so HeroController can switch it
    // with a single SetActive.
    engine::GameObject& hud = world.CreateObject("HUD", &root);
    engine::GameObject& pointer = world.CreateObject("Pointer", &hud);
    engine::GameObject& chevron = world.CreateObject("Chevron", &pointer);
    // A three-sided disc is a triangle with its first corner along its +x: turned a quarter to
    // point along the pointer's forward, long and narrow.
    chevron.transform().SetLocalPosition({0.0f, 0.03f, 0.95f});
    chevron.transform().SetLocalRotation(engine::math::EulerDegrees(0.0f, -90.0f, 0.0f));
    chevron.transform().SetLocalScale({0.6f, 1.0f, 0.4f});
    auto& marker = chevron.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Disc(0.5f, 3),
        std::make_shared<engine::Material>(glm::vec4(1.0f, 0.85f, 0.2f, 0.85f), false));
    // The Pointer sits on the chevron's parent, so turning it swings the chevron round the hero at
    // a distance of 0.95.
    pointer.AddComponent<Pointer>().pointerRenderer = &marker;

    engine::GameObject& arrow = world.CreateObject("DirectionArrow", &hud);
    // This is 0.4 above the health bar's offset of 2.15, and well clear of the capsule's top at
    // 1.6.
    arrow.transform().SetLocalPosition({0.0f, 2.55f, 0.0f});
    BuildDirectionArrowLook(arrow);
    arrow.AddComponent<ArrowController>();
    arrow.AddComponent<ArrowJump>();
    return hud;
}

}  // namespace

// Builds empty objects in the shape a look would deliver. The dust and the confetti stay null,
// which HeroController checks for before using them.
HeroLookParts BuildBareHeroParts(engine::GameObject& root) {
    engine::World& world = root.world();
    HeroLookParts parts;
    parts.model = &world.CreateObject("Model", &root);
    parts.hand = &world.CreateObject("HandR", parts.model);
    parts.hand->transform().SetLocalPosition({0.3f, kModelHeight, 0.2f});
    for (std::size_t i = 0; i < parts.weapons.size(); ++i) {
        // The array index doubles as the WeaponNames value, so the order of that enum decides
        // which model goes into which slot. BuildHero relies on the same mapping.
        const auto weapon = static_cast<WeaponNames>(i);
        engine::GameObject& model = world.CreateObject(std::string(ToName(weapon)), parts.hand);
        if (IsRanged(weapon)) {
            world.CreateObject("Projectile", &model).transform().SetLocalPosition({0.0f, 0.0f, 0.4f});
        }
        // Each model starts inactive, so the hand looks empty until a weapon is switched on.
        model.SetActive(false);
        parts.weapons[i] = &model;
    }
    return parts;
}

// Expects a fresh root, since a second call would add the components again. The hero is not ready
// to play afterwards: HeroController::Init must still collect the colliders, bind the events and
// enter the menu state.
void BuildHero(engine::GameObject& root, const HeroBuildOptions& options) {
    engine::World& world = root.world();
    root.SetTag(kHeroTag);
    root.SetLayer(GameLayers::Hero);

    auto& body = root.AddComponent<engine::Rigidbody>();
    // No gravity acts on the hero and collisions cannot tip or spin it; its facing is set by code.
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(kCapsuleRadius);
    capsule.SetHeight(kCapsuleHeight);
    // Raising the centre by half the height puts the capsule's bottom at the root's origin: 1.6 /
    // 2 = 0.8, so it spans 0 to 1.6.
    capsule.SetCenter({0.0f, kCapsuleHeight / 2.0f, 0.0f});
    // Its own material: the hero's bounce is switched per level.
    capsule.SetSharedMaterial(std::make_shared<engine::PhysicsMaterial>());

    root.AddComponent<Health>(options.maxHealth);
    root.AddComponent<CharacterDeath>().isPlayer = true;
    auto& marker = root.AddComponent<EyeDetectableObject>(DetectableObjectType::MAIN_HERO);

    // The attack zone is drawn on the floor in the hero's colour, a little below the guards'
    // cones so that the two never fight over the same height.
    engine::GameObject& zone = world.CreateObject("AttackZone", &root);
    zone.transform().SetLocalPosition({0.0f, kAttackZoneHeight, 0.0f});
    zone.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        std::make_shared<engine::Material>(kAttackZoneColor, false));
    auto& cone = zone.AddComponent<EyeDetector>();
    cone.targetMask = engine::LayerBit(GameLayers::Enemy);
    cone.obstacleMask = GameLayers::SightBlockersMask;
    // The melee reach is only a starting value. HeroController sets angle and radius again at each
    // level start, by the type of the weapon in force.
    cone.viewAngle = HeroController::EYE_ANGLE_MELEE;
    cone.viewRadius = HeroController::EYE_RANGE_MELEE;

    HeroLookParts parts = options.dress ? options.dress(root) : BuildBareHeroParts(root);
    // The animator, the relay and the weapon container need an object to live on, so a look
    // without a model gets an empty one.
    if (parts.model == nullptr) {
        parts.model = &world.CreateObject("Model", &root);
    }
    auto& animator = parts.model->AddComponent<engine::Animator>(LoadController(options));
    // The relay's object is the one HeroController scales to zero to hide the hero, so it has to
    // be the model itself.
    auto& relay = parts.model->AddComponent<HeroAnimController>();
    auto& weapons = parts.model->AddComponent<WeaponContainer>();
    for (std::size_t i = 0; i < parts.weapons.size(); ++i) {
        // A look may leave slots empty; the null is passed on as it is.
        weapons.SetModel(static_cast<WeaponNames>(i), parts.weapons[i]);
    }

    auto& weapon = root.AddComponent<HeroWeapon>();
    weapon.Init();

    root.AddComponent<HostagesHandler>();
    root.AddComponent<HealthBarParameters>(glm::vec3(0.0f, 2.15f, 0.0f), HealthBarKind::Player);
    engine::GameObject& hud = BuildHeroHud(root);
    engine::GameObject& vanish = world.CreateObject("DissapearParticles", &root);
    vanish.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& puff = vanish.AddComponent<engine::ParticleSystem>(VanishPuff());

    // Added once the parts it refers to exist. FeetDust and the confetti may still be null here.
    auto& hero = root.AddComponent<HeroController>();
    hero.HUD = &hud;
    hero.BoxPrefab = kHideBoxPath;
    hero.DissapearParticles = &puff;
    hero.RigidBody = &body;
    hero.HeroAnimController = &relay;
    hero.EyeDetector = &cone;
    hero.eyeDetectableObject = &marker;
    hero.Weapon = &weapon;
    hero.Animator = &animator;
    hero.WeaponContainer = &weapons;
    hero.AttackZoneReadyColor = kAttackZoneReadyColor;
    hero.FeetDust = parts.feetDust;
    hero.Confeti1 = parts.confetti1;
    hero.Confeti2 = parts.confetti2;
    root.AddComponent<HeroNewMovement>();
}

}  // namespace duskveil
