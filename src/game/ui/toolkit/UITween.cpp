/*
 * Builds the alpha, position and scale tweens that the typed helpers share. Alpha goes through
 * caller-supplied functions, since the place where it is kept differs by target, while position
 * and scale work directly on a Transform. The tween manager is the one belonging to the world in
 * question, passed in for alpha and looked up from the transform otherwise.
 */
#include "game/ui/toolkit/UITween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace duskveil {

namespace {

engine::TweenManager& Tweens(engine::Transform& t) {
    return engine::TweenManager::Of(t.gameObject().world());
}

}  // namespace

engine::TweenHandle UITween::Alpha(engine::World& world, const engine::Object& target, AlphaGetter get,
                                   AlphaSetter set, float to, float duration) {
    return engine::TweenManager::Of(world)
        .To<float>(std::move(get), std::move(set), to, duration)
        .SetTarget(target);
}

engine::TweenHandle UITween::Alpha(engine::World& world, const engine::Object& target, AlphaSetter set,
                                   float from, float to, float duration) {
    // No getter is needed, because the start value is given.
    return engine::TweenManager::Of(world)
        .FromTo<float>(std::move(set), from, to, duration)
        .SetTarget(target);
}

engine::TweenHandle UITween::Position(engine::Transform& t, glm::vec3 to, float duration) {
    return engine::TweenLocalPosition(Tweens(t), t, to, duration);
}

engine::TweenHandle UITween::Position(engine::Transform& t, glm::vec3 from, glm::vec3 to, float duration) {
    // The start is written during this call, before the tween is made, because TweenLocalPosition
    // is handed only the end value.
    t.SetLocalPosition(from);
    return engine::TweenLocalPosition(Tweens(t), t, to, duration);
}

engine::TweenHandle UITween::Scale(engine::Transform& t, glm::vec3 to, float duration) {
    return engine::TweenScale(Tweens(t), t, to, duration);
}

engine::TweenHandle UITween::Scale(engine::Transform& t, glm::vec3 from, glm::vec3 to, float duration) {
    // As with Position, the transform takes the from scale at once.
    t.SetLocalScale(from);
    return engine::TweenScale(Tweens(t), t, to, duration);
}

}  // namespace duskveil
