/*
 * Creates tweens, steps them each frame and sweeps out the finished ones. Each public factory
 * wraps its getter and setter into a begin and an apply closure, which Add stores in a record
 * shared with the returned handle. Records leave _tweens only at the end of Frame, so between
 * frames the list may hold tweens that are already over.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

TweenManager& TweenManager::Of(World& world) {
    if (auto* existing = world.GetService<TweenManager>()) {
        return *existing;
    }
    return world.AddService<TweenManager>();
}

TweenHandle TweenManager::Add(float duration, std::function<void()> begin,
                              std::function<void(float, bool)> apply) {
    auto record = std::make_shared<TweenRecord>();
    // A negative duration becomes 0, which makes the tween write its end value on the first step
    // after its delay.
    record->duration = std::max(0.0f, duration);
    record->begin = std::move(begin);
    record->apply = std::move(apply);
    _tweens.push_back(record);
    return TweenHandle(std::move(record));
}

TweenHandle TweenManager::ToRotation(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set, glm::quat to,
                                     float duration) {
    // Shared by both closures: begin fills it when the tween starts, and apply reads it on each
    // step after that.
    auto from = std::make_shared<glm::quat>();
    return Add(
        duration, [get = std::move(get), from] { *from = get(); },
        [set = std::move(set), from, to](float e, bool atEnd) {
            // The short way round: flip the target into the start's hemisphere.
            const glm::quat end = glm::dot(*from, to) < 0.0f ? -to : to;
            set(atEnd ? to : glm::normalize(glm::slerp(*from, end, e)));
        });
}

TweenHandle TweenManager::ToEuler(TweenGetter<glm::quat> get, TweenSetter<glm::quat> set,
                                  glm::vec3 eulerDegrees, float duration) {
    return ToRotation(std::move(get), std::move(set), math::EulerDegrees(eulerDegrees), duration);
}

void TweenManager::Frame(World& world, float delta) {
    const double scaled = delta;
    const double unscaled = world.time().unscaledDeltaTime;
    // Index loop over the count at the start: callbacks may start tweens,
    // which then run from the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a callback inside Step may add a tween and reallocate
        // _tweens. With 3 tweens at the start, one added at index 3 is left for the next frame.
        const std::shared_ptr<TweenRecord> tween = _tweens[i];
        tween->Step(tween->unscaledTime ? unscaled : scaled);
    }
    std::erase_if(_tweens, [](const std::shared_ptr<TweenRecord>& t) { return !t->IsLive(); });
}

int TweenManager::KillAll(const Object& target, bool complete) {
    int killed = 0;
    // Copy: a completion callback may start new tweens.
    const std::vector<std::shared_ptr<TweenRecord>> tweens = _tweens;
    for (const auto& t : tweens) {
        if (t->IsLive() && t->hasTarget && t->targetId == &target) {
            TweenHandle(t).Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    // Iterates over a copy because completion callbacks may append to _tweens; tweens they start
    // are not killed by this call.
    const std::vector<std::shared_ptr<TweenRecord>> tweens = _tweens;
    for (const auto& t : tweens) {
        TweenHandle(t).Kill(complete);
    }
}

std::size_t TweenManager::activeCount() const {
    // Counts rather than taking the size, because killed tweens stay listed until the next Frame.
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsLive(); }));
}

}  // namespace engine
