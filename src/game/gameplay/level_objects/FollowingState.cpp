/*
 * Walks a freed hostage out of its cage by moving its transform directly, then hands movement to
 * its navigation agent. DoState detaches the hostage from its parent and fixes moveTo, StepOut
 * advances towards that spot frame by frame, and Follow takes over once isOutOfCage is set. Both
 * phases return this same state, so the hostage stays in it.
 */
#include "game/gameplay/level_objects/FollowingState.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/gameplay/level_objects/HostageController.h"

namespace duskveil {

namespace {

// In world units per second, since it is multiplied by the frame's deltaTime.
constexpr float kStepOutSpeed = 1.6f;

}  // namespace

IHostageState* FollowingState::DoState(HostageController& hostage) {
    if (hostage.navMeshAgent.Get() == nullptr) {
        hostage.navMeshAgent = hostage.gameObject().GetComponent<engine::NavMeshAgent>();
    }
    engine::Transform& transform = hostage.transform();
    if (hostage.gameObject().parent() != nullptr) {
        // Out from under the cage, once: the cage stays, the hostage goes.
        hostage.gameObject().SetParent(nullptr, true);
        // Fixed once, at the moment of detaching; taking it anew each frame would move the goal
        // along with the hostage.
        moveTo = transform.position() + engine::math::Flat(transform.forward());
    }
    if (!isOutOfCage) {
        StepOut(hostage);
        // Tested again because StepOut may have just set it; on the frame of arrival Follow
        // already runs.
        if (!isOutOfCage) {
            return this;
        }
    }
    Follow(hostage);
    return this;
}

// The cage is solid to everyone who walks the navigation mesh, so the hostage inside stands off
// the mesh: it walks the one step out of the door by itself, and only then does its agent take
// over.
void FollowingState::StepOut(HostageController& hostage) {
    hostage.SetFlag(HostageController::kStanding, true);
    engine::Transform& transform = hostage.transform();
    const glm::vec3 here = transform.position();
    const glm::vec3 to = engine::math::Flat(moveTo - here);
    const float left = glm::length(to);
    // Stopping 0.25 short of a spot one unit away leaves about 0.75 units to walk, roughly half a
    // second at 1.6 per second. The return also keeps the division by left below away from zero.
    if (left <= kStepOutStop) {
        isOutOfCage = true;
        hostage.SetFlag(HostageController::kRunning, false);
        if (engine::NavMeshAgent* agent = hostage.navMeshAgent.Get()) {
            // Follow sets the rotation itself, so the agent must not turn the hostage as well.
            agent->updateRotation = false;
            agent->SetEnabled(true);
            // Starts the agent from the place the walk by hand has reached.
            agent->Warp(here);
        }
        return;
    }
    // Capped at the distance left, so a long frame cannot overshoot: a 0.5 s frame allows 0.8
    // units, but with 0.3 left the hostage moves 0.3.
    const float step = std::min(left, kStepOutSpeed * hostage.world().time().deltaTime);
    transform.SetPosition(here + to / left * step);
    hostage.SetFlag(HostageController::kRunning, true);
}

void FollowingState::Follow(HostageController& hostage) {
    hostage.SetFlag(HostageController::kStanding, true);
    engine::GameObject* target = hostage.targetToFollow.Get();
    engine::NavMeshAgent* agent = hostage.navMeshAgent.Get();
    if (target != nullptr) {
        const glm::vec3 toTarget =
            engine::math::Flat(target->transform().position() - hostage.transform().position());
        // Standing almost on the target gives no usable direction, so the last rotation is kept.
        if (glm::length(toTarget) > 1e-4f) {
            hostage.transform().SetRotation(engine::math::LookRotation(toTarget));
        }
        if (agent != nullptr) {
            agent->stoppingDistance = kFollowDistance;
            agent->SetDestination(target->transform().position());
        }
    }
    // Taken from the agent's actual velocity, so the running flag drops when the agent halts, and
    // stays off when there is no agent.
    const bool running = agent != nullptr && glm::length(agent->velocity()) > 0.0f;
    hostage.SetFlag(HostageController::kRunning, running);
}

}  // namespace duskveil
