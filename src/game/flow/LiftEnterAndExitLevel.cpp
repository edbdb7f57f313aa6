#include "game/flow/LiftEnterAndExitLevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace duskveil {
namespace {

constexpr double kDoorDelay = 0.1;

void Enable(engine::Animator* animator) {
    if (animator != nullptr) {
        animator->SetEnabled(true);
    }
}

void Close(engine::Animator* animator) {
    if (animator != nullptr) {
        animator->SetBool(EndLevelLiftProps::CLOSE_LIFT, true);
    }
}

}  // namespace

void LiftEnterAndExitLevel::OpenEndLevelDoors() {
    Enable(EndLiftDoorsOpen1Animator.Get());
    world().scheduler().After(
        kDoorDelay, engine::Clock::Game, [this] { Enable(EndLiftDoorsOpen2Animator.Get()); }, this);
}

void LiftEnterAndExitLevel::CloseEndLevelDoors() {
    Close(EndLiftDoorsOpen2Animator.Get());
    world().scheduler().After(
        kDoorDelay, engine::Clock::Game, [this] { Close(EndLiftDoorsOpen1Animator.Get()); }, this);
}

void LiftEnterAndExitLevel::OpenStartLevelDoors() {
    Enable(LiftDoorsOpenAnimator.Get());
}

}  // namespace duskveil
