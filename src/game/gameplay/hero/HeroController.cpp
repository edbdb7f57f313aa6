/*
 * Runs the hero through a level, from the menu through moving and attacking to a win or a defeat.
 * The attack cone's enter and leave events maintain the list of enemies in reach, and that list
 * enables the weapon. UseWeapon picks the nearest enemy and starts the attack clip, but damage
 * waits for the events the clip sends back through the animation relay. The end of the knife clip,
 * or a pause after a burst, returns the hero to INPUT_MOVING. Init has to run before StartLevel,
 * because it collects the colliders and binds the relay and weapon events.
 */
#include "game/gameplay/hero/HeroController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/BattleSessionData.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/WeaponModel.h"
#include "game/flow/GameController.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/enemies/HeroSkinable.h"
#include "game/gameplay/enemies/Health.h"
#include "game/gameplay/hero/AbilityToBox.h"
#include "game/gameplay/hero/HeroAnimController.h"
#include "game/gameplay/hero/HeroAnimProps.h"
#include "game/gameplay/hero/HeroWeapon.h"
#include "game/gameplay/hero/WeaponContainer.h"
#include "game/gameplay/level_objects/Pointer.h"
#include "game/services/AbTestId.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/AutoAttackABTest.h"
#include "game/services/RemoteConfig.h"
#include "game/services/VibroManager.h"

namespace duskveil {

namespace {

// Null without game data or without a weapon in the session, so callers test the result. It is
// looked up anew each time, so a changed weapon counts from the next call on.
WeaponModel* WeaponInForce() {
    GameData* data = GameData::Current();
    return data != nullptr ? data->BattleSessionData.WeaponName() : nullptr;
}

// With no weapon in force this is false for every name, and callers fall through to their
// defaults: a burst of one, the rifle sound, the melee clip.
bool IsWeapon(WeaponNames name) {
    const WeaponModel* weapon = WeaponInForce();
    return weapon != nullptr && weapon->itemName == name;
}

// Covers a null pointer as well as an object that still exists but reports itself destroyed.
bool IsGone(const EnemyController* enemy) {
    return enemy == nullptr || enemy->IsDestroyed();
}

// The number of SHOOT_ANIM_END events that make up one attack.
int BurstLength() {
    if (IsWeapon(WeaponNames::WEAPON_RANGE_AK47)) {
        return 3;
    }
    if (IsWeapon(WeaponNames::WEAPON_RANGE_UZI)) {
        return 2;
    }
    return 1;
}

SoundName ShotSound() {
    if (IsWeapon(WeaponNames::WEAPON_RANGE_PISTOL)) {
        return SoundName::ShootPistol;
    }
    return IsWeapon(WeaponNames::WEAPON_RANGE_UZI) ? SoundName::ShootUzi : SoundName::ShootRifle;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------

void HeroController::Awake() {
    CurrentMoveSpeed = MoveSpeed;
    CaptureAnimScale();
}

// Remembers the model's own scale so that SetTransparent can bring it back from zero. It is taken
// once, by Awake or Init, whichever first finds the relay assigned. Capturing again while the hero
// is hidden would store zero and leave him invisible for good.
void HeroController::CaptureAnimScale() {
    if (duskveil::HeroAnimController* relay = HeroAnimController.Get();
        relay != nullptr && !_animScaleCaptured) {
        _animScale = relay->transform().localScale();
        _animScaleCaptured = true;
    }
}

void HeroController::OnEnable() {
    SubscribeCone();
}

// A disabled hero hears neither the cone nor the button. OnEnable restores only the cone; the
// button has to be bound again through BindAttackButton.
void HeroController::OnDisable() {
    UnsubscribeCone();
    UnbindAttackButton();
}

// These handlers and delayed calls capture this, and the relay or the weapon may outlive the
// controller. Left in place, a late event would call into a dead object. An id of 0 means nothing
// was subscribed.
void HeroController::OnDestroy() {
    if (duskveil::HeroAnimController* relay = HeroAnimController.Get(); relay != nullptr && _animEvent != 0) {
        relay->OnAnimEvent.Unsubscribe(_animEvent);
    }
    if (duskveil::HeroWeapon* weapon = Weapon.Get(); weapon != nullptr && _weaponState != 0) {
        weapon->OnStateChanged.Unsubscribe(_weaponState);
    }
    _shootingPause.Cancel();
    _confettiDelay.Cancel();
}

// Calling this again for the same cone does nothing, so OnEnable and Init can both try without
// doubling the handlers. Init's try matters when the cone is assigned after OnEnable has run. A
// different cone replaces the old subscription.
void HeroController::SubscribeCone() {
    duskveil::EyeDetector* cone = EyeDetector.Get();
    if (cone == nullptr || _subscribedCone.Get() == cone) {
        return;
    }
    UnsubscribeCone();
    _coneEntered = cone->OnTargetEntered.Subscribe([this](EyeDetectableObject* t) { OnEyeTargetEntered(t); });
    _coneLeaved = cone->OnTargetLeaved.Subscribe([this](EyeDetectableObject* t) { OnEyeTargetLeaved(t); });
    _subscribedCone = cone;
}

// Works on the remembered cone rather than on EyeDetector, because that field may have been
// pointed at another cone since.
void HeroController::UnsubscribeCone() {
    if (duskveil::EyeDetector* cone = _subscribedCone.Get()) {
        cone->OnTargetEntered.Unsubscribe(_coneEntered);
        cone->OnTargetLeaved.Unsubscribe(_coneLeaved);
    }
    _subscribedCone.Reset();
    _coneEntered = _coneLeaved = 0;
}

// Keeps a raw pointer to the event, so the event must live as long as owner, whose lifeline is
// stored beside it. The handler holds a Ref, so a press after the hero is gone does nothing.
void HeroController::BindAttackButton(engine::Event<>& eventAttack, const engine::Object& owner) {
    UnbindAttackButton();
    _attackEvent = &eventAttack;
    _attackEventOwner = owner.Lifeline();
    engine::Ref<HeroController> self(this);
    _attackSubscription = eventAttack.Subscribe([self] {
        if (HeroController* hero = self.Get()) {
            hero->OnKillButtonClicked();
        }
    });
}

// Once the owner has expired its event is gone too, and unsubscribing would touch freed memory. In
// that case only the fields are cleared.
void HeroController::UnbindAttackButton() {
    if (_attackEvent != nullptr && !_attackEventOwner.expired()) {
        _attackEvent->Unsubscribe(_attackSubscription);
    }
    _attackEvent = nullptr;
    _attackEventOwner.reset();
    _attackSubscription = 0;
}

// ---- game controller calls --------------------------------------------------

void HeroController::Init(GameController* gameController) {
    // Init may run more than once: the collider lists are rebuilt, the event subscriptions are
    // guarded by their ids, and an existing box ability is kept.
    _gameController = gameController;
    CaptureAnimScale();
    if (RigidBody.Get() == nullptr) {
        RigidBody = gameObject().GetComponent<engine::Rigidbody>();
    }
    _colliders.clear();
    _bounceColliders.clear();
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) {
        _colliders.emplace_back(collider);
        if (const auto& material = collider->sharedMaterial()) {
            // The hero starts without bounce; StartLevel raises it to 1 and LevelEnded takes it
            // back to 0. Colliders without a material stay out of the bounce list.
            material->bounciness = 0.0f;
            _bounceColliders.emplace_back(collider);
        }
    }
    _insideAttackZones.clear();

    if (duskveil::HeroAnimController* relay = HeroAnimController.Get(); relay != nullptr && _animEvent == 0) {
        _animEvent = relay->OnAnimEvent.Subscribe([this](HeroAnimEventType type) { OnHeroAnimEvent(type); });
    }
    if (duskveil::HeroWeapon* weapon = Weapon.Get()) {
        if (_weaponState == 0) {
            _weaponState =
                weapon->OnStateChanged.Subscribe([this](EquipmentState s) { OnWeaponStateChanged(s); });
        }
        weapon->Init();
        // Set after the weapon's own Init, so the weapon in force has the last word on the
        // cooldown.
        if (const WeaponModel* inForce = WeaponInForce()) {
            weapon->CooldownDuration = inForce->cooldown;
        }
    }
    InitAbilities();
    PutOnCurrentSkin();
    SetState(HeroState::IN_MENU);
    // SetState ignores a state that is already in force, so this turns the overlay off even when
    // Init runs again in the menu.
    SetHudEnabled(false);
    if (eyeDetectableObject.Get() == nullptr) {
        eyeDetectableObject = gameObject().GetComponentInChildren<EyeDetectableObject>(true);
    }
    SubscribeCone();
    _inited = true;
}

// The skin the player chose in the shop (or was given), worn from the first frame on.
void HeroController::PutOnCurrentSkin() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (data != nullptr) {
        SetSkin(std::string(ToName(data->UserGameProgressData.ShopAndItems.CurrentSkin)));
    }
}

void HeroController::SetSkin(const std::string& skin) {
    if (HeroSkinableAlive* look = HeroSkin.Get()) {
        look->SetSkin(skin);
    }
}

void HeroController::InitAbilities() {
    // Without this check each Init would add another container and another box.
    if (AbilityToBox.Get() != nullptr) {
        return;
    }
    engine::GameObject& container = world().CreateObject("AbilitiesContainer", &gameObject());
    AbilitiesGO = &container;
    auto& box = container.AddComponent<duskveil::AbilityToBox>();
    box.Init(*this);
    box.PrewarmDuration = 0.0f;
    box.CooldownDuration = 0.0f;
    AbilityToBox = &box;
    engine::Ref<HeroController> self(this);
    // The handlers hold a Ref instead of this, so they do nothing once the hero is gone. The puff
    // plays on the way into the box and is cut off, particles included, on the way out.
    box.OnUse.Subscribe([self] {
        HeroController* hero = self.Get();
        if (engine::ParticleSystem* particles = hero != nullptr ? hero->DissapearParticles.Get() : nullptr) {
            particles->Play();
        }
    });
    box.OnStopUse.Subscribe([self] {
        HeroController* hero = self.Get();
        if (engine::ParticleSystem* particles = hero != nullptr ? hero->DissapearParticles.Get() : nullptr) {
            particles->Clear();
            particles->Stop();
        }
    });
}

// The body is placed along with the transform so that physics and scene agree on the pose.
// Clearing both velocities keeps motion from the last level from carrying the hero off the start
// point.
void HeroController::SetStartLevelPosition(const glm::vec3& position, const glm::quat& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (engine::Rigidbody* body = RigidBody.Get()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void HeroController::SetTransparent(bool transparent) {
    _transparent = transparent;
    if (duskveil::HeroAnimController* relay = HeroAnimController.Get()) {
        // A zero scale hides the model while its object stays active, so the Animator and the
        // relay on it are not switched off.
        relay->transform().SetLocalScale(transparent ? glm::vec3(0.0f) : _animScale);
    }
    for (const auto& ref : _colliders) {
        // Only solid colliders are switched; triggers on the hero keep their setting.
        if (engine::Collider* collider = ref.Get(); collider != nullptr && !collider->isTrigger()) {
            collider->SetEnabled(!transparent);
        }
    }
    // Visible again means movable again: a hero that was hidden or has died and is revived at the
    // next level must not stay a kinematic statue.
    if (engine::Rigidbody* body = RigidBody.Get()) {
        body->SetKinematic(transparent);
    }
}

// Clears what the last level left on the hero, from confetti and cooldown to zone flags and input.
// The state is not touched; StartLevel sets it afterwards.
void HeroController::ResetPrevLevelEffects() {
    for (const auto& confetti : {Confeti1, Confeti2}) {
        if (engine::ParticleSystem* effect = confetti.Get()) {
            effect->Stop();
            effect->Clear();
        }
    }
    if (duskveil::HeroWeapon* weapon = Weapon.Get()) {
        weapon->Reset();
    }
    if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
        container->UpdateCurWeapon();
    }
    if (AppSoundPlayer* sounds = AppSoundPlayer::Current()) {
        sounds->StopStartLevelSounds();
    }
    if (duskveil::AbilityToBox* box = AbilityToBox.Get()) {
        box->ResetBeforeStartLevel();
    }
    IsInChestZone = false;
    IsInCageZone = false;
    ResetAnimationFlags();
    ResetMovement();
}

// Needs Init first, since the bounce is applied to the colliders collected there. For a hero
// coming from a menu the state changes near the end, so MakeKill, which demands INPUT_MOVING,
// starts nothing before health, weapon and reach are set up.
void HeroController::StartLevel() {
    if (auto* health = gameObject().GetComponent<Health>()) {
        health->Init();
    }
    if (auto* death = gameObject().GetComponent<CharacterDeath>()) {
        death->Init();
    }
    if (auto* pointer = gameObject().GetComponentInChildren<Pointer>(true)) {
        pointer->Init();
    }
    SetBounciness(1.0f);
    ResetPrevLevelEffects();
    UpdateRouletteAbilities();
    if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
        container->UpdateCurWeapon();
    }
    const WeaponModel* weapon = WeaponInForce();
    if (duskveil::HeroWeapon* cooldown = Weapon.Get(); cooldown != nullptr && weapon != nullptr) {
        cooldown->CooldownDuration = weapon->cooldown;
    }
    if (engine::Animator* animator = Animator.Get()) {
        // The default also covers having no weapon in force.
        float attackId = static_cast<float>(HeroAnimAttackId::MELEE_COMBO);
        if (IsWeapon(WeaponNames::WEAPON_RANGE_AK47)) {
            attackId = static_cast<float>(HeroAnimAttackId::AK_47);
        } else if (IsWeapon(WeaponNames::WEAPON_RANGE_UZI)) {
            attackId = static_cast<float>(HeroAnimAttackId::UZI);
        } else if (IsWeapon(WeaponNames::WEAPON_RANGE_PISTOL)) {
            attackId = static_cast<float>(HeroAnimAttackId::PISTOL);
        }
        animator->SetFloat(HeroAnimProps::ATTACK_ID, attackId);
    }
    // Comes after UpdateRouletteAbilities, so the restarted scans already use the angle and radius
    // of this level's weapon.
    if (duskveil::EyeDetector* zone = EyeDetector.Get()) {
        // The hero's attack zone lives through every level; its scans start with this one.
        zone->RestartScans();
    }
    SetHudEnabled(true);
    SetState(HeroState::INPUT_MOVING);
    TeleportCamera = true;
}

// Works out speed, box and attack reach from scratch, so a bonus that has gone leaves no trace and
// repeated calls do not add up. Without game data the hero has his base speed and no box.
void HeroController::UpdateRouletteAbilities() {
    CurrentMoveSpeed = MoveSpeed;
    bool boxEnabled = false;
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (data != nullptr) {
        const float speedUp =
            GameSettings::Current() != nullptr ? GameSettings::Current()->AbilitySettings.SpeedUpKoef : 1.0f;
        for (const RouletteAbilityBonus& bonus :
             data->UserGameProgressData.RouletteBonusData.AbilityBonusList) {
            if (bonus.AbilityType == RouletteAbilityBonusType::SPEED_BONUS) {
                // Each bonus level multiplies once more: with a MoveSpeed of 5, a factor of 1.1
                // and level 2 the result is 5 * 1.1 * 1.1 = 6.05. The sum starts from MoveSpeed,
                // so of two speed entries the later one counts and they do not combine.
                CurrentMoveSpeed = MoveSpeed * std::pow(speedUp, static_cast<float>(bonus.Level));
            } else if (bonus.AbilityType == RouletteAbilityBonusType::STEALTH) {
                boxEnabled = true;
            }
        }
    }
    if (duskveil::AbilityToBox* box = AbilityToBox.Get()) {
        box->SetIsEnabled(boxEnabled);
    }
    duskveil::EyeDetector* cone = EyeDetector.Get();
    if (cone == nullptr) {
        return;
    }
    const WeaponModel* weapon = WeaponInForce();
    const bool ranged = weapon != nullptr && weapon->weaponType == WeaponType::RANGE;
    // With no weapon in force the melee reach applies.
    cone->viewAngle = ranged ? EYE_ANGLE_SHOOT : EYE_ANGLE_MELEE;
    cone->viewRadius = ranged ? EYE_RANGE_SHOOT : EYE_RANGE_MELEE;
}

void HeroController::LevelFailed() {
    SetState(HeroState::LEVEL_FAILED_MENU);
    _insideAttackZones.clear();
}

void HeroController::LevelEnded() {
    SetBounciness(0.0f);
    SetState(HeroState::LEVEL_END_MENU);
    _insideAttackZones.clear();
}

// Hands the weapon out as its base class, so callers see just the use and cooldown cycle. Null
// when no weapon is assigned.
EquipmentCooldownComponent* HeroController::HeroWeapon() {
    return Weapon.Get();
}

// A hero without Health yields a default DamageCause.
DamageCause HeroController::LastDamage() const {
    const Health* health = gameObject().GetComponent<Health>();
    return health != nullptr ? health->LastCause() : DamageCause{};
}

engine::SubscriptionId HeroController::SubscribeHeroDead(std::function<void()> onDead) {
    return OnHeroDead.Subscribe(std::move(onDead));
}

// Wraps a plain callback for listeners that need neither the hero nor the victim. The returned id
// belongs to OnMakeKill and is needed to unsubscribe from it.
engine::SubscriptionId HeroController::SubscribeMakeKill(std::function<void()> onKill) {
    return OnMakeKill.Subscribe(
        [onKill = std::move(onKill)](HeroController*, EnemyController*) { onKill(); });
}

// ---- state ------------------------------------------------------------------

void HeroController::SetState(HeroState newState) {
    // The actions of a state run only on a change. _state is empty until the first call, so the
    // first state gets its actions whichever it is.
    if (_state.has_value() && *_state == newState) {
        return;
    }
    switch (newState) {
        case HeroState::IN_MENU:
            SetHudEnabled(false);
            SetFeetDust(false);
            break;
        case HeroState::IN_SHOP:
            if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
                container->OnAttackEnd();
            }
            break;
        case HeroState::INPUT_MOVING:
            // For a knife attack this is where IS_ATTACKING goes down; after a burst
            // OnShootAnimEnd has already cleared it.
            ResetAnimationFlags();
            SetFeetDust(true);
            break;
        case HeroState::ATTACK_ANIM:
            if (engine::Animator* animator = Animator.Get()) {
                animator->SetSpeed(1.0f);
                animator->SetBool(HeroAnimProps::IS_ATTACKING, true);
            }
            if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
                container->OnAttackBegin();
            }
            // An attack brings the hero out of the box.
            if (duskveil::AbilityToBox* box = AbilityToBox.Get();
                box != nullptr && box->State() == EquipmentState::USING) {
                box->StopUse();
            }
            break;
        case HeroState::LEVEL_END_MENU:
            // Only schedules the burst. _state is assigned further down, and the callback looks at
            // it when the delay is over.
            StartConfettiDelay();
            SetHudEnabled(false);
            SetFeetDust(false);
            ResetAnimationFlags();
            ResetMovement();
            break;
        case HeroState::LEVEL_FAILED_MENU:
            SetHudEnabled(false);
            // Assigned early because ResetMovement can raise OnWasMoveInputChanged, and its
            // listeners then already find the failed state.
            _state = newState;
            ResetAnimationFlags();
            ResetMovement();
            break;
        case HeroState::PRE_LEVEL_INTRO_LIFT_ANIM:
            break;
    }
    _state = newState;
}

// Raises the event only on a real change and after storing the value, so a listener that asks the
// hero back gets the new one.
void HeroController::SetWasMoveInput(bool value) {
    if (value == _wasMoveInput) {
        return;
    }
    _wasMoveInput = value;
    OnWasMoveInputChanged.Raise(value);
}

void HeroController::ResetAnimationFlags() {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetBool(HeroAnimProps::IS_WALKING, false);
        animator->SetBool(HeroAnimProps::IS_ATTACKING, false);
        animator->SetBool(HeroAnimProps::IS_STANDING_STRAIGHT, false);
    }
}

void HeroController::ResetMovement() {
    // The input is cleared together with the velocity, as a leftover axis could set the hero
    // moving again.
    InputAxis = glm::vec2(0.0f);
    if (engine::Rigidbody* body = RigidBody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
    }
    SetWasMoveInput(false);
}

// Changes the materials in place. Each collider is checked again, since it may have been destroyed
// or have lost its material since Init.
void HeroController::SetBounciness(float bounciness) {
    for (const auto& ref : _bounceColliders) {
        if (engine::Collider* collider = ref.Get(); collider != nullptr && collider->sharedMaterial()) {
            collider->sharedMaterial()->bounciness = bounciness;
        }
    }
}

void HeroController::SetHudEnabled(bool enabled) {
    if (engine::GameObject* hud = HUD.Get()) {
        hud->SetActive(enabled);
    }
    // The attack zone on the floor is part of the hero's overlay of play: the player sees the
    // reach an attack needs while playing, and nothing of it in the lobby or on the way out.
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        cone->SetMeshEnabled(enabled);
        // The list of enemies may have changed while the zone was hidden, so its colour is chosen
        // afresh.
        if (enabled) {
            ShowAttackZoneColor();
        }
    }
}

// Does nothing until the cone has started, because the colour at rest is read from it. A single
// enemy in the list is enough for the ready colour.
void HeroController::ShowAttackZoneColor() {
    duskveil::EyeDetector* cone = EyeDetector.Get();
    if (cone == nullptr || !cone->IsStarted()) {
        return;
    }
    cone->SetMeshColor(_insideAttackZones.empty() ? cone->StartMeshColor() : AttackZoneReadyColor, true);
}

void HeroController::SetFeetDust(bool active) {
    if (engine::ParticleSystem* dust = FeetDust.Get()) {
        dust->gameObject().SetActive(active);
    }
}

void HeroController::StartConfettiDelay() {
    // At most one burst is pending at a time.
    _confettiDelay.Cancel();
    _confettiDelay = world().scheduler().After(
        kConfettiDelay, engine::Clock::Game,
        [this] {
            // The next level may have begun during the delay, and the confetti is then dropped.
            // IN_MENU counts as well, for a hero who is already back in the lobby.
            if (IsInState(HeroState::IN_MENU) || IsInState(HeroState::LEVEL_END_MENU)) {
                for (const auto& confetti : {Confeti1, Confeti2}) {
                    if (engine::ParticleSystem* effect = confetti.Get()) {
                        effect->Play();
                    }
                }
            }
        },
        this);
}

// ---- attack zone ------------------------------------------------------------

EnemyController* HeroController::ZoneEnemy(EyeDetectableObject* target) const {
    // Both the enter and the leave handler use this filter, so neither reacts to other detectable
    // objects or to enemies that are dead or about to die. The controller is looked up through the
    // parents, since the marker may sit on a child of the enemy.
    if (target == nullptr || target->Type != DetectableObjectType::ENEMY) {
        return nullptr;
    }
    EnemyController* enemy = target->gameObject().GetComponentInParent<EnemyController>();
    if (enemy == nullptr || enemy->IsKilled() || enemy->IsWaitingForKill) {
        return nullptr;
    }
    return enemy;
}

void HeroController::OnEyeTargetEntered(EyeDetectableObject* target) {
    EnemyController* enemy = ZoneEnemy(target);
    if (enemy == nullptr) {
        return;
    }
    // The list holds an enemy at most once, so the count stays right if the cone reports the same
    // target twice.
    if (std::find(_insideAttackZones.begin(), _insideAttackZones.end(), enemy) == _insideAttackZones.end()) {
        _insideAttackZones.emplace_back(enemy);
    }
    OnEnteredAttackZone.Raise(enemy);
    UpdateZoneCount();
    // Has to follow UpdateZoneCount, which enables the weapon; checked earlier, an auto attack
    // could find the weapon not yet ready.
    CheckAutokill();
}

void HeroController::OnEyeTargetLeaved(EyeDetectableObject* target) {
    EnemyController* enemy = ZoneEnemy(target);
    if (enemy == nullptr) {
        return;
    }
    std::erase(_insideAttackZones, engine::Ref<EnemyController>(enemy));
    UpdateZoneCount();
    // Raised after the count has gone down, while OnEnteredAttackZone is raised before it goes up.
    // Listeners that read the session's count see the new value here and the old one there.
    OnExitAttackZone.Raise(enemy);
}

// Has to follow each change to the list during play. The weapon's enabled flag, the count in the
// session and the colour on the floor are derived from its size here and would otherwise drift
// apart.
void HeroController::UpdateZoneCount() {
    const int count = static_cast<int>(_insideAttackZones.size());
    if (GameData* data = GameData::Current()) {
        data->BattleSessionData.SetInsideAttackZonesCount(count);
    }
    if (duskveil::HeroWeapon* weapon = Weapon.Get()) {
        weapon->SetIsEnabled(count > 0);
    }
    ShowAttackZoneColor();
}

// Called at the two moments an attack can become possible: an enemy enters the zone, or the weapon
// turns ready. The decision itself carries the action; without remote config or a decision,
// nothing is started from here.
void HeroController::CheckAutokill() {
    if (!RemoteConfig::IsInitialized()) {
        return;
    }
    Decision* decision = RemoteConfig::GetDecision(AbTestId::AutoAttack);
    if (decision == nullptr) {
        return;
    }
    decision->Execute();
}

// Compares squared distances, which give the same order without a root: offsets of (3, 0, 4) and
// (0, 0, 4.5) give 25 and 20.25, so the second enemy is chosen. Destroyed enemies are skipped but
// stay in the list, so the result can be null although the list is not empty.
EnemyController* HeroController::NearestInZone() const {
    EnemyController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const glm::vec3 here = transform().position();
    for (const auto& ref : _insideAttackZones) {
        EnemyController* enemy = ref.Get();
        if (IsGone(enemy)) {
            continue;
        }
        const glm::vec3 d = enemy->transform().position() - here;
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) {  // strictly nearer: the earlier entry wins a tie
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

// ---- attacks ----------------------------------------------------------------

void HeroController::OnKillButtonClicked() {
    UseWeapon();
}

// A press counts only while the weapon is ACTIVE, so presses during a use or a cooldown are
// dropped and not queued.
void HeroController::UseWeapon() {
    duskveil::HeroWeapon* weapon = Weapon.Get();
    if (weapon == nullptr || weapon->State() != EquipmentState::ACTIVE || _insideAttackZones.empty()) {
        return;
    }
    EnemyController* victim = NearestInZone();
    // The list may hold nothing but destroyed enemies, so checking that it is not empty does not
    // suffice.
    if (victim == nullptr) {
        return;
    }
    weapon->Use();
    VibroManager::Play(HapticKind::MediumImpact);
    if (const WeaponModel* inForce = WeaponInForce();
        inForce != nullptr && inForce->weaponType == WeaponType::MELEE) {
        AppSoundPlayer::Play(SoundName::MeleeAttack);
    }
    MakeKill(*victim);
    UpdateZoneCount();
}

// Opens the attack on one victim and deals no damage yet. Being limited to INPUT_MOVING, it cannot
// swap the victim of an attack under way.
void HeroController::MakeKill(EnemyController& enemy) {
    if (!IsInState(HeroState::INPUT_MOVING)) {
        return;
    }
    if (GameController* controller = _gameController.Get()) {
        controller->SetCurrentKillingTarget(&enemy);
    }
    _killTarget = &enemy;
    // Both must start fresh for each attack: a flag left true would swallow the damage of this
    // burst, and a leftover shot count would cut it short.
    _sendedKilledEvent = false;
    _shots = 0;
    if (engine::Rigidbody* body = RigidBody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
    }
    SetState(HeroState::ATTACK_ANIM);
}

// A victim with health left stays in the list and can be attacked again; one whose health is used
// up leaves it at once.
void HeroController::Hit(EnemyController* target) {
    if (IsGone(target)) {
        return;
    }
    Health* health = target->gameObject().GetComponent<Health>();
    if (health == nullptr) {
        return;
    }
    health->GetDamage(kHitDamage);
    target->RotateToPlayerOnDamageTaken(transform().position());
    if (health->HealthProgress() <= 0.0f) {
        std::erase(_insideAttackZones, engine::Ref<EnemyController>(target));
        target->IsWaitingForKill = true;
        // The cone still sees the victim, but as one waiting for its death it will never be
        // reported as leaving: the count and the button's "attack possible" go down now.
        UpdateZoneCount();
        // Raised last, so listeners find the list, the count and the victim's mark settled.
        OnMakeKill.Raise(this, target);
    }
}

void HeroController::OnHeroAnimEvent(HeroAnimEventType type) {
    switch (type) {
        case HeroAnimEventType::KNIFE_KILL_FRAME:
            Hit(_killTarget.Get());
            break;
        case HeroAnimEventType::KNIFE_ANIM_END:
            // The level may have ended while the clip was running; the hero must not be pulled
            // back into play then.
            if (IsInState(HeroState::ATTACK_ANIM)) {
                SetState(HeroState::INPUT_MOVING);
            }
            if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
                container->OnAttackEnd();
            }
            break;
        case HeroAnimEventType::SHOOT_BULLET:
            OnShootBullet();
            break;
        case HeroAnimEventType::SHOOT_ANIM_END:
            OnShootAnimEnd();
            break;
    }
}

void HeroController::OnShootBullet() {
    EnemyController* target = _killTarget.Get();
    // Aims 0.5 above the victim's origin. If the victim dies or vanishes during a burst, the
    // remaining bullets fly to the last point stored.
    if (!IsGone(target) && !target->IsKilled()) {
        _lastKillTargetPoint = target->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    }
    AppSoundPlayer::Play(ShotSound());
    // Any weapon other than the pistol and the Uzi uses this type. The projectile is given a point
    // and no victim; the damage comes from OnShootAnimEnd.
    ProjectileType type = ProjectileType::AK47;
    if (IsWeapon(WeaponNames::WEAPON_RANGE_PISTOL)) {
        type = ProjectileType::PISTOL;
    } else if (IsWeapon(WeaponNames::WEAPON_RANGE_UZI)) {
        type = ProjectileType::UZI;
    }
    if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
        container->CreateCurWeaponProjectile(_lastKillTargetPoint, type);
    }
}

// Counts the shot cycles of a burst. With the AK-47 and its burst of 3, the first call deals the
// hit and returns at 1 < 3, the second returns at 2 < 3, and the third ends the attack and starts
// the pause.
void HeroController::OnShootAnimEnd() {
    ++_shots;
    if (!_sendedKilledEvent) {
        // Only the first shot cycle of a burst deals the damage.
        _sendedKilledEvent = true;
        Hit(_killTarget.Get());
    }
    if (_shots < BurstLength()) {
        return;
    }
    if (engine::Animator* animator = Animator.Get()) {
        // The attack flag goes down now, while the state stays ATTACK_ANIM until the pause is
        // over.
        animator->SetBool(HeroAnimProps::IS_ATTACKING, false);
    }
    _shots = 0;
    StartShootingPause();
    if (duskveil::WeaponContainer* container = WeaponContainer.Get()) {
        container->OnAttackEnd();
    }
}

// Holds the hero in ATTACK_ANIM for kShootingPause after a burst, during which MakeKill refuses a
// new attack.
void HeroController::StartShootingPause() {
    if (!IsInState(HeroState::ATTACK_ANIM)) {
        return;
    }
    _shootingPause.Cancel();
    _shootingPause = world().scheduler().After(
        kShootingPause, engine::Clock::Game,
        [this] {
            // Checked again because the state may have changed during the pause, for example
            // through the end of the level.
            if (IsInState(HeroState::ATTACK_ANIM)) {
                SetState(HeroState::INPUT_MOVING);
            }
        },
        this);
}

// An enemy that stays in the zone through the whole cooldown causes no new enter event, so the
// weapon turning ready has to prompt the auto attack.
void HeroController::OnWeaponStateChanged(EquipmentState state) {
    if (state == EquipmentState::ACTIVE) {
        CheckAutokill();
    }
}

// Stops a running use before disabling the box, since clearing the flag does not end it.
// UpdateRouletteAbilities decides at the next level start whether the box is enabled again.
void HeroController::OnDead() {
    if (duskveil::AbilityToBox* box = AbilityToBox.Get()) {
        box->StopUse();
        box->SetIsEnabled(false);
    }
}

// Kept apart from OnDead, so the caller chooses when listeners hear of the death.
void HeroController::RiseOnDeadEvent() {
    OnHeroDead.Raise();
}

// ---- per step ---------------------------------------------------------------

void HeroController::FixedUpdate() {
    if (IsInState(HeroState::ATTACK_ANIM)) {
        FaceKillTarget();
    }
    // The weapon cools down in every state, but the box gets time only in INPUT_MOVING, so its
    // timers stand still during an attack.
    if (duskveil::HeroWeapon* weapon = Weapon.Get()) {
        weapon->UpdateIt(world().time().fixedDeltaTime);
    }
    if (duskveil::AbilityToBox* box = AbilityToBox.Get();
        box != nullptr && IsInState(HeroState::INPUT_MOVING)) {
        box->UpdateIt(world().time().fixedDeltaTime);
    }
}

void HeroController::FaceKillTarget() {
    EnemyController* target = _killTarget.Get();
    if (IsGone(target) || target->IsKilled()) {
        return;
    }
    const glm::vec3 to = target->transform().position() - transform().position();
    glm::vec3 euler = engine::math::ToEulerDegrees(engine::math::LookRotation(to));
    // Drops the pitch so that a victim standing higher or lower does not tilt the hero: a
    // direction of (0, 1, 1) is 45 degrees off level, yet leaves him upright and facing along +z.
    euler.x = 0.0f;
    const glm::quat facing = engine::math::EulerDegrees(euler.x, euler.y, euler.z);
    // A factor of 10 clamps to 1: the hero faces the target at once.
    const float t = std::min(1.0f, kFacingLerp);
    const glm::quat now = transform().rotation();
    const glm::quat turned = glm::slerp(now, facing, t);
    // Body and transform get the same rotation, so physics does not hold on to the old facing.
    if (engine::Rigidbody* body = RigidBody.Get()) {
        body->SetRotation(turned);
    }
    transform().SetRotation(turned);
}

// Raised every frame, with null when nobody is in reach, so listeners also learn that the zone has
// emptied.
void HeroController::Update() {
    _closestEnemy = NearestInZone();
    OnGetClossestEnemy.Raise(_closestEnemy.Get());
}

}  // namespace duskveil
