/*
 * Drives one enemy as a small state machine: a looping chain of authored actions that special
 * reactions interrupt. Init prepares it in the menu state, StartAI then enters the first action,
 * and FixedUpdate steps the current one. Vision cone events create special actions for a seen hero
 * or body; ProcessAction enters them and remembers the last chain action, so that the reset after
 * a reaction can resume it. Animation events feed back into the attack, switching weapon colliders
 * and firing bullets. KillAndDestroy ends it all.
 */
#include "game/gameplay/enemies/EnemyController.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/ecs/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/ExtensionMethods.h"
#include "game/gameplay/enemies/AIChainAction.h"
#include "game/gameplay/enemies/AttackHeroAction.h"
#include "game/gameplay/enemies/CharacterDeath.h"
#include "game/gameplay/enemies/DoQuestAction.h"
#include "game/gameplay/enemies/EnemyAnimController.h"
#include "game/gameplay/enemies/EnemyWeaponContainer.h"
#include "game/gameplay/enemies/EyeDetectableObject.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/enemies/QuestAnimController.h"
#include "game/gameplay/enemies/ReportDeadBodyAction.h"
#include "game/gameplay/enemies/WatchForHeroAction.h"
#include "game/gameplay/hero/Bullet.h"
#include "game/gameplay/hero/HeroAnimProps.h"
#include "game/gameplay/hero/HeroTemplates.h"
#include "game/services/AppSoundPlayer.h"

namespace duskveil {

namespace {

// Init sets this to 1 for an Ak47 and to 0 for another weapon; an unarmed enemy leaves it alone.
constexpr std::string_view kWalkId = "WalkId";

// Signs and HUD are optional, so an unassigned reference is passed over.
void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) {
        go->SetActive(active);
    }
}

}  // namespace

// ---- lifecycle -------------------------------------------------------------------------------

void EnemyController::OnEnable() {
    SubscribeCones();
}

void EnemyController::OnDisable() {
    UnsubscribeCones();
}

// Stops what could still call into this object: the stored turn, the cone events and the animation
// events, whose callbacks capture this.
void EnemyController::OnDestroy() {
    StopTurn();
    _isDestroyed = true;
    UnsubscribeCones();
    if (duskveil::EnemyAnimController* relay = _animRelay.Get()) {
        relay->OnAnimEvent.Unsubscribe(_animSubscription);
    }
    // DeathSystem may have taken the entity out already, hence the membership test before removing
    // it.
    if (auto* ecs = engine::ecs::Engine::Current(); ecs != nullptr && ecs->HasEntity(gameObject())) {
        ecs->RemoveEntity(gameObject());
    }
}

// Called from both OnEnable and Init, so it first drops the old subscriptions; otherwise each cone
// event would be handled twice.
void EnemyController::SubscribeCones() {
    UnsubscribeCones();
    for (const auto& cone : {EyeDetector, InvisibleEyeDecector}) {
        duskveil::EyeDetector* c = cone.Get();
        if (c == nullptr) {
            continue;
        }
        // The cone is stored beside its ids, so unsubscribing reaches the cone that issued them
        // even if the public fields have been reassigned since.
        ConeSubscription sub;
        sub.cone = c;
        sub.entered = c->OnTargetEntered.Subscribe([this](EyeDetectableObject* t) { OnEyeTargetEntered(t); });
        sub.leaved = c->OnTargetLeaved.Subscribe([this](EyeDetectableObject* t) { OnEyeTargetLeaved(t); });
        _coneSubscriptions.push_back(sub);
    }
}

void EnemyController::UnsubscribeCones() {
    for (const ConeSubscription& sub : _coneSubscriptions) {
        if (duskveil::EyeDetector* c = sub.cone.Get()) {
            c->OnTargetEntered.Unsubscribe(sub.entered);
            c->OnTargetLeaved.Unsubscribe(sub.leaved);
        }
    }
    _coneSubscriptions.clear();
}

// ---- game flow -------------------------------------------------------------------------------

void EnemyController::Init() {
    if (_inited) {
        return;
    }
    _inited = true;
    SetSignState(DisplaySignState::NONE);
    _customActionGO = &world().CreateObject("CustomActions", &gameObject());
    _state = EnemyState::IN_MENU;

    // kBulletTemplate wins over kEnemyBulletPath. If neither resource exists the name stays empty,
    // and ShootBullet then does nothing.
    _bulletTemplate.clear();
    if (world().resources().Has(kBulletTemplate)) {
        _bulletTemplate = kBulletTemplate;
    } else if (world().resources().Has(kEnemyBulletPath)) {
        _bulletTemplate = kEnemyBulletPath;
    }

    if (EnemyWeaponContainer* weapons = weaponContainer.Get()) {
        if (usesWeapon) {
            weapons->SetCurrentWeapon(currentWeaponType);
            // The colliders stay off until MELLE_ANIM_HIT, so a weapon carried on patrol does not
            // strike what it brushes against.
            weapons->SetCollidersActive(false);
        } else {
            weapons->HideAllWeapons();
        }
    }
    if (usesWeapon) {
        SetAnimFloat(HeroAnimProps::ATTACK_ID, static_cast<float>(currentWeaponType));
        SetAnimFloat(kWalkId, currentWeaponType == EnemyWeapons::Ak47 ? 1.0f : 0.0f);
    }

    // The relay is kept in _animRelay as well, because OnDestroy must unsubscribe from the same
    // object that gave out the id.
    if (duskveil::EnemyAnimController* relay = EnemyAnimController.Get()) {
        _animRelay = relay;
        _animSubscription =
            relay->OnAnimEvent.Subscribe([this](EnemyAnimEventType t) { OnEnemyAnimEvent(t); });
    }
    // The cones may have been given after the component was enabled.
    SubscribeCones();

    _isKilled = false;
    _isDestroyed = false;
    _aiStarted = false;
    SetActiveIfAny(HUD, false);
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        cone->SetEnabled(false);
    }
    // Until play begins the guard neither looks nor shows where he looks: in the lobby no cone
    // is drawn and nothing is noticed.
    SetConesActive(false);
}

// Undoes what Init switched off, then enters the chain. A second call returns early, so a running
// enemy is not sent back to its first action.
void EnemyController::StartAI() {
    if (_aiStarted) {
        return;
    }
    _aiStarted = true;
    _state = EnemyState::AI_CHAIN;
    SetConesActive(true);
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        cone->SetEnabled(true);
    }
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetEnabled(true);
    }
    // Comes last because entering an action may itself change _state, and that change must not be
    // overwritten by AI_CHAIN.
    if (FirstAction) {
        ProcessAction(FirstAction.Get());
    }
}

engine::SubscriptionId EnemyController::SubscribeNoticedMainHero(std::function<void(IGameEnemy*)> onNoticed) {
    // The event passes an EnemyController, so the callback is wrapped to receive it as an
    // IGameEnemy. The returned id is what UnsubscribeNoticedMainHero needs.
    return OnEnemyNoticedMainHero.Subscribe(
        [onNoticed = std::move(onNoticed)](EnemyController* enemy) { onNoticed(enemy); });
}

void EnemyController::UnsubscribeNoticedMainHero(engine::SubscriptionId id) {
    OnEnemyNoticedMainHero.Unsubscribe(id);
}

// ---- signs -----------------------------------------------------------------------------------

void EnemyController::SetSignState(DisplaySignState sign) {
    // Before the first call _signState holds no value, so even NONE gets through and hides any
    // sign that was active from the start.
    if (_signState.has_value() && *_signState == sign) {
        return;
    }
    _signState = sign;
    // Everything is hidden before one sign is shown, so two signs are never left on together by a
    // change.
    SetActiveIfAny(FearParticles, false);
    SetActiveIfAny(AttentionSign, false);
    SetActiveIfAny(QuestionSign, false);
    switch (sign) {
        case DisplaySignState::FEAR:
            SetActiveIfAny(FearParticles, true);
            break;
        case DisplaySignState::ATTENTION:
            SetActiveIfAny(AttentionSign, true);
            break;
        case DisplaySignState::QUESTION:
            SetActiveIfAny(QuestionSign, true);
            break;
        case DisplaySignState::NONE:
            break;
    }
}

// ---- processing actions ----------------------------------------------------------------------

void EnemyController::ProcessAction(AIChainAction* action) {
    if (action == nullptr) {
        return;
    }
    try {
        _curAction = action;
        // Special reactions are marked single and are not recorded here, so _lastChainAction still
        // points at the interrupted step when the reaction ends.
        if (!action->IsSingleAction) {
            _lastChainAction = action;
        }
        EnterAction(*action);
    } catch (const std::exception& e) {
        // An exception while entering is logged and goes no further; the action has already become
        // current and stays so.
        engine::log::Warning("[EnemyController] " + gameObject().name() + ": " + e.what());
    }
}

void EnemyController::EnterAction(AIChainAction& action) {
    switch (action.ActionType) {
        case ActionType::MOVE:
            EnterMove(action);
            break;
        case ActionType::STAND:
            EnterStand(action);
            break;
        case ActionType::DO_QUEST:
            EnterQuest(action);
            break;
        case ActionType::WATCHING_FOR_HERO:
            // The two signs are for the alert and the cooldown. An unarmed watcher shows a
            // question and then nothing; an armed one shows attention and then fear.
            EnterWatch(action, DisplaySignState::QUESTION, DisplaySignState::NONE);
            break;
        case ActionType::ATTACKING_HERO:
            EnterWatch(action, DisplaySignState::ATTENTION, DisplaySignState::FEAR);
            break;
        case ActionType::REPORT_DEAD_BODY:
            EnterReport(action);
            break;
    }
}

void EnemyController::EnterMove(AIChainAction& action) {
    // The agent must be enabled first, or the IsActiveAndEnabled test below would fail and no
    // destination would be set.
    SetAgentEnabled(true);
    engine::NavMeshAgent* agent = Agent.Get();
    if (agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetDestination(GlobalTarget(action));
    }
}

void EnemyController::EnterStand(AIChainAction& action) {
    SetAgentEnabled(false);
    // The start time lives on the action itself, so each entry begins the full wait again.
    action.StandingParams.TimestampBegin = Now();
    if (action.StandingParams.Facing) {
        TurnToHeading(*action.StandingParams.Facing);
    }
}

// A guard told to stand facing a way turns there as fast as he turns while walking.
void EnemyController::TurnToHeading(float yaw) {
    const glm::vec3 heading = engine::math::EulerDegrees(0.0f, yaw, 0.0f) * engine::math::Forward;
    // The duration is the angle left over the turning speed: 90 degrees at the fallback 360
    // degrees per second takes 0.25 seconds. Both directions are flat, so pitch does not lengthen
    // the turn.
    const float angle = engine::math::Angle(engine::math::Flat(transform().forward()), heading);
    const engine::NavMeshAgent* agent = Agent.Get();
    const float degreesPerSecond = agent != nullptr && agent->angularSpeed > 0.0f ? agent->angularSpeed : 360.0f;
    // TurnTowards wants a point, so the heading is added to the position to give one a unit away.
    // The lower bound keeps a tiny angle from yielding a near-zero duration.
    StartTurn(transform().position() + heading, std::max(angle / degreesPerSecond, kMinTurnDuration));
}

// Everything hidden here is brought back when the quest's time is up: StepChain shows the weapon,
// and CompleteQuest restores the cones and clears the quest flag.
void EnemyController::EnterQuest(AIChainAction& action) {
    SetAgentEnabled(false);
    if (usesWeapon && weaponContainer) {
        weaponContainer->HideAllWeapons();
    }
    auto* quest = dynamic_cast<DoQuestAction*>(&action);
    if (quest != nullptr) {
        quest->StartTimestamp = Now();
    }
    SetAnimBool(HeroAnimProps::IS_QUEST, true);
    SetConesMeshEnabled(false);
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        // Just the alpha drops to 0. The other channels keep the start colour, so the later return
        // to it changes nothing but opacity.
        glm::vec4 clear = cone->StartMeshColor();
        clear.a = 0.0f;
        cone->SetMeshColor(clear, true);
    }
    if (quest == nullptr) {
        return;
    }
    if (duskveil::QuestAnimController* anim = quest->QuestAnimController.Get()) {
        anim->Play();
    }
    if (engine::GameObject* target = quest->QuestTargetObj.Get()) {
        StartTurn(target->transform().position(), kQuestTurnDuration);
    }
}

// Entered twice in one encounter: first when the hero is seen, then from OnEyeTargetLeaved with
// IsCooldown set. The second entry swaps the sign and gives the cone its start colour back.
void EnemyController::EnterWatch(AIChainAction& action, DisplaySignState alerted, DisplaySignState cooling) {
    _state = EnemyState::SPECIAL_AI_ACTION;
    SetAnimBool(HeroAnimProps::IS_WALKING, false);
    SetAnimBool(HeroAnimProps::IS_STANDING_STRAIGHT, true);
    SetAgentEnabled(false);
    auto* watch = dynamic_cast<HeroWatchAction*>(&action);
    const bool cooldown = watch != nullptr && watch->IsCooldown;
    SetSignState(cooldown ? cooling : alerted);
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        SetConeColor(cooldown ? cone->StartMeshColor() : RedZoneActiveColor);
    }
}

void EnemyController::EnterReport(AIChainAction& action) {
    _state = EnemyState::SPECIAL_AI_ACTION;
    auto* report = dynamic_cast<ReportDeadBodyAction*>(&action);
    engine::GameObject* body = report != nullptr ? report->BodyGO.Get() : nullptr;
    if (body != nullptr) {
        const glm::vec3 self = transform().position();
        const glm::vec3 bodyPos = body->transform().position();
        // The body's position is lifted to the enemy's own height, so the approach and the turn
        // stay level.
        const glm::vec3 bodyPoint(bodyPos.x, self.y, bodyPos.z);
        const glm::vec3 towardsEnemy = self - bodyPoint;
        const float length = glm::length(towardsEnemy);
        // With the enemy at (0, 1, 4) and the body at (0, 0, 0), the body point is (0, 1, 0) and
        // the unit vector (0, 0, 1), so he stops at (0, 1, kBodyStopShort). Standing right on the
        // body gives a zero vector instead of a division by zero, and the body point becomes the
        // target.
        const glm::vec3 unit = length > 1e-6f ? towardsEnemy / length : glm::vec3(0.0f);
        report->CloserToBodyPos = bodyPoint + kBodyStopShort * unit;
        // Not the running turn: a hit or a notice may turn the enemy meanwhile.
        TurnTowards(bodyPoint, kBodyTurnDuration);
    }
    SetAnimBool(HeroAnimProps::IS_STANDING_STRAIGHT, false);
    SetAgentEnabled(true);
    engine::NavMeshAgent* agent = Agent.Get();
    if (report != nullptr && agent != nullptr && agent->IsActiveAndEnabled()) {
        agent->SetDestination(report->CloserToBodyPos);
    }
    SetSignState(DisplaySignState::FEAR);
    SetConeColor(RedZoneActiveColor);
}

// ---- eyes ------------------------------------------------------------------------------------

bool EnemyController::IsEyesEnabled() const {
    if (_isKilled || _isDestroyed) {
        return false;
    }
    const AIChainAction* current = _curAction.Get();
    return current == nullptr || current->ActionType != ActionType::DO_QUEST;
}

void EnemyController::OnEyeTargetEntered(EyeDetectableObject* target) {
    if (target == nullptr || !IsEyesEnabled()) {
        return;
    }
    switch (target->Type) {
        case DetectableObjectType::DEAD_ENEMY_BODY:
            // Bodies matter during the chain alone, so one never interrupts a watch or an attack.
            // The comparison is strict: with a FearCooldown of 5 and a last fright at 20, a body
            // seen at exactly 25 is still ignored.
            if (_state == EnemyState::AI_CHAIN && Now() - _lastFearTimestamp > FearCooldown) {
                _lastFearTimestamp = Now();
                ReportBody(target->gameObject());
            }
            break;
        case DetectableObjectType::MAIN_HERO:
            // There is no state test here, so seeing the hero interrupts a chain step or a body
            // report alike.
            NoticeHero(*target);
            break;
        case DetectableObjectType::ENEMY:
            break;
    }
}

void EnemyController::ReportBody(engine::GameObject& body) {
    // A body this enemy has already noticed is skipped, so walking past it again does not restart
    // the report.
    for (const auto& noticed : _noticedBodies) {
        if (noticed.Get() == &body) {
            return;
        }
    }
    _noticedBodies.emplace_back(&body);
    auto& report = NewSpecialAction<ReportDeadBodyAction>();
    report.BodyGO = &body;
    report.State = ReportDeadBodyActionState::GOING_CLOSER_TO_BODY;
    ProcessAction(&report);
}

// Armed enemies attack and unarmed ones watch. The noticed event is raised on the unarmed path
// alone, after the watch has been entered.
void EnemyController::NoticeHero(EyeDetectableObject& hero) {
    _noticedHero = &hero.gameObject();
    if (usesWeapon) {
        auto& attack = NewSpecialAction<AttackHeroAction>();
        attack.TargetHeroTransform = &hero.gameObject();
        ProcessAction(&attack);
        return;
    }
    auto& watch = NewSpecialAction<WatchForHeroAction>();
    watch.TargetHeroTransform = &hero.gameObject();
    ProcessAction(&watch);
    OnEnemyNoticedMainHero.Raise(this);
}

// Losing sight of the hero does not end the reaction; it starts the cooldown, and the step methods
// return to the chain once that runs out.
void EnemyController::OnEyeTargetLeaved(EyeDetectableObject* target) {
    if (target == nullptr || !IsEyesEnabled() || target->Type != DetectableObjectType::MAIN_HERO) {
        return;
    }
    // The type must match what NoticeHero created for this enemy, or no action would be found and
    // the cooldown would not start.
    HeroWatchAction* action = usesWeapon
                                  ? static_cast<HeroWatchAction*>(FirstSpecialAction<AttackHeroAction>())
                                  : static_cast<HeroWatchAction*>(FirstSpecialAction<WatchForHeroAction>());
    if (action == nullptr) {
        return;
    }
    action->IsSingleAction = true;
    // The action found may date from an earlier sighting, so its target and timestamp are written
    // afresh before it is entered again.
    action->TargetHeroTransform = _noticedHero;
    action->IsCooldown = true;
    action->CooldownTimestamp = Now();
    ProcessAction(action);
}

template <class ActionT>
ActionT& EnemyController::NewSpecialAction() {
    // Special actions are components on a child object. It is made again here if the one from Init
    // is gone.
    if (!_customActionGO) {
        _customActionGO = &world().CreateObject("CustomActions", &gameObject());
    }
    auto& action = _customActionGO->AddComponent<ActionT>();
    action.IsSingleAction = true;
    return action;
}

template <class ActionT>
ActionT* EnemyController::FirstSpecialAction() const {
    engine::GameObject* holder = _customActionGO.Get();
    return holder != nullptr ? holder->GetComponent<ActionT>() : nullptr;
}

// ---- every physics step ----------------------------------------------------------------------

void EnemyController::FixedUpdate() {
    // An attack at game time 10 with a cooldown of 2 stores 12, and the first physics step past 12
    // allows the next one.
    if (!canAttack && currentAttackCooldown < GameTime()) {
        canAttack = true;
    }
    // No state exists until Init. In the menu and after death a state is set, but neither branch
    // below matches it, so nothing is stepped.
    if (!_state.has_value()) {
        return;
    }
    AIChainAction* action = _curAction.Get();
    if (*_state == EnemyState::SPECIAL_AI_ACTION && action != nullptr) {
        StepSpecial(*action);
    } else if (*_state == EnemyState::AI_CHAIN) {
        UpdateWalkFlag();
        if (action != nullptr) {
            StepChain(*action);
        }
    }
}

void EnemyController::StepSpecial(AIChainAction& action) {
    switch (action.ActionType) {
        case ActionType::REPORT_DEAD_BODY:
            StepReport(action);
            break;
        case ActionType::ATTACKING_HERO:
            StepAttack(action);
            break;
        case ActionType::WATCHING_FOR_HERO:
            StepWatch(action);
            break;
        default:
            break;
    }
}

void EnemyController::StepReport(AIChainAction& action) {
    auto* report = dynamic_cast<ReportDeadBodyAction*>(&action);
    if (report == nullptr) {
        return;
    }
    // Two phases: walk up to the stopping point, then stand in fear for TimeSpectateDeadBody
    // before going back to the chain.
    if (report->State == ReportDeadBodyActionState::GOING_CLOSER_TO_BODY) {
        UpdateWalkFlag();
        if (SqrHorizontalDistanceTo(report->CloserToBodyPos) < AICompleteMoveDist) {
            report->State = ReportDeadBodyActionState::WATCHING;
            report->StartWatchingTimestamp = Now();
            TakeFearPose();
        }
    } else if (Now() - report->StartWatchingTimestamp > TimeSpectateDeadBody) {
        ResetCurrentSpecialActionToChain();
    }
}

void EnemyController::StepAttack(AIChainAction& action) {
    auto* attack = dynamic_cast<HeroWatchAction*>(&action);
    if (attack == nullptr) {
        return;
    }
    if (!attack->IsCooldown) {
        if (engine::GameObject* hero = _noticedHero.Get()) {
            const engine::Animator* animator = Animator.Get();
            // No new turn is started while the attack state plays, so the enemy does not keep
            // tracking the hero in mid-swing. TryAttack still runs every step and is held back by
            // its own cooldown.
            const bool attacking = animator != nullptr && animator->controller() != nullptr &&
                                   animator->IsInState(0, kAttackTreeState);
            if (!attacking) {
                StartTurn(hero->transform().position(), kAttackTurnDuration);
            }
            TryAttack();
        }
        return;
    }
    // EnterWatch left the enemy standing straight when the cooldown began; this replaces that pose
    // with the fearful one.
    TakeFearPose();
    if (Now() - attack->CooldownTimestamp > TimeoutAfterAttack) {
        ResetCurrentSpecialActionToChain();
    }
}

void EnemyController::StepWatch(AIChainAction& action) {
    auto* watch = dynamic_cast<HeroWatchAction*>(&action);
    if (watch == nullptr) {
        return;
    }
    if (!watch->IsCooldown) {
        if (engine::GameObject* hero = _noticedHero.Get()) {
            // Each step replaces the running turn with one aimed at the hero's present position,
            // which is how the watcher follows a moving hero.
            StartTurn(hero->transform().position(), kWatchTurnDuration);
        }
    } else if (Now() - watch->CooldownTimestamp > TimeoutAfterView) {
        ResetCurrentSpecialActionToChain();
    }
}

void EnemyController::StepChain(AIChainAction& action) {
    switch (action.ActionType) {
        case ActionType::DO_QUEST: {
            auto* quest = dynamic_cast<DoQuestAction*>(&action);
            if (quest != nullptr && Now() - quest->StartTimestamp > quest->Duration) {
                if (usesWeapon && weaponContainer) {
                    // The weapon must return before CompleteQuest, which may enter another quest
                    // at once; that entry hides weapons again.
                    weaponContainer->ShowCurrentWeapon();
                }
                CompleteQuest();
            }
            break;
        }
        case ActionType::STAND:
            if (Now() - action.StandingParams.TimestampBegin > action.StandingParams.Duration) {
                GoToNextAction();
            }
            break;
        case ActionType::MOVE: {
            engine::NavMeshAgent* agent = Agent.Get();
            // Arrival counts only with a working agent, so a guard whose agent is off does not
            // skip ahead even if he stands on the target.
            if (agent != nullptr && agent->IsActiveAndEnabled() &&
                SqrHorizontalDistanceTo(GlobalTarget(action)) < AICompleteMoveDist) {
                GoToNextAction();
            }
            break;
        }
        default:
            break;
    }
}

void EnemyController::UpdateWalkFlag() {
    // A missing agent counts as standing still. Speed is compared squared, so
    // kWalkSpeedSqrThreshold is a squared speed too.
    const engine::NavMeshAgent* agent = Agent.Get();
    const glm::vec3 velocity = agent != nullptr ? agent->velocity() : glm::vec3(0.0f);
    _isWalking = glm::dot(velocity, velocity) > kWalkSpeedSqrThreshold;
    SetAnimBool(HeroAnimProps::IS_WALKING, _isWalking);
}

void EnemyController::TakeFearPose() {
    SetAnimBool(HeroAnimProps::IS_WALKING, false);
    SetAnimBool(HeroAnimProps::IS_STANDING_STRAIGHT, false);
    SetAnimBool(HeroAnimProps::IS_FEAR, true);
    SetAgentEnabled(false);
}

void EnemyController::CompleteQuest() {
    SetAnimBool(HeroAnimProps::IS_QUEST, false);
    FadeVisibleConeToStart();
    SetAnimBool(HeroAnimProps::IS_STANDING_STRAIGHT, false);
    SetConesMeshEnabled(true);
    // Must stay last: the next action may be a quest as well, and its entry sets the quest flag
    // and hides the cones, which the lines above would otherwise undo.
    GoToNextAction();
}

// A step without a successor leads back to FirstAction, so A, B, C runs as A, B, C, A. A chain of
// one step enters itself again.
void EnemyController::GoToNextAction() {
    AIChainAction* current = _curAction.Get();
    if (current != nullptr && current->NextAction) {
        ProcessAction(current->NextAction.Get());
    } else if (FirstAction) {
        ProcessAction(FirstAction.Get());
    }
}

void EnemyController::ResetCurrentSpecialActionToChain() {
    _state = EnemyState::AI_CHAIN;
    // The finished reaction is still current here, so it has to be examined before ProcessAction
    // replaces it. A plain watch needs no cleanup, since its cooldown entry already cleared the
    // sign and reset the cone.
    if (const AIChainAction* current = _curAction.Get();
        current != nullptr && (current->ActionType == ActionType::ATTACKING_HERO ||
                               current->ActionType == ActionType::REPORT_DEAD_BODY)) {
        SetSignState(DisplaySignState::NONE);
        FadeVisibleConeToStart();
    }
    SetAnimBool(HeroAnimProps::IS_QUEST, false);
    SetAnimBool(HeroAnimProps::IS_FEAR, false);
    SetAnimBool(HeroAnimProps::IS_STANDING_STRAIGHT, false);
    // The interrupted step is entered from its beginning, and after the flags are cleared, so
    // whatever its entry sets survives.
    ProcessAction(_lastChainAction.Get());
}

// ---- attack ----------------------------------------------------------------------------------

void EnemyController::TryAttack() {
    if (!canAttack) {
        return;
    }
    engine::GameObject* hero = _noticedHero.Get();
    // The detectable marker may sit on a child of the hero; its death is on the hero itself.
    const CharacterDeath* heroDeath = hero != nullptr ? hero->GetComponentInParent<CharacterDeath>() : nullptr;
    // A hero without a CharacterDeath, or one already dead, is not attacked, and the cooldown is
    // left unspent.
    if (heroDeath == nullptr || !heroDeath->IsAlive) {
        return;
    }
    currentAttackCooldown = GameTime() + attackCooldown;
    // This flag starts the swing or shot; the clip's end event clears it in OnEnemyAnimEvent.
    // Damage and bullets come from the events, not from here.
    SetAnimBool(HeroAnimProps::IS_ATTACKING, true);
    canAttack = false;
}

void EnemyController::OnEnemyAnimEvent(EnemyAnimEventType type) {
    switch (type) {
        case EnemyAnimEventType::MELLE_ANIM_HIT:
            if (weaponContainer) {
                // The colliders are live from the hit event to the end event, which bounds the
                // part of the swing that can touch something.
                weaponContainer->SetCollidersActive(true);
            }
            AppSoundPlayer::Play(SoundName::MeleeAttack);
            break;
        case EnemyAnimEventType::MELLE_ANIM_END:
            SetAnimBool(HeroAnimProps::IS_ATTACKING, false);
            if (weaponContainer) {
                weaponContainer->SetCollidersActive(false);
            }
            break;
        case EnemyAnimEventType::SHOOT_BULLET:
            ShootBullet();
            AppSoundPlayer::Play(SoundName::ShootRifle);
            break;
        case EnemyAnimEventType::SHOOT_ANIM_END:
            SetAnimBool(HeroAnimProps::IS_ATTACKING, false);
            break;
    }
}

void EnemyController::ShootBullet() {
    if (_bulletTemplate.empty()) {
        return;
    }
    engine::GameObject* bullet = world().Instantiate(_bulletTemplate, nullptr);
    if (bullet == nullptr) {
        return;
    }
    // Without a bulletStartPosition the shot leaves from the enemy's own position and rotation.
    const engine::Transform& muzzle = bulletStartPosition
                                          ? bulletStartPosition->transform()
                                          : static_cast<const engine::Transform&>(transform());
    bullet->transform().SetPositionAndRotation(muzzle.position(), muzzle.rotation());
    if (auto* shot = bullet->GetComponent<Bullet>()) {
        shot->shooter = gameObject().name();
    }
    // Joining the engine comes last, when the bullet already has its place and its shooter's name.
    if (auto* ecs = engine::ecs::Engine::Current()) {
        ecs->AddEntity(*bullet);
    }
}

// ---- hits and death --------------------------------------------------------------------------

void EnemyController::RotateToPlayerOnDamageTaken(const glm::vec3& heroPosition) {
    // Replaces any stored turn under way; an enemy who is watching the hero will turn to him again
    // on his next step.
    StartTurn(heroPosition, kDamageTurnDuration);
}

void EnemyController::KillAndDestroy() {
    if (_state == EnemyState::KILLED || _isKilled) {
        return;
    }
    // State and flag are set before the events, so a listener that calls this again returns at the
    // top. The events come before Destroy, so listeners still receive a usable enemy.
    _state = EnemyState::KILLED;
    SetAgentEnabled(false);
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetEnabled(false);
    }
    _isKilled = true;
    OnDied.Raise(this);
    OnDiedGlobal.Raise(this);
    world().Destroy(gameObject());
}

// ---- helpers ---------------------------------------------------------------------------------

glm::vec3 EnemyController::GlobalTarget(const AIChainAction& move) const {
    // Shared by EnterMove and the arrival test in StepChain, so both measure against the target
    // converted the same way.
    return ExtensionMethods::ToGlobalPos(move.MoveParams.TargetPosition, transform());
}

engine::TweenHandle EnemyController::TurnTowards(const glm::vec3& point, float duration) {
    const glm::vec3 direction = point - transform().position();
    // A point closer than 0.00001 units gives no usable direction, so no tween is made and the
    // handle is empty.
    if (glm::dot(direction, direction) < 1e-10f) {
        return {};
    }
    glm::vec3 euler = engine::math::ToEulerDegrees(engine::math::LookRotation(direction));
    // Dropping the pitch keeps the enemy upright when the point lies above or below him.
    euler.x = 0.0f;
    return engine::TweenEuler(engine::TweenManager::Of(world()), transform(), euler, duration);
}

void EnemyController::StartTurn(const glm::vec3& point, float duration) {
    // The old turn is killed first, or two tweens would write the same rotation at once.
    StopTurn();
    _turn = TurnTowards(point, duration);
}

void EnemyController::StopTurn() {
    _turn.Kill();
}

void EnemyController::SetAgentEnabled(bool enabled) {
    if (engine::NavMeshAgent* agent = Agent.Get()) {
        agent->SetEnabled(enabled);
    }
}

void EnemyController::SetConeColor(const glm::vec4& color) {
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        cone->SetMeshColor(color, true);
    }
}

void EnemyController::FadeVisibleConeToStart() {
    if (duskveil::EyeDetector* cone = EyeDetector.Get()) {
        cone->SetMeshColor(cone->StartMeshColor(), true);
    }
}

void EnemyController::SetConesActive(bool active) {
    for (const auto& cone : {EyeDetector, InvisibleEyeDecector}) {
        // A cone placed on the enemy's own object is skipped, since switching that object off
        // would switch off the whole enemy.
        if (duskveil::EyeDetector* c = cone.Get(); c != nullptr && &c->gameObject() != &gameObject()) {
            c->gameObject().SetActive(active);
        }
    }
}

void EnemyController::SetConesMeshEnabled(bool enabled) {
    for (const auto& cone : {EyeDetector, InvisibleEyeDecector}) {
        if (duskveil::EyeDetector* c = cone.Get()) {
            c->SetMeshEnabled(enabled);
        }
    }
}

void EnemyController::SetAnimBool(std::string_view name, bool value) {
    engine::Animator* animator = Animator.Get();
    // Controllers may lack some of these parameters, so an unknown name is ignored, as is a
    // missing animator.
    if (animator != nullptr && animator->HasParameter(name)) {
        animator->SetBool(name, value);
    }
}

void EnemyController::SetAnimFloat(std::string_view name, float value) {
    engine::Animator* animator = Animator.Get();
    if (animator != nullptr && animator->HasParameter(name)) {
        animator->SetFloat(name, value);
    }
}

double EnemyController::Now() const {
    // Real time stamps stands, quests, fright and the cooldowns of reactions. Compare such stamps
    // with this clock alone.
    return world().time().realtimeSinceStartup;
}

double EnemyController::GameTime() const {
    // Game time serves the attack cooldown; mixing it with Now would compare two different clocks.
    return world().time().time;
}

float EnemyController::SqrHorizontalDistanceTo(const glm::vec3& point) const {
    // Height is ignored: from (0, 0, 0) to (3, 5, 4) the result is 9 + 16 = 25. Callers compare it
    // directly with AICompleteMoveDist, so that setting acts as a squared distance.
    const glm::vec3 d = point - transform().position();
    return d.x * d.x + d.z * d.z;
}

}  // namespace duskveil
