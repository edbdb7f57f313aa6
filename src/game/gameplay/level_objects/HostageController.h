#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/gameplay/level_objects/FollowingState.h"
#include "game/gameplay/level_objects/FreeState.h"
#include "game/gameplay/level_objects/InCageState.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace duskveil {

// A hostage: in its cage until freed, two seconds of cheering, then out of the cage and after
// the hero (or the hostage freed before it) for the rest of the level. Runs its state machine
// every frame, at most one change of state per frame.
class HostageController : public engine::Component {
  public:
    static constexpr std::string_view kFree = "free";
    static constexpr std::string_view kStanding = "standing";
    static constexpr std::string_view kRunning = "running";

    HostageController();
    ~HostageController() override;

    // Text form of the current state, for inspection.
    std::string currentStateName;
    IHostageState* currentState = nullptr;
    std::unique_ptr<InCageState> inCageState;
    std::unique_ptr<FreeState> freeState;
    std::unique_ptr<FollowingState> followingState;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::GameObject> targetToFollow;
    engine::Ref<engine::Animator> animator;
    bool isFree = false;
    bool isFollowing = false;

    // The game's flows free hostages through HostagesHandler::SetHostageFree instead.
    void FreeHostage(engine::GameObject* target);
    void SetFollowingTarget(engine::GameObject* target);

    // Sets an animator flag when there is an animator.
    void SetFlag(std::string_view name, bool value);

  protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace duskveil
