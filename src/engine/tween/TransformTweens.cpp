/*
 * Builds transform tweens by handing TweenManager a getter and a setter that capture the transform
 * by reference. The manager calls the getter once, when the tween starts, and the setter on each
 * later step. The Euler and look-at variants first turn their argument into a quaternion and then
 * follow the same rotation path.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The closures hold the transform's address; the target set on every tween
// guarantees they never run once its object is gone.

TweenHandle TweenPosition(TweenManager& tweens, Transform& t, glm::vec3 to, float duration) {
    return tweens
        .To<glm::vec3>([&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, to, duration)
        .SetTarget(t.gameObject());
}

TweenHandle TweenLocalPosition(TweenManager& tweens, Transform& t, glm::vec3 to, float duration) {
    return tweens
        .To<glm::vec3>([&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, to,
                       duration)
        .SetTarget(t.gameObject());
}

TweenHandle TweenScale(TweenManager& tweens, Transform& t, glm::vec3 to, float duration) {
    return tweens
        .To<glm::vec3>([&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, to,
                       duration)
        .SetTarget(t.gameObject());
}

TweenHandle TweenRotation(TweenManager& tweens, Transform& t, glm::quat to, float duration) {
    return tweens
        .ToRotation([&t] { return t.rotation(); }, [&t](glm::quat q) { t.SetRotation(q); }, to, duration)
        .SetTarget(t.gameObject());
}

// Only the final orientation survives the conversion, not the angle travelled: from 0 to 350
// degrees about one axis, the object turns 10 degrees backwards. Full spins cannot be expressed
// this way.
TweenHandle TweenEuler(TweenManager& tweens, Transform& t, glm::vec3 degrees, float duration) {
    return TweenRotation(tweens, t, math::EulerDegrees(degrees), duration);
}

TweenHandle TweenLocalEuler(TweenManager& tweens, Transform& t, glm::vec3 degrees, float duration) {
    return tweens
        .ToRotation([&t] { return t.localRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); },
                    math::EulerDegrees(degrees), duration)
        .SetTarget(t.gameObject());
}

// The direction is worked out once, at the call. If the object moves during a delay or the turn
// itself, the end orientation still points along the old direction.
TweenHandle TweenLookAt(TweenManager& tweens, Transform& t, glm::vec3 worldPoint, float duration) {
    return TweenRotation(tweens, t, math::LookRotation(worldPoint - t.position()), duration);
}

}  // namespace engine
