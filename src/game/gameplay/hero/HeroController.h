#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "game/flow/IGameHero.h"
#include "game/gameplay/hero/EquipmentCooldownComponent.h"
#include "game/gameplay/hero/HeroAnimEventType.h"
#include "game/gameplay/hero/HeroState.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace duskveil {

class AbilityToBox;
class EnemyController;
class EyeDetectableObject;
class EyeDetector;
class GameController;
class HeroAnimController;
class HeroSkinableAlive;
class HeroWeapon;
class WeaponContainer;

// The player character: its state, its attack zone (its own vision cone, which reports enemies),
// the choice of the victim, the kill that the attack clip drives through animation events, the
// resets between levels and the transparency used while hidden or dead.
class HeroController : public engine::Component, public IGameHero {
  public:
    static constexpr int kHitDamage = 25;
    static constexpr float kShootingPause = 0.2f;
    static constexpr float kConfettiDelay = 0.3f;
    static constexpr float kFacingLerp = 10.0f;

    // Attack-zone cone by weapon kind; the auto-attack variant narrows the radii for the run.
    static inline float EYE_RANGE_SHOOT = 5.0f;
    static inline float EYE_RANGE_MELEE = 1.1f;
    static inline float EYE_ANGLE_SHOOT = 200.0f;
    static inline float EYE_ANGLE_MELEE = 220.0f;
    // Raised every frame with the nearest enemy in the attack zone, or null (the aim icons).
    static inline engine::Event<EnemyController*> OnGetClossestEnemy;

    engine::Event<HeroController*, EnemyController*> OnMakeKill;
    engine::Event<EnemyController*> OnEnteredAttackZone;
    engine::Event<EnemyController*> OnExitAttackZone;
    engine::Event<bool> OnWasMoveInputChanged;
    engine::Event<> OnHeroDead;

    // Level values of the hero object.
    float MoveSpeed = 2.8f;
    float CurrentMoveSpeed = 2.8f;
    // Tells the camera to jump to the hero instead of following; the camera clears it.
    bool TeleportCamera = false;

    // Parts of the hero, set by the hero builder (or found at Init when left empty).
    engine::Ref<engine::Rigidbody> RigidBody;
    engine::Ref<duskveil::HeroAnimController> HeroAnimController;
    engine::Ref<duskveil::EyeDetector> EyeDetector;
    engine::Ref<EyeDetectableObject> eyeDetectableObject;
    engine::Ref<duskveil::HeroWeapon> Weapon;
    engine::Ref<engine::ParticleSystem> Confeti1;
    engine::Ref<engine::ParticleSystem> Confeti2;
    engine::Ref<engine::ParticleSystem> FeetDust;
    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<duskveil::WeaponContainer> WeaponContainer;
    // The living hero's skin; dressed in the player's current skin at Init.
    engine::Ref<HeroSkinableAlive> HeroSkin;
    // The template of the box the hide-in-box ability shows, and the ability itself (made at
    // Init under "AbilitiesContainer").
    std::string BoxPrefab;
    engine::Ref<engine::GameObject> AbilitiesGO;
    engine::Ref<duskveil::AbilityToBox> AbilityToBox;
    // Played while the hero hides in the box.
    engine::Ref<engine::ParticleSystem> DissapearParticles;
    engine::Ref<engine::GameObject> DeadBodyPosition;
    engine::Ref<engine::GameObject> BloodParticlePos;
    engine::Ref<engine::Camera> mainCamera;
    // The drawn attack zone's colour while an enemy is in reach (at rest it has its own).
    glm::vec4 AttackZoneReadyColor{1.0f, 1.0f, 1.0f, 0.5f};
    float turnSpeed = 5.0f;
    float stationaryTurnSpeedMlp = 1.0f;

    // Movement state the movement component reads and writes.
    glm::vec2 InputAxis{0.0f};
    bool prevInput = false;
    bool IsInChestZone = false;
    bool IsInCageZone = false;

    // ---- called by the game controller ------------------------------------
    void Init(GameController* gameController);
    void Init(GameController& gameController) override { Init(&gameController); }
    void SetStartLevelPosition(const glm::vec3& position, const glm::quat& rotation) override;
    void SetTransparent(bool transparent) override;
    void ResetPrevLevelEffects() override;
    void SetState(HeroState newState);
    void StartLevel() override;
    void LevelFailed() override;
    void LevelEnded() override;
    void SetStateInShop() override { SetState(HeroState::IN_SHOP); }
    // Puts on a skin of the catalogue, by its stored name ("Cop").
    void SetSkin(const std::string& skin) override;
    void SetStateInMenu() override { SetState(HeroState::IN_MENU); }
    void SetTeleportCamera(bool teleport) override { TeleportCamera = teleport; }
    EquipmentCooldownComponent* HeroWeapon() override;
    DamageCause LastDamage() const override;
    engine::SubscriptionId SubscribeHeroDead(std::function<void()> onDead) override;
    void UnsubscribeHeroDead(engine::SubscriptionId id) override { OnHeroDead.Unsubscribe(id); }
    engine::SubscriptionId SubscribeMakeKill(std::function<void()> onKill) override;
    void UnsubscribeMakeKill(engine::SubscriptionId id) override { OnMakeKill.Unsubscribe(id); }

    // ---- attack input -----------------------------------------------------
    // The attack button's handler (the HUD's attack event, or a bot pressing it).
    void OnKillButtonClicked();
    // Subscribes OnKillButtonClicked to an attack button's event; owner is the object that holds
    // the event, so the subscription is dropped safely whichever goes first.
    void BindAttackButton(engine::Event<>& eventAttack, const engine::Object& owner);
    void UseWeapon();

    // ---- called on the hero's death ---------------------------------------
    void OnDead();
    void RiseOnDeadEvent();

    // ---- state ------------------------------------------------------------
    std::optional<HeroState> State() const { return _state; }
    bool IsInState(HeroState state) const { return _state.has_value() && *_state == state; }
    GameController* GetGameController() const { return _gameController.Get(); }
    bool WasMoveInput() const { return _wasMoveInput; }
    void SetWasMoveInput(bool value);
    const std::vector<engine::Ref<EnemyController>>& InsideAttackZones() const { return _insideAttackZones; }
    EnemyController* closestEnemy() const { return _closestEnemy.Get(); }
    EnemyController* killTarget() const { return _killTarget.Get(); }
    const glm::vec3& lastKillTargetPoint() const { return _lastKillTargetPoint; }
    int shots() const { return _shots; }
    bool SendedKilledEvent() const { return _sendedKilledEvent; }
    const glm::vec3& animScale() const { return _animScale; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }
    bool IsTransparent() const { return _transparent; }
    // Init has run (the movement waits for it).
    bool IsInitialized() const { return _inited; }

    // Resets "IsWalking", "IsAttacking" and "IsStandingStraight".
    void ResetAnimationFlags();
    // Input zero, body still, no move input.
    void ResetMovement();

    // Attack-zone cone reports (public so the zone can be driven without a cone in tests).
    void OnEyeTargetEntered(EyeDetectableObject* target);
    void OnEyeTargetLeaved(EyeDetectableObject* target);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    EnemyController* ZoneEnemy(EyeDetectableObject* target) const;
    void UpdateZoneCount();
    void CheckAutokill();
    EnemyController* NearestInZone() const;
    void MakeKill(EnemyController& enemy);
    void Hit(EnemyController* target);
    void OnHeroAnimEvent(HeroAnimEventType type);
    void OnShootBullet();
    void OnShootAnimEnd();
    void OnWeaponStateChanged(EquipmentState state);
    void FaceKillTarget();
    void UpdateRouletteAbilities();
    void InitAbilities();
    void PutOnCurrentSkin();
    void SetBounciness(float bounciness);
    void StartConfettiDelay();
    void StartShootingPause();
    void CaptureAnimScale();
    void SubscribeCone();
    void UnsubscribeCone();
    void UnbindAttackButton();
    void SetHudEnabled(bool enabled);
    void ShowAttackZoneColor();
    void SetFeetDust(bool active);

    std::optional<HeroState> _state;
    engine::Ref<GameController> _gameController;
    std::vector<engine::Ref<EnemyController>> _insideAttackZones;
    engine::Ref<EnemyController> _closestEnemy;
    engine::Ref<EnemyController> _killTarget;
    glm::vec3 _lastKillTargetPoint{0.0f};
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Collider>> _bounceColliders;
    glm::vec3 _animScale{1.0f};
    bool _wasMoveInput = false;
    int _shots = 0;
    bool _sendedKilledEvent = false;
    bool _transparent = false;
    bool _inited = false;
    bool _animScaleCaptured = false;

    engine::SubscriptionId _coneEntered = 0;
    engine::SubscriptionId _coneLeaved = 0;
    engine::Ref<duskveil::EyeDetector> _subscribedCone;
    engine::SubscriptionId _animEvent = 0;
    engine::SubscriptionId _weaponState = 0;
    engine::Event<>* _attackEvent = nullptr;
    std::weak_ptr<char> _attackEventOwner;
    engine::SubscriptionId _attackSubscription = 0;
    engine::TaskHandle _shootingPause;
    engine::TaskHandle _confettiDelay;
};

}  // namespace duskveil
