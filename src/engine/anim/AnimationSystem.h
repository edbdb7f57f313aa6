#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Animator;
class World;

// Advances every enabled Animator once per frame, after the components'
// Update, on scaled game time; clip events fire from here. Animators register
// themselves when they wake, in creation order, which is the order they run.
class AnimationSystem : public Subsystem {
  public:
    // The world's animation system, added on first use.
    static AnimationSystem& Of(World& world);

    int Order() const override { return 30; }
    void Frame(World& world, float delta) override;

    void Register(Animator& animator);
    std::size_t animatorCount() const { return _animators.size(); }

  private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
