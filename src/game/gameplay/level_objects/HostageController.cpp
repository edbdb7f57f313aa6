/*
 * Owns one instance of each state and lets the current one choose its successor on every update.
 * Other code only sets flags and a target here; the states read them on their next run and change
 * state themselves. The animator is reached through SetFlag, which tolerates its absence.
 */
#include "game/gameplay/level_objects/HostageController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace duskveil {

HostageController::HostageController()
    : inCageState(std::make_unique<InCageState>()),
      freeState(std::make_unique<FreeState>()),
      followingState(std::make_unique<FollowingState>()) {}

HostageController::~HostageController() = default;

void HostageController::OnEnable() {
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
    // A plain pointer into the states owned by this object, so it must not outlive them.
    currentState = inCageState.get();
}

void HostageController::Update() {
    if (currentState == nullptr) {
        return;
    }
    // The returned state first runs on the next update, although its name is shown from now on.
    currentState = currentState->DoState(*this);
    currentStateName = std::string(currentState->Name());
}

void HostageController::FreeHostage(engine::GameObject* target) {
    // Only raises the flag; InCageState notices it when it next runs.
    isFree = true;
    targetToFollow = target;
}

void HostageController::SetFollowingTarget(engine::GameObject* target) {
    targetToFollow = target;
}

void HostageController::SetFlag(std::string_view name, bool value) {
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(name, value);
    }
}

}  // namespace duskveil
