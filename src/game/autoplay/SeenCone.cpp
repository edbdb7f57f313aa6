/*
 * Takes a snapshot of the guards as a player could see them and tests points against it. Each
 * guard brings a short personal cone and the cones drawn for him, tied to him by his index in the
 * guard list. A point is then held against the cones and the active hazards. Cones appended to the
 * snapshot later, as PatrolMemory does, are tested in the same way.
 */
#include "game/autoplay/SeenCone.h"

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/GameLayers.h"
#include "game/gameplay/enemies/EnemyController.h"
#include "game/gameplay/enemies/EyeDetector.h"

namespace duskveil {
namespace {

constexpr float kPersonalSpace = 1.6f;
constexpr float kPersonalSpaceHalfAngle = 60.0f;

}  // namespace

// The margins widen the cone: with radius 5 and margin 0.5, a point 5.4 away is still in reach and
// one 5.6 away is not. Without physics, walls are ignored and the cone reaches through them.
bool SeenCone::Covers(const glm::vec3& point, float margin, float angleMarginDegrees,
                      const engine::PhysicsWorld* physics) const {
    const glm::vec3 to = engine::math::Flat(point - origin);
    const float distance = glm::length(to);
    if (distance > radius + margin) {
        return false;
    }
    // Right at the guard every direction counts: he turns faster than we step past.
    if (distance > 0.6f &&
        engine::math::Angle(engine::math::Flat(forward), to) > halfAngle + angleMarginDegrees) {
        return false;
    }
    // The lower bound also keeps the division by distance below away from zero.
    if (physics != nullptr && distance > 0.05f) {
        const glm::vec3 eye = origin + glm::vec3(0.0f, 0.3f, 0.0f);
        if (physics->Raycast(eye, to / distance, distance, GameLayers::SightBlockersMask)) {
            return false;
        }
    }
    return true;
}

SeenLevel SeenLevel::Look(const engine::World& world) {
    SeenLevel seen;
    seen.objects = SeenObjects::Look(world);
    for (EnemyController* enemy : world.FindObjectsOfType<EnemyController>()) {
        if (enemy->IsKilled() || enemy->IsDestroyed()) {
            continue;
        }
        const engine::Transform& t = enemy->transform();
        seen.guards.push_back({t.position(), t.forward(), enemy->IsArmed(), enemy});
        // Skipped enemies take no number: if the first of three is killed, the second gets index
        // 0. Indices can therefore shift between looks, and PatrolMemory follows a guard by his
        // pointer instead.
        const int index = static_cast<int>(seen.guards.size()) - 1;
        // Whatever is drawn, a careful player keeps off a guard's face at
        // close range: he may sense more than he shows.
        seen.cones.push_back({t.position(), t.forward(), kPersonalSpace, kPersonalSpaceHalfAngle, index, true});
        // Only the drawn cones: a player cannot see the others.
        for (EyeDetector* cone : enemy->gameObject().GetComponentsInChildren<EyeDetector>()) {
            if (!cone->IsMeshEnabled() || cone->NoMesh) {
                continue;
            }
            const engine::Transform& ct = cone->transform();
            // viewAngle is the full opening, so 90 degrees is stored as a half angle of 45.
            seen.cones.push_back(
                {ct.position(), ct.forward(), cone->viewRadius, cone->viewAngle * 0.5f, index});
        }
    }
    return seen;
}

bool SeenLevel::IsSafe(const glm::vec3& point, float margin, float angleMargin, const engine::PhysicsWorld* physics,
                       int ignoreOwner) const {
    for (const SeenCone& cone : cones) {
        // Only the personal cone of the ignored guard is waived; his drawn cones still count.
        if (cone.personal && cone.owner == ignoreOwner) {
            continue;
        }
        if (cone.Covers(point, margin, angleMargin, physics)) {
            return false;
        }
    }
    return !OnHazard(point);
}

// Uses its own fixed margin, not the one the caller gave for cones.
bool SeenLevel::OnHazard(const glm::vec3& point) const {
    for (const SeenHazard& hazard : objects.hazards) {
        if (hazard.active && hazard.Covers(point, kHazardMargin)) {
            return true;
        }
    }
    return false;
}

}  // namespace duskveil
