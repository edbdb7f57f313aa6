#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Screen.h"
#include "engine/review/HouseReviewDialog.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/EyeDetector.h"
#include "game/gameplay/hero/HeroNewMovement.h"

namespace duskveil {
namespace {

constexpr float kTicksPerSecond = 60.0f;   // the bot's unit of time: frame counts below are in it
constexpr float kConeAngleMargin = 12.0f;  // degrees added to each side of a cone
constexpr float kLookAhead = 2.5f;         // units of route checked for cones
constexpr float kWalkerReach = 2.2f;       // units kept from a walking guard on every side
constexpr int kPatienceFrames = 30 * 60;
// Steps that keep turning about on a cone's rim are a dance that keeps an armed guard staring
// and ready to strike: after this many turnabouts, none more than kDanceGapFrames apart, the
// hero stands still for kStandStillFrames (while nothing covers it) and the guard gives up and
// walks on.
constexpr int kDanceTurns = 4;
constexpr int kDanceGapFrames = 60;
constexpr float kTurnAboutDot = -0.5f;  // a plan this opposite to the last one turns about
constexpr int kStandStillFrames = 4 * 60;
constexpr float kForesightSeconds = 1.0f;      // how far ahead a learned round is played forward
constexpr int kStrikeMemoryFrames = 60;        // how long a struck guard is kept at
constexpr float kWaitForesightSeconds = 4.0f;  // the same, for the spot the hero waits on
constexpr float kWalkingStep = 0.02f;          // units between glances that tell a walker
constexpr float kWalkAheadStep = 0.75f;        // units between the cones a walker will carry
constexpr float kWallClearance = 0.3f;         // how near a wall a walker's walk ends
constexpr float kWalkAheadSeconds = 1.0f;      // how far ahead a walker is played on, for a step
constexpr float kWaitWalkAheadSeconds = 3.0f;  // the same, for the spot the hero waits on
constexpr int kWalkerMemoryFrames = 4 * 60;    // how long a guard seen walking counts as a walker
constexpr float kWalkerWatchReach = 4.5f;      // no standing still this near such a guard
constexpr float kRushReach = 3.0f;             // from how far a still guard facing away is rushed
constexpr float kRunDownReach = 2.6f;          // from how far a walker going straight away is chased
constexpr float kRunDownAngle = 25.0f;         // degrees off straight away that still count
constexpr float kSidewaysDot = 0.85f;          // how nearly across the screen he must walk
constexpr float kStepCheck = 0.4f;             // units ahead a step is checked against coming cones
constexpr float kCrossingSeconds = 1.5f;       // time to get across a spike plate, with room to spare
constexpr float kPickupArrive = 0.35f;         // units from the spot beside a pickup: step in
// The object the HUD's attack button lives on.
constexpr const char* kAttackButtonName = "AttackButton";
// The tutorial's arrow over it.
constexpr const char* kTutorialArrowName = "ArrowJump";

const engine::NavMesh* NavMeshOf(engine::World& world) {
    auto* nav = world.GetService<engine::NavigationSystem>();
    return nav == nullptr ? nullptr : nav->navMesh();
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world)
    : _world(world), _hand(world) {
    // DUSKVEIL_BOT_TRACE=1 prints the bot's view twice a second, =2 at every look.
    if (const char* trace = std::getenv("DUSKVEIL_BOT_TRACE")) {
        _trace = std::atoi(trace) >= 2 ? 1 : 30;
    }
}

void AutoplayBot::Reset(BotStyle style) {
    Reset();
    _style = style;
    _frame = 0;
    _clock = 0.0;
    _lastLook = 0.0;
}

void AutoplayBot::Reset() {
    ReleaseStick();
    _guardsLeft = 0;
    _framesSinceKill = 0;
    _lastGuardPositions.clear();
    _lastWalked.clear();
    _struck = nullptr;
    _patrols.Clear();
    _rhythm.Clear();
    _plan = {};
    _attackCooldownFrames = 0;
    _roulette.Reset();
    _turnAbouts = 0;
    _framesSinceTurnAbout = 0;
    _standStillFrames = 0;
}

void AutoplayBot::Step() {
    // The bot counts its time in sixtieths of a second of the frames it played, so it plays at
    // any frame rate (a slow phone's long frames count as several) as it does at 60.
    _clock += _world.time().unscaledDeltaTime;
    const int last = _frame;
    _frame = static_cast<int>(std::lround(_clock * kTicksPerSecond));
    const int ticks = _frame - last;
    _framesSinceKill += ticks;
    _framesSinceStrike += ticks;
    const bool replan = (_frame + _style.replanPhase) / _style.replanFrames !=
                        (last + _style.replanPhase) / _style.replanFrames;
    engine::GameObject* hero = _world.FindWithTag("MainHero");
    if (hero == nullptr) {
        ReleaseStick();
        return;
    }
    if (replan || _plan.direction == glm::vec3(0.0f)) {
        SeenLevel seen = SeenLevel::Look(_world);
        if (seen.guards.size() != _guardsLeft) {
            _guardsLeft = seen.guards.size();
            _framesSinceKill = 0;
        }
        WatchSteps(seen);
        const float now = static_cast<float>(_frame) / kTicksPerSecond;
        _patrols.Watch(seen, now);
        _rhythm.Watch(seen.objects, now);
        _rhythm.MarkComingStrokes(seen.objects, now, kCrossingSeconds);
        // Waiting is judged further ahead than walking: a spot to stand in
        // must stay clear until the guard has walked on.
        SeenLevel ahead = seen;
        _patrols.AddComingCones(ahead, now, kWaitForesightSeconds);
        _patrols.AddComingCones(seen, now, kForesightSeconds);
        AddWalkAhead(ahead, kWaitWalkAheadSeconds);
        AddWalkAhead(seen, kWalkAheadSeconds);
        _patrols.AddTurnRings(ahead, now);
        _patrols.AddTurnRings(seen, now);
        // Waiting out a walker who never stops gets nowhere: after a while
        // without a kill, take him on his walk like anyone else.
        if (_framesSinceKill < kPatienceFrames) {
            MarkWalkers(seen);
        }
        const glm::vec3 before = _plan.direction;
        _plan = Decide(seen, ahead, hero->transform().position(), hero->transform().forward());
        StopDancing(before, ahead, hero->transform().position());
        if (_trace > 0 && _frame % _trace < _style.replanFrames) {
            const glm::vec3 p = hero->transform().position();
            std::fprintf(stderr,
                         "bot f%d hero (%.2f, %.2f) guards %zu cones %zu dir (%.2f, %.2f) attack %d: %s\n",
                         _frame, p.x, p.z, seen.guards.size(), seen.cones.size(), _plan.direction.x,
                         _plan.direction.z, _plan.attack ? 1 : 0, _plan.why);
            for (const SeenGuard& g : seen.guards) {
                std::fprintf(stderr, "    guard (%.2f, %.2f) facing (%.2f, %.2f) dist %.2f\n", g.position.x,
                             g.position.z, g.forward.x, g.forward.z,
                             engine::math::FlatDistance(g.position, p));
            }
        }
    }
    _attackCooldownFrames = std::max(0, _attackCooldownFrames - ticks);
    if (TutorialArrowShown()) {
        // The first level's lesson takes the stick away and points at the attack button while
        // a guard is in reach: lift the finger and do as the arrow says.
        ReleaseStick();
        if (_attackCooldownFrames == 0) {
            PressAttack();
            _attackCooldownFrames = 12;
        }
        return;
    }
    if (_plan.attack && _attackCooldownFrames == 0) {
        PressAttack();
        _attackCooldownFrames = 12;
    }
    if (glm::length(_plan.direction) > 1e-3f) {
        Steer(_plan.direction);
    } else {
        ReleaseStick();
    }
}

void AutoplayBot::StopDancing(const glm::vec3& before, const SeenLevel& ahead, const glm::vec3& hero) {
    _framesSinceTurnAbout += _style.replanFrames;
    if (_framesSinceTurnAbout > kDanceGapFrames) {
        _turnAbouts = 0;
    }
    const bool turnedAbout =
        glm::length(before) > 1e-3f && glm::length(_plan.direction) > 1e-3f &&
        glm::dot(glm::normalize(before), glm::normalize(_plan.direction)) < kTurnAboutDot;
    if (turnedAbout) {
        _framesSinceTurnAbout = 0;
        if (++_turnAbouts >= kDanceTurns) {
            _turnAbouts = 0;
            _standStillFrames = kStandStillFrames;
            if (_trace > 0) {
                std::fprintf(stderr, "bot f%d stands still: its steps kept turning about\n", _frame);
            }
        }
    }
    if (_standStillFrames > 0) {
        _standStillFrames -= _style.replanFrames;
        auto* physics = _world.GetService<engine::PhysicsWorld>();
        // Only a cone actually on the hero, or a trap under it, moves it on; and no one stands
        // still near a walker who has just stopped: he turns and comes back.
        if (!_plan.attack && ahead.IsSafe(hero, 0.0f, 0.0f, physics) && !ahead.OnHazard(hero) &&
            !NearAWalker(ahead, hero)) {
            _plan.direction = glm::vec3(0.0f);
            _plan.why = "stand still";
        }
    }
}

bool AutoplayBot::NearAWalker(const SeenLevel& seen, const glm::vec3& hero) const {
    for (const SeenGuard& guard : seen.guards) {
        const auto walked = _lastWalked.find(guard.identity);
        if (walked != _lastWalked.end() && _frame - walked->second < kWalkerMemoryFrames &&
            engine::math::FlatDistance(guard.position, hero) < kWalkerWatchReach) {
            return true;
        }
    }
    return false;
}

bool AutoplayBot::TutorialArrowShown() const {
    return _world.Find(kTutorialArrowName) != nullptr;  // only a shown arrow is found
}

const EyeDetector* AutoplayBot::HeroZone() const {
    // The hero's own cone, drawn on the floor: its attack zone.
    engine::GameObject* heroObject = _world.FindWithTag("MainHero");
    return heroObject == nullptr ? nullptr : heroObject->GetComponentInChildren<EyeDetector>();
}

float AutoplayBot::AttackReach() const {
    const EyeDetector* zone = HeroZone();
    return (zone != nullptr ? zone->viewRadius : 1.1f) * 0.95f;
}

bool AutoplayBot::InAttackZone(const glm::vec3& hero, const glm::vec3& heroForward,
                               const glm::vec3& guard) const {
    const EyeDetector* zone = HeroZone();
    const float halfAngle = zone != nullptr ? zone->viewAngle * 0.5f : 45.0f;
    const glm::vec3 to = engine::math::Flat(guard - hero);
    return glm::length(to) < AttackReach() &&
           engine::math::Angle(engine::math::Flat(heroForward), to) < std::min(halfAngle * 0.8f, 80.0f);
}

void AutoplayBot::WatchSteps(SeenLevel& seen) {
    // A player tells a walking guard from a standing one by watching him
    // between glances; the bot does the same.
    std::vector<std::pair<const void*, glm::vec3>> now;
    const float sinceLastLook = static_cast<float>(_clock - _lastLook);
    _lastLook = _clock;
    for (SeenGuard& guard : seen.guards) {
        now.emplace_back(guard.identity, guard.position);
        for (const auto& [who, where] : _lastGuardPositions) {
            if (who == guard.identity) {
                guard.step = engine::math::Flat(guard.position - where);
                if (sinceLastLook > 1e-4f) {
                    guard.velocity = guard.step / sinceLastLook;
                }
            }
        }
        if (glm::length(guard.step) > kWalkingStep) {
            _lastWalked[guard.identity] = _frame;
        }
    }
    _lastGuardPositions = std::move(now);
}

void AutoplayBot::MarkWalkers(SeenLevel& seen) {
    // A guard on the move may turn round at the end of his walk: keep out of
    // his cone's reach on every side until he stands still.
    for (std::size_t i = 0; i < seen.guards.size(); ++i) {
        const SeenGuard& guard = seen.guards[i];
        if (glm::length(guard.step) > kWalkingStep) {
            seen.cones.push_back(
                {guard.position, guard.forward, kWalkerReach, 180.0f, static_cast<int>(i), true});
        }
    }
}

void AutoplayBot::AddWalkAhead(SeenLevel& seen, float seconds) const {
    auto* physics = _world.GetService<engine::PhysicsWorld>();
    const std::size_t drawnBefore = seen.cones.size();
    for (std::size_t i = 0; i < seen.guards.size(); ++i) {
        const SeenGuard& guard = seen.guards[i];
        const float speed = glm::length(guard.velocity);
        if (glm::length(guard.step) <= kWalkingStep || speed < 1e-3f) {
            continue;
        }
        const glm::vec3 heading = guard.velocity / speed;
        float walk = speed * seconds;
        engine::RaycastHit hit;
        if (physics != nullptr && physics->Raycast(guard.position + glm::vec3(0.0f, 0.3f, 0.0f), heading,
                                                   walk, GameLayers::SightBlockersMask, &hit)) {
            walk = std::max(0.0f, hit.distance - kWallClearance);
        }
        for (std::size_t c = 0; c < drawnBefore; ++c) {
            const SeenCone cone = seen.cones[c];
            if (cone.owner != static_cast<int>(i) || cone.personal) {
                continue;
            }
            for (float along = kWalkAheadStep; along <= walk; along += kWalkAheadStep) {
                seen.cones.push_back(
                    {cone.origin + heading * along, heading, cone.radius, cone.halfAngle, cone.owner, false});
            }
        }
    }
}

bool AutoplayBot::CanRunDown(const SeenLevel& seen, const SeenLevel& ahead, const SeenGuard& guard,
                             const glm::vec3& hero) const {
    // A guard walking straight away across the screen is outrun (the hero is
    // much quicker than a guard): close in at once rather than trail him until
    // he turns round at the end of his walk. Walks up and down the screen are
    // left to the approach from behind, which has proved the safer there.
    const float stepLength = glm::length(guard.step);
    if (stepLength < kWalkingStep || engine::math::FlatDistance(guard.position, hero) > kRunDownReach) {
        return false;
    }
    const glm::vec3 heading = guard.step / stepLength;
    const glm::vec3 fromHero = engine::math::Flat(guard.position - hero);
    if (engine::math::Angle(heading, fromHero) > kRunDownAngle ||
        engine::math::Angle(engine::math::Flat(guard.forward), heading) > kRunDownAngle) {
        return false;
    }
    if (std::abs(glm::dot(heading, _hand.ScreenRight())) < kSidewaysDot) {
        return false;
    }
    const int index = static_cast<int>(&guard - seen.guards.data());
    return !TurnsOnHero(ahead, index, hero) &&
           seen.IsSafe(hero, 0.2f, 0.0f, _world.GetService<engine::PhysicsWorld>(), index);
}

bool AutoplayBot::TurnsOnHero(const SeenLevel& ahead, int guardIndex, const glm::vec3& hero) const {
    // A walker about to turn round at the end of his walk, as he did last round, faces the hero
    // before a chase from behind catches him.
    auto* physics = _world.GetService<engine::PhysicsWorld>();
    for (const SeenCone& cone : ahead.cones) {
        if (cone.owner == guardIndex && !cone.personal && cone.Covers(hero, 0.2f, 0.0f, physics)) {
            return true;
        }
    }
    return false;
}

bool AutoplayBot::StillStriking(const SeenGuard& guard, float distance) const {
    // A big guard takes more than one blow and turns round at the first:
    // once the blows have started, backing off only hands him the shot.
    return guard.identity == _struck && _framesSinceStrike < kStrikeMemoryFrames &&
           distance < AttackReach() * 1.5f;
}

const SeenGuard* AutoplayBot::Reachable(const SeenLevel& seen, const SeenLevel& ahead,
                                        const glm::vec3& hero) const {
    const float reach = AttackReach();
    const SeenGuard* closest = nullptr;
    for (const SeenGuard& guard : seen.guards) {
        // Only from behind or the side: stepping up to a guard's face gets the hero seen.
        const float behindAngle =
            engine::math::Angle(engine::math::Flat(guard.forward), engine::math::Flat(hero - guard.position));
        // Straight behind him the hero may close in from further away: a guard
        // walking off is only caught by following at once.
        const int index = static_cast<int>(&guard - seen.guards.data());
        const bool longReach = behindAngle > 140.0f && !TurnsOnHero(ahead, index, hero);
        float commitReach = longReach ? reach * 1.8f : reach;
        // A guard standing still with his back turned is rushed from a little further.
        if (longReach && glm::length(guard.step) <= kWalkingStep) {
            commitReach = kRushReach;
        }
        const bool fromBehind = behindAngle > 75.0f;
        const float distance = engine::math::FlatDistance(guard.position, hero);
        const bool inReach = (fromBehind && distance < commitReach) || CanRunDown(seen, ahead, guard, hero) ||
                             StillStriking(guard, distance);
        if (inReach &&
            (closest == nullptr || distance < engine::math::FlatDistance(closest->position, hero))) {
            closest = &guard;
        }
    }
    return closest;
}

AutoplayBot::Plan AutoplayBot::Decide(const SeenLevel& seen, const SeenLevel& ahead, const glm::vec3& hero,
                                      const glm::vec3& heroForward) {
    Plan plan;
    plan.why = "wait";
    if (seen.guards.empty()) {
        return plan;
    }
    auto* physics = _world.GetService<engine::PhysicsWorld>();

    // A guard within reach: turn to him and strike, whatever his cones say;
    // backing off now would only let him turn round.
    if (const SeenGuard* closest = Reachable(seen, ahead, hero)) {
        plan.direction = engine::math::Flat(closest->position - hero);
        plan.why = "strike";
        plan.attack = InAttackZone(hero, heroForward, closest->position);
        if (plan.attack) {
            _struck = closest->identity;
            _framesSinceStrike = 0;
        }
        return plan;
    }

    // Already in a cone's reach, or on a trap: get out first.
    if (!seen.IsSafe(hero, 0.2f, 0.0f, physics)) {
        if (auto away = Escape(seen, hero)) {
            plan.direction = *away;
        }
        plan.why = "escape";
        return plan;
    }

    // Keys, chests and cages first: the level ends with the last guard.
    if (auto towards = TowardsPickup(seen, hero)) {
        plan.direction = *towards;
        plan.why = "pickup";
        return plan;
    }

    float bestLength = 1e9f;
    int bestTarget = -1;
    for (std::size_t g = 0; g < seen.guards.size(); ++g) {
        const SeenGuard& guard = seen.guards[g];
        // Candidate points behind the guard, straight behind first.
        const glm::vec3 back = -engine::math::Flat(guard.forward);
        const float side = _style.rightHandFirst ? -1.0f : 1.0f;
        for (float turn : {0.0f, 35.0f, -35.0f, 70.0f, -70.0f}) {
            const glm::vec3 dir = engine::math::EulerDegrees(0.0f, turn * side, 0.0f) * back;
            const glm::vec3 spot = guard.position + dir * _style.behindDistance;
            if (!seen.IsSafe(spot, _style.coneMargin * 0.5f, kConeAngleMargin, physics,
                             static_cast<int>(g))) {
                continue;
            }
            float length = 0.0f;
            const auto step = RouteStep(seen, hero, spot, &length, static_cast<int>(g));
            if (step && length < bestLength) {
                bestLength = length;
                plan.direction = *step;
                plan.why = "approach";
                bestTarget = static_cast<int>(g);
            }
        }
    }
    // Never step where the next look would send the hero running back: on the edge of a
    // coming cone that makes a dance on the spot. Wait there instead.
    const float backOffMargin = _style.coneMargin * 1.5f;
    if (glm::length(plan.direction) > 1e-3f &&
        !ahead.IsSafe(hero + plan.direction * kStepCheck, backOffMargin, kConeAngleMargin, physics,
                      bestTarget) &&
        ahead.IsSafe(hero, backOffMargin, kConeAngleMargin, physics, bestTarget)) {
        plan.direction = glm::vec3(0.0f);
        plan.why = "wait off a coming cone";
        return plan;
    }
    if (glm::length(plan.direction) < 1e-3f) {
        // No safe way now: wait, or back off if a cone is sweeping close.
        if (!ahead.IsSafe(hero, backOffMargin, kConeAngleMargin, physics)) {
            if (auto away = Escape(ahead, hero)) {
                plan.direction = *away;
            }
            plan.why = "back off";
        }
    }
    return plan;
}

std::optional<glm::vec3> AutoplayBot::RouteStep(const SeenLevel& seen, const glm::vec3& from,
                                                const glm::vec3& to, float* length, int target) const {
    const engine::NavMesh* mesh = NavMeshOf(_world);
    std::vector<glm::vec3> corners;
    if (mesh != nullptr) {
        auto path = mesh->FindPath(from, to);
        if (!path || path->empty()) {
            return std::nullopt;
        }
        corners = *path;
    } else {
        corners = {from, to};
    }
    auto* physics = _world.GetService<engine::PhysicsWorld>();
    // Walk the route, checking the next few units against every cone.
    float walked = 0.0f;
    glm::vec3 previous = from;
    std::optional<glm::vec3> firstDirection;
    for (const glm::vec3& corner : corners) {
        const glm::vec3 leg = engine::math::Flat(corner - previous);
        const float legLength = glm::length(leg);
        if (legLength < 1e-3f) {
            continue;
        }
        if (!firstDirection && legLength > 0.05f) {
            firstDirection = leg / legLength;
        }
        for (float s = 0.25f; s <= legLength; s += 0.25f) {
            if (walked + s > kLookAhead) {
                break;
            }
            if (!seen.IsSafe(previous + leg * (s / legLength), _style.coneMargin, kConeAngleMargin, physics,
                             target)) {
                return std::nullopt;
            }
        }
        walked += legLength;
        previous = corner;
    }
    if (length != nullptr) {
        *length = walked;
    }
    return firstDirection;
}

std::optional<glm::vec3> AutoplayBot::Escape(const SeenLevel& seen, const glm::vec3& hero) const {
    auto* physics = _world.GetService<engine::PhysicsWorld>();
    const engine::NavMesh* mesh = NavMeshOf(_world);
    std::optional<glm::vec3> best;
    float bestScore = -1e9f;
    for (int i = 0; i < 16; ++i) {
        const glm::vec3 dir = engine::math::EulerDegrees(0.0f, i * 22.5f, 0.0f) * engine::math::Forward;
        const glm::vec3 probe = hero + dir * 1.2f;
        if (mesh != nullptr && !mesh->IsOnMesh(probe, 0.3f)) {
            continue;
        }
        float score = seen.OnHazard(probe) ? -20.0f : 0.0f;
        for (const SeenCone& cone : seen.cones) {
            score += std::min(engine::math::FlatDistance(probe, cone.origin) - cone.radius, 3.0f);
            if (cone.Covers(probe, _style.coneMargin, kConeAngleMargin, physics)) {
                score -= 10.0f;
            }
        }
        if (score > bestScore) {
            bestScore = score;
            best = dir;
        }
    }
    return best;
}

std::optional<glm::vec3> AutoplayBot::TowardsPickup(const SeenLevel& seen, const glm::vec3& hero) const {
    const engine::NavMesh* mesh = NavMeshOf(_world);
    std::optional<glm::vec3> best;
    float bestLength = 1e9f;
    for (const SeenPickup& pickup : seen.objects.pickups) {
        if (pickup.kind == SeenPickup::Kind::Cage && seen.objects.keysInHand <= 0) {
            continue;
        }
        // Chests and cages are solid: walk to the spot beside them, then step in.
        glm::vec3 spot = pickup.position;
        if (mesh != nullptr) {
            if (auto beside = mesh->SamplePosition(pickup.position, pickup.reach + 0.3f)) {
                spot = *beside;
            }
        }
        if (engine::math::FlatDistance(hero, spot) < kPickupArrive) {
            const glm::vec3 in = engine::math::Flat(pickup.position - hero);
            if (glm::length(in) > 1e-3f) {
                return glm::normalize(in);
            }
            continue;
        }
        float length = 0.0f;
        const auto step = RouteStep(seen, hero, spot, &length, -1);
        if (step && length < bestLength) {
            bestLength = length;
            best = step;
        }
    }
    return best;
}

void AutoplayBot::TapToStart() {
    _hand.Tap();
}

void AutoplayBot::Steer(const glm::vec3& worldDirection) {
    _hand.Steer(worldDirection);
}

void AutoplayBot::ReleaseStick() {
    _hand.ReleaseStick();
}

void AutoplayBot::PressAttack() {
    _hand.PressButton(kAttackButtonName);
}

bool AutoplayBot::TapButton(std::string_view name) {
    return _hand.TapShownButton(name);
}

bool AutoplayBot::ReviewDialogShown() const {
    const auto* dialog = _world.GetService<engine::review::HouseReviewDialog>();
    return dialog != nullptr && dialog->drawList() != nullptr;
}

bool AutoplayBot::AnswerReviewDialog() {
    if (!ReviewDialogShown()) {
        return false;
    }
    const engine::Screen* screen = _world.GetService<engine::Screen>();
    const glm::vec2 size = _hand.ScreenSize();
    const engine::UiRect done = engine::review::HouseReviewDialog::ButtonRect(
        engine::review::HouseReviewDialog::Button::Done, size,
        screen != nullptr ? screen->safeArea() : engine::SafeAreaInsets{});
    _hand.TapAt({done.x + done.width / 2, done.y + done.height / 2});
    return true;
}

}  // namespace duskveil
