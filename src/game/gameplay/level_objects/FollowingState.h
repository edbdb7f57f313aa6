#pragma once

#include <glm/vec3.hpp>

#include "game/gameplay/level_objects/IHostageState.h"

namespace duskveil {

// Out of the cage and after the one it follows: first one step out of the cage's door, then
// along the navigation mesh, keeping kFollowDistance behind its target.
class FollowingState : public IHostageState {
  public:
    static constexpr float kStepOutStop = 0.25f;
    static constexpr float kFollowDistance = 1.25f;

    IHostageState* DoState(HostageController& hostage) override;
    std::string_view Name() const override { return "FollowingState"; }

    bool isOutOfCage = false;
    // The spot one unit in front of the hostage when it left its cage.
    glm::vec3 moveTo{0.0f};

  private:
    void StepOut(HostageController& hostage);
    void Follow(HostageController& hostage);
};

}  // namespace duskveil
