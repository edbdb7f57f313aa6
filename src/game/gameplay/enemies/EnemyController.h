#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/flow/IGameEnemy.h"
#include "game/gameplay/enemies/ActionType.h"
#include "game/gameplay/enemies/DisplaySignState.h"
#include "game/gameplay/enemies/EnemyAnimEventType.h"
#include "game/gameplay/enemies/EnemyModelID.h"
#include "game/gameplay/enemies/EnemySkinId.h"
#include "game/gameplay/enemies/EnemyState.h"
#include "game/gameplay/enemies/EnemyWeapons.h"
#include "game/gameplay/enemies/HeroColorId.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace duskveil {

class AIChainAction;
class EnemyAnimController;
class EnemyWeaponContainer;
class EyeDetectableObject;
class EyeDetector;

// An enemy of a level: walks its authored chain of actions, watches through one or two vision
// cones, interrupts the chain to watch or attack the hero or to inspect a dead body, and dies
// through its Health (the death system calls KillAndDestroy).
class EnemyController : public engine::Component, public IGameEnemy {
  public:
    // Where the bullets come from.
    static constexpr std::string_view kBulletTemplate = "Bullets/EnemyBullets/Bullet";
    static constexpr float kWalkSpeedSqrThreshold = 0.1f;
    static constexpr float kAttackTurnDuration = 0.2f;
    static constexpr float kWatchTurnDuration = 0.5f;
    static constexpr float kDamageTurnDuration = 0.5f;
    static constexpr float kQuestTurnDuration = 0.2f;
    static constexpr float kBodyTurnDuration = 0.5f;
    // The shortest turn to a standing heading (a tween of no length would not run).
    static constexpr float kMinTurnDuration = 0.05f;
    static constexpr float kBodyStopShort = 0.3f;
    static constexpr std::string_view kAttackTreeState = "Attack Tree";

    // An unarmed enemy noticed the hero.
    engine::Event<EnemyController*> OnEnemyNoticedMainHero;
    // This enemy died (a key it carries listens).
    engine::Event<EnemyController*> OnDied;
    // Every enemy death, after OnDied, is raised on the static IGameEnemy::OnDiedGlobal, reached
    // here as EnemyController::OnDiedGlobal (the game controller counts kills with it).

    // ---- authored ------------------------------------------------------------------------
    EnemyModelID ModelId = EnemyModelID::MEDIUM;
    HeroColorId ColorId = HeroColorId::BLUE;
    ::duskveil::EnemySkinId EnemySkinId = ::duskveil::EnemySkinId::NORMAL;
    bool usesWeapon = false;
    engine::Ref<EnemyWeaponContainer> weaponContainer;
    EnemyWeapons currentWeaponType = EnemyWeapons::Ak47;
    engine::Ref<engine::GameObject> bulletStartPosition;
    float attackCooldown = 2.0f;
    float AICompleteMoveDist = 0.2f;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<duskveil::EnemyAnimController> EnemyAnimController;
    engine::Ref<engine::NavMeshAgent> Agent;
    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::GameObject> BloodParticlePos;
    engine::Ref<engine::GameObject> DeadBodyPosition;
    float TimeSpectateDeadBody = 4.0f;
    float FearCooldown = 15.0f;
    float TimeoutAfterView = 0.0f;
    float TimeoutAfterAttack = 5.0f;
    engine::Ref<engine::GameObject> AttentionSign;
    engine::Ref<engine::GameObject> QuestionSign;
    engine::Ref<engine::GameObject> FearParticles;
    engine::Ref<AIChainAction> FirstAction;
    engine::Ref<duskveil::EyeDetector> EyeDetector;
    engine::Ref<duskveil::EyeDetector> InvisibleEyeDecector;
    glm::vec4 RedZoneActiveColor{1.0f, 0.2f, 0.2f, 0.5f};

    // ---- run-time state ------------------------------------------------------------------
    // Set by the hero's hit that takes the last health.
    bool IsWaitingForKill = false;
    double currentAttackCooldown = 0.0;
    bool canAttack = true;

    // ---- called by the game flow (IGameEnemy) --------------------------------------------
    void Init() override;
    void StartAI() override;
    bool IsDestroyed() const override { return _isDestroyed; }
    bool IsKilled() const override { return _isKilled; }
    engine::SubscriptionId SubscribeNoticedMainHero(std::function<void(IGameEnemy*)> onNoticed) override;
    void UnsubscribeNoticedMainHero(engine::SubscriptionId id) override;

    // ---- called by the hero and the death ------------------------------------------------
    // The hero's hit: turn to face it.
    void RotateToPlayerOnDamageTaken(const glm::vec3& heroPosition);
    // Raises the death events and destroys the enemy; a second call does nothing.
    void KillAndDestroy();

    // ---- cone and animation handlers -----------------------------------------------------
    void OnEyeTargetEntered(EyeDetectableObject* target);
    void OnEyeTargetLeaved(EyeDetectableObject* target);
    void OnEnemyAnimEvent(EnemyAnimEventType type);

    // ---- state ---------------------------------------------------------------------------
    std::optional<EnemyState> State() const { return _state; }
    std::optional<DisplaySignState> SignState() const { return _signState; }
    void SetSignState(DisplaySignState sign);
    AIChainAction* curAction() const { return _curAction.Get(); }
    AIChainAction* lastChainAction() const { return _lastChainAction.Get(); }
    bool IsWalking() const { return _isWalking; }
    bool IsEyesEnabled() const;
    bool IsArmed() const { return usesWeapon; }
    engine::GameObject* customActionGO() const { return _customActionGO.Get(); }
    engine::GameObject* noticedHeroTransform() const { return _noticedHero.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& NoticedBodies() const { return _noticedBodies; }
    // A MOVE target in world space: the target plus the enemy's offset from its parent.
    glm::vec3 GlobalTarget(const AIChainAction& move) const;

    // Runs an action's entry (public so that tests can drive a chain without a level).
    void ProcessAction(AIChainAction* action);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void EnterAction(AIChainAction& action);
    void EnterMove(AIChainAction& action);
    void EnterStand(AIChainAction& action);
    void TurnToHeading(float yaw);
    void EnterQuest(AIChainAction& action);
    void EnterWatch(AIChainAction& action, DisplaySignState alerted, DisplaySignState cooling);
    void EnterReport(AIChainAction& action);
    void StepSpecial(AIChainAction& action);
    void StepChain(AIChainAction& action);
    void StepReport(AIChainAction& action);
    void StepAttack(AIChainAction& action);
    void StepWatch(AIChainAction& action);
    void GoToNextAction();
    void CompleteQuest();
    void ResetCurrentSpecialActionToChain();
    void TryAttack();
    void TakeFearPose();
    void UpdateWalkFlag();
    void ReportBody(engine::GameObject& body);
    void NoticeHero(EyeDetectableObject& hero);
    template <class ActionT>
    ActionT& NewSpecialAction();
    template <class ActionT>
    ActionT* FirstSpecialAction() const;

    engine::TweenHandle TurnTowards(const glm::vec3& point, float duration);
    void StartTurn(const glm::vec3& point, float duration);
    void StopTurn();
    void SetAgentEnabled(bool enabled);
    void SetConeColor(const glm::vec4& color);
    void FadeVisibleConeToStart();
    void SetConesMeshEnabled(bool enabled);
    // Switches the cones' objects on or off: off, a cone neither scans nor is drawn.
    void SetConesActive(bool active);
    void SetAnimBool(std::string_view name, bool value);
    void SetAnimFloat(std::string_view name, float value);
    void ShootBullet();
    void SubscribeCones();
    void UnsubscribeCones();
    double Now() const;
    double GameTime() const;
    float SqrHorizontalDistanceTo(const glm::vec3& point) const;

    std::optional<EnemyState> _state;
    std::optional<DisplaySignState> _signState;
    engine::Ref<AIChainAction> _lastChainAction;
    engine::Ref<AIChainAction> _curAction;
    engine::Ref<engine::GameObject> _customActionGO;
    engine::Ref<engine::GameObject> _noticedHero;
    std::vector<engine::Ref<engine::GameObject>> _noticedBodies;
    engine::TweenHandle _turn;
    bool _isWalking = false;
    bool _isKilled = false;
    bool _isDestroyed = false;
    bool _aiStarted = false;
    bool _inited = false;
    double _lastFearTimestamp = 0.0;
    // The bullet template's resource path, empty when none is registered.
    std::string _bulletTemplate;

    struct ConeSubscription {
        engine::Ref<duskveil::EyeDetector> cone;
        engine::SubscriptionId entered = 0;
        engine::SubscriptionId leaved = 0;
    };
    std::vector<ConeSubscription> _coneSubscriptions;
    engine::Ref<duskveil::EnemyAnimController> _animRelay;
    engine::SubscriptionId _animSubscription = 0;
};

}  // namespace duskveil
