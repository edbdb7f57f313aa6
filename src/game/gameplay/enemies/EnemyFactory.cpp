/*
 * Turns an enemy's authored spec into a working object. ApplyEnemySpec places the enemy, makes
 * sure of its basic parts, copies the authored values to the controller and Health, and then
 * builds looks, vision cones and the action chain, storing references to them in the controller,
 * which is the hub the parts are reached through. Most steps reuse a component or child that is
 * already there, which lets the same code complete both a bare object and an instance of the
 * registered template.
 */
#include "game/gameplay/enemies/EnemyFactory.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameLayers.h"
#include "game/flow/LevelObjectIndex.h"
#include "game/flow/level_format/ActionSpec.h"
#include "game/flow/level_format/EnemySpec.h"
#include "game/gameplay/enemies/AIChainAction.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/DoQuestAction.h"
#include "game/gameplay/enemies/EnemyAnimController.h"
#include "game/gameplay/enemies/EnemyAssets.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EnemyWeaponContainer.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/MeleeAttack.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookTemplates.h"

namespace duskveil {

namespace {

constexpr float kTurnSpeed = 360.0f;
constexpr float kHitVolumeRadius = 0.25f;
constexpr float kCapsuleHeight = 1.6f;

// Depth-first search that tests the root itself before its children, so the first match in child
// order wins; null when no object bears the name.
engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) {
        return &root;
    }
    for (const auto& child : root.children()) {
        if (engine::GameObject* found = FindDeep(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Returns the object's component of this type, adding it if absent. The arguments reach the
// constructor only when the component is added; an existing one keeps its settings, so callers
// assign whatever must hold in both cases afterwards.
template <class T, class... Args>
T& Ensure(engine::GameObject& object, Args&&... args) {
    if (T* existing = object.GetComponent<T>()) {
        return *existing;
    }
    return object.AddComponent<T>(std::forward<Args>(args)...);
}

engine::GameObject& EnsureChild(engine::GameObject& parent, std::string_view name) {
    if (engine::Transform* child = parent.transform().Find(name)) {
        return child->gameObject();
    }
    return parent.world().CreateObject(std::string(name), &parent);
}

// The sign over the head: the looks' template, or an empty holder when there is none.
engine::GameObject& BuildSign(engine::GameObject& anchor, std::string_view path, std::string_view name) {
    engine::World& world = anchor.world();
    engine::GameObject* sign = world.resources().Has(path) ? world.Instantiate(path, &anchor) : nullptr;
    if (sign == nullptr) {
        sign = &world.CreateObject(std::string(name), &anchor);
    }
    // An instantiated template may bear another name, so both branches end with the same one.
    sign->SetName(std::string(name));
    // Signs start hidden; they are switched on at run time through the controller's references.
    sign->SetActive(false);
    return *sign;
}

// Makes the hammer's striking part a trigger sphere with a MeleeAttack. Without a marked child the
// hammer object itself takes the role. The collider starts disabled and is found below the hammer
// by EnemyWeaponContainer::SetCollidersActive, which enables it for a blow.
void AddHammerHitVolume(engine::GameObject& hammer) {
    engine::GameObject* head = FindDeep(hammer, look_parts::kHitVolume);
    engine::GameObject& volume = head != nullptr ? *head : hammer;
    volume.SetLayer(GameLayers::Triggers);
    auto& collider = Ensure<engine::SphereCollider>(volume);
    collider.SetRadius(kHitVolumeRadius);
    collider.SetTrigger(true);
    collider.SetEnabled(false);
    Ensure<MeleeAttack>(volume);
}

// Builds the model and wires animator, relay, weapons, signs and body points into the controller.
// The presence of the model child marks the work as done, so applying another spec to the same
// enemy keeps the first looks.
void BuildLooks(engine::GameObject& enemy, const EnemySpec& spec, EnemyController& controller) {
    if (enemy.transform().Find(look_parts::kModel) != nullptr) {
        return;  // applied before
    }
    CharacterLook look = BuildEnemyLook(enemy, spec.modelId, spec.colorId, spec.skinId,
                                        spec.currentWeaponType, spec.usesWeapon);
    // Without a built model an empty child of the same name stands in, so the components below
    // have an owner and the check above still recognises the enemy next time.
    engine::GameObject& model = look.model != nullptr ? *look.model : EnsureChild(enemy, look_parts::kModel);

    std::shared_ptr<const engine::AnimatorController> animController;
    // The assets service exists once RegisterEnemyTemplate has run in this world; otherwise the
    // animator is created with a null controller.
    if (auto* assets = enemy.world().GetService<EnemyAssets>()) {
        animController = assets->AnimController();
    }
    auto& animator = Ensure<engine::Animator>(model, animController);
    auto& relay = Ensure<EnemyAnimController>(model);
    controller.Animator = &animator;
    controller.EnemyAnimController = &relay;

    auto& weapons = Ensure<EnemyWeaponContainer>(model);
    const EnemyWeaponLooks found = FindEnemyWeaponLooks(enemy);
    weapons.Hammer = found.Get(EnemyWeapons::Hammer);
    weapons.Gun = found.Get(EnemyWeapons::Gun);
    weapons.Uzi = found.Get(EnemyWeapons::Uzi);
    weapons.Ak47 = found.Get(EnemyWeapons::Ak47);
    if (engine::GameObject* hammer = weapons.Hammer.Get()) {
        AddHammerHitVolume(*hammer);
    }
    controller.weaponContainer = &weapons;

    engine::GameObject& anchor = look.signAnchor != nullptr ? *look.signAnchor : enemy;
    controller.QuestionSign = &BuildSign(anchor, look_paths::kQuestionSign, "QuestionSign");
    controller.AttentionSign = &BuildSign(anchor, look_paths::kAttentionSign, "AttentionSign");
    controller.FearParticles = &BuildSign(anchor, look_paths::kFearSign, "FearParticles");
    controller.bulletStartPosition = look.bulletStart;
    controller.BloodParticlePos = look.bloodPoint;
    controller.DeadBodyPosition = look.deadBodyPoint;
}

// The chain as components under one holder, linked in the map's order; the last link has no
// next action, so the enemy starts again at its first.
void BuildChain(engine::GameObject& enemy, const std::vector<const ActionSpec*>& chain,
                EnemyController& controller, const LevelObjectIndex& objects) {
    engine::GameObject& holder = EnsureChild(enemy, EnemyFactory::kChainHolderName);
    // The map gives world points; a MOVE target is kept in the frame of the enemy's parent.
    const glm::vec3 parentOffset = enemy.transform().position() - enemy.transform().localPosition();
    AIChainAction* previous = nullptr;
    for (const ActionSpec* spec : chain) {
        // A skipped entry leaves no gap: for A, null, B the variable previous still holds A, so A
        // is linked straight to B.
        if (spec == nullptr) {
            continue;
        }
        engine::GameObject& link =
            enemy.world().CreateObject(spec->name.empty() ? "Action" : spec->name, &holder);
        AIChainAction* action = nullptr;
        if (spec->type == ActionType::DO_QUEST) {
            auto& quest = link.AddComponent<DoQuestAction>();
            quest.Duration = spec->duration;
            if (spec->faceTarget) {
                quest.QuestTargetObj = objects.Find(*spec->faceTarget);
            }
            action = &quest;
        } else {
            action = &link.AddComponent<AIChainAction>(spec->type);
        }
        // With the enemy at world x 12 and local x 2, parentOffset is 10, and a map target at x 15
        // is stored as 5. EnemyController::GlobalTarget adds the offset back. These parameters are
        // filled for every action type, whether or not it uses them.
        action->MoveParams.TargetPosition = spec->position - parentOffset;
        action->StandingParams.Duration = spec->duration;
        action->StandingParams.Facing = spec->facing;
        action->UnitGO = &enemy;
        action->PrevAction = previous;
        // The first action made has no predecessor and becomes the chain's entry; an empty chain
        // leaves FirstAction as it was.
        if (previous != nullptr) {
            previous->NextAction = action;
        } else {
            controller.FirstAction = action;
        }
        previous = action;
    }
}

}  // namespace

void EnemyFactory::RegisterEnemyTemplate(engine::World& world, const std::filesystem::path& contentDir) {
    // The controller is loaded from disk once per world, even when the template is registered
    // again.
    if (world.GetService<EnemyAssets>() == nullptr) {
        world.AddService<EnemyAssets>(EnemyAssets::LoadController(contentDir));
    }
    world.resources().Register(kEnemyTemplate, [](engine::GameObject& root) { EnsureEnemyParts(root); });
}

void EnemyFactory::EnsureEnemyParts(engine::GameObject& enemy) {
    enemy.SetTag("Enemy");
    enemy.SetLayer(GameLayers::Enemy);
    auto& body = Ensure<engine::Rigidbody>(enemy);
    // Kinematic, so physics forces don't push the enemy around while the navigation agent moves
    // it.
    body.SetKinematic(true);
    auto& capsule = Ensure<engine::CapsuleCollider>(enemy);
    capsule.SetRadius(kBodyRadius);
    capsule.SetHeight(kCapsuleHeight);
    // Half of 1.6 puts the centre 0.8 above the origin, so the capsule stands on the enemy's
    // origin instead of being centred on it.
    capsule.SetCenter({0.0f, kCapsuleHeight * 0.5f, 0.0f});
    Ensure<EyeDetectableObject>(enemy, DetectableObjectType::ENEMY);
    Ensure<Health>(enemy);
    auto& agent = Ensure<engine::NavMeshAgent>(enemy);
    agent.speed = kWalkSpeed;
    agent.angularSpeed = kTurnSpeed;
    // The agent starts disabled, and since this runs on every call, calling EnsureEnemyParts on an
    // enemy already walking would switch its agent off.
    agent.SetEnabled(false);
    auto& controller = Ensure<EnemyController>(enemy);
    controller.Agent = &agent;
    Ensure<CharacterDeath>(enemy);
}

EyeDetector& EnemyFactory::BuildCone(engine::GameObject& enemy, const char* name, const ConeSpec& spec) {
    engine::GameObject& coneObject = EnsureChild(enemy, name);
    coneObject.transform().SetLocalPosition({0.0f, kConeHeight, 0.0f});
    // The identity rotation (w comes first) points the cone along the enemy's own forward, and as
    // a child it turns with the enemy.
    coneObject.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto& renderer = Ensure<engine::MeshRenderer>(coneObject);
    // Each cone gets a material of its own, so recolouring one enemy's cone doesn't recolour the
    // others.
    renderer.SetSharedMaterial(std::make_shared<engine::Material>(spec.colour, false));
    auto& cone = Ensure<EyeDetector>(coneObject);
    cone.viewRadius = spec.viewRadius;
    cone.viewAngle = spec.viewAngle;
    cone.meshResolution = spec.meshResolution;
    cone.NoMesh = !spec.drawn;
    // Living enemies sit on the Enemy layer, which is left out here, so the cones look for the
    // hero and dead bodies only.
    cone.targetMask = engine::LayerBit(GameLayers::Hero) | engine::LayerBit(GameLayers::DeadBodies);
    cone.obstacleMask = GameLayers::SightBlockersMask;
    return cone;
}

void ApplyEnemySpec(engine::GameObject& enemy, const EnemySpec& spec,
                    const std::vector<const ActionSpec*>& chain, const LevelObjectIndex& objects) {
    enemy.transform().SetPositionAndRotation(spec.position, engine::math::EulerDegrees(0.0f, spec.yaw, 0.0f));
    // Has to come before the component lookups below, which dereference their results unchecked.
    EnemyFactory::EnsureEnemyParts(enemy);
    auto& controller = *enemy.GetComponent<EnemyController>();
    controller.ModelId = spec.modelId;
    controller.ColorId = spec.colorId;
    controller.EnemySkinId = spec.skinId;
    controller.usesWeapon = spec.usesWeapon;
    controller.currentWeaponType = spec.currentWeaponType;
    controller.attackCooldown = spec.attackCooldown;
    controller.TimeoutAfterView = spec.timeoutAfterView;
    controller.TimeoutAfterAttack = spec.timeoutAfterAttack;
    controller.TimeSpectateDeadBody = spec.timeSpectateDeadBody;
    controller.FearCooldown = spec.fearCooldown;
    controller.RedZoneActiveColor = spec.redZoneActiveColor;

    auto& health = *enemy.GetComponent<Health>();
    // Written before Init, so that Init runs with the authored maximum.
    health.maxHealth = spec.maxHealth;
    health.Init();

    BuildLooks(enemy, spec, controller);
    controller.EyeDetector = &EnemyFactory::BuildCone(enemy, EnemyFactory::kVisibleConeName, spec.cone);
    // The second cone is optional; without it the controller's reference is not assigned.
    if (spec.secondCone.has_value()) {
        controller.InvisibleEyeDecector =
            &EnemyFactory::BuildCone(enemy, EnemyFactory::kSecondConeName, *spec.secondCone);
    }
    BuildChain(enemy, chain, controller, objects);
}

}  // namespace duskveil
