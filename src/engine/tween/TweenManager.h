#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Subsystem.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class World;
struct TweenRecord;

template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(T)>>;

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

// Runs every tween once per frame, before the scheduler's waits and the
// animation controllers. A tween reaches its property only through the getter
// and setter it was given: it reads the start value when it starts (after its
// delay), writes the eased value every frame, and writes the end value exactly
// on its last frame, then runs its completion callback. Floats, 2D/3D vectors
// and colours (vec4; alpha is a float property) interpolate linearly under
// the ease; rotations interpolate spherically.
//
// A tween with a target object stops, without one more write and without its
// callback, as soon as the target is destroyed; give every tween of a scene
// object its object as target (the Transform helpers do).
class TweenManager : public Subsystem {
  public:
    // The world's tween manager, added on first use.
    static TweenManager& Of(World& world);

    int Order() const override { return 10; }
    void Frame(World& world, float delta) override;

    template <TweenValue T>
    TweenHandle To(TweenGetter<T> get, TweenSetter<T> set, T to, float duration) {
        auto from = std::make_shared<T>();
        return Add(
            duration, [get = std::move(get), from] { *from = get(); },
            [set = std::move(set), from, to](float e, bool atEnd) {
                set(atEnd ? to : glm::mix(*from, to, e));
            });
    }
    // Sets `from` at once, then tweens to `to`.
    template <TweenValue T>
    TweenHandle FromTo(TweenSetter<T> set, T from, T to, float duration) {
        set(from);
        return Add(duration, nullptr, [set = std::move(set), from, to](float e, bool atEnd) {
            set(atEnd ? to : glm::mix(from, to, e));
        });
    }
    TweenHandle ToRotation(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, glm::quat to,
                           float duration);
    // Rotation to the orientation given by Euler degrees (the short way round).
    TweenHandle ToEuler(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, glm::vec3 eulerDegrees,
                        float duration);

    // Kills every live tween whose target is this object; returns how many.
    int KillAll(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    // Live tweens (waiting or running).
    std::size_t activeCount() const;

  private:
    TweenHandle Add(float duration, std::function<void()> begin, std::function<void(float, bool)> apply);

    std::vector<std::shared_ptr<TweenRecord>> _tweens;
};

}  // namespace engine
