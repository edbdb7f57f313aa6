/*
 * Plays the lift doors' animations and sound at the start and end of a level. Each end-lift call
 * moves one door animator at once and the other after a short scheduled delay, while the start
 * lift has a single animator.
 */
#include "game/flow/LiftEnterAndExitLevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/services/AppSoundPlayer.h"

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
    // The animator is fetched when the delayed call runs, not now, so the null check in Enable
    // applies to its state at that moment.
    world().scheduler().After(
        kDoorDelay, engine::Clock::Game, [this] { Enable(EndLiftDoorsOpen2Animator.Get()); }, this);
}

// The end lift's ride starts as its doors close.
void LiftEnterAndExitLevel::CloseEndLevelDoors() {
    AppSoundPlayer::Play(SoundName::Lift);
    // Reverse of the opening order: the second animator closes first and the first follows.
    Close(EndLiftDoorsOpen2Animator.Get());
    world().scheduler().After(
        kDoorDelay, engine::Clock::Game, [this] { Close(EndLiftDoorsOpen1Animator.Get()); }, this);
}

// The start lift's ride ends as its doors open.
void LiftEnterAndExitLevel::OpenStartLevelDoors() {
    AppSoundPlayer::Play(SoundName::Lift);
    Enable(LiftDoorsOpenAnimator.Get());
}

}  // namespace duskveil
