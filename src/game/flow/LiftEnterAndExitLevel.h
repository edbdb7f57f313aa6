#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/flow/BaseLevel.h"

namespace engine {
class Animator;
}

namespace duskveil {

// Names of the end lift's animation switches.
struct EndLevelLiftProps {
    static constexpr const char* CLOSE_LIFT = "CloseLift";
};

// A level that starts and ends in a lift. The flow never plays the lift (every level is BASIC),
// so it behaves as a BaseLevel; the door operations are for the lift objects' animation events.
class LiftEnterAndExitLevel : public BaseLevel {
  public:
    engine::Ref<engine::GameObject> StartLift;
    engine::Ref<engine::Animator> LiftDoorsOpenAnimator;
    float LiftYOffset = 0.0f;
    float StartLiftMoveTime = 0.0f;
    engine::Ref<engine::GameObject> EndLift;
    float LiftEndYOffset = 0.0f;
    float EndLiftMoveTime = 0.0f;
    engine::Ref<engine::GameObject> EndLiftHeroTarget;
    engine::Ref<engine::Animator> EndLiftDoorsOpen1Animator;
    engine::Ref<engine::Animator> EndLiftDoorsOpen2Animator;
    engine::Ref<engine::GameObject> EndLevelZoneTrigger;

    engine::Event<> OnEndLevelTriggered;

    // Enables the first end-lift door animator, and the second 100 ms later.
    void OpenEndLevelDoors();
    // Sets "CloseLift" on the second door, and on the first 100 ms later.
    void CloseEndLevelDoors();
    void OpenStartLevelDoors();
};

}  // namespace duskveil
