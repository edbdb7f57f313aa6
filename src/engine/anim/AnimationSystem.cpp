#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* existing = world.GetService<AnimationSystem>()) {
        return *existing;
    }
    return world.AddService<AnimationSystem>();
}

void AnimationSystem::Register(Animator& animator) {
    // Compared through Get(): a dead handle may share the address of a new animator.
    const bool known = std::any_of(_animators.begin(), _animators.end(),
                                   [&](const Ref<Animator>& a) { return a.Get() == &animator; });
    if (!known) {
        _animators.push_back(Ref<Animator>(&animator));
    }
}

void AnimationSystem::Frame(World& world, float delta) {
    (void)world;
    bool sawDead = false;
    // Index loop over the count at the start: an event may create animators,
    // which then run from the next frame.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i].Get();
        if (animator == nullptr) {
            sawDead = true;
        } else if (animator->IsActiveAndEnabled()) {
            animator->Advance(delta);
        }
    }
    if (sawDead) {
        std::erase_if(_animators, [](const Ref<Animator>& a) { return a.Get() == nullptr; });
    }
}

}  // namespace engine
