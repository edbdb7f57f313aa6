/*
 * Carries one pooled coin or key from its start to its target as a small state machine stepped by
 * UpdateLogic. Spawn rolls the random values, resets the timers and leaves the item active but
 * invisible in Delay; UpdateLogic then takes it through the burst, the pause and the flight to
 * Finish. The controller reads the end from CurrentState and hands the item back with Free, after
 * which Spawn can start it again.
 */
#include "game/ui/screens/FlyingItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"
#include "game/ui/toolkit/UIWidgetExtension.h"

namespace duskveil {

namespace {

// Time into a move as its share of the move, 0..1 (a move of no length is over at once).
float Progress(float time, float duration) {
    return duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void FlyingItem::Spawn(glm::vec3 aPosition, glm::vec3 aTarget) {
    engine::Random& random = world().random();
    SetActive(true);
    _initialPos = aPosition;
    _targetPlace = aTarget;
    SetPosition(aPosition);
    SetScale(random.Range(randomScale.x, randomScale.y));
    _delay = spawnDelay + random.Range(-spawnRandomness, spawnRandomness);
    const float angle = random.Range(0.0f, spawnAngle) * std::numbers::pi_v<float> / 180.0f;
    const float distance = random.Range(spawnDistance.x, spawnDistance.y);
    // A start at (10, 0), an angle of 90 degrees and a distance of 20 give a burst point of about
    // (10, 20).
    _waitPlace = {aPosition.x + distance * std::cos(angle), aPosition.y + distance * std::sin(angle), 0.0f};
    _waitTime = waitTime + random.Range(-waitTimeRandomness, waitTimeRandomness);
    CurrentState = FlyingItemState::Delay;
    PrevState = FlyingItemState::Delay;
    // A fade still running from before would raise the alpha again after it is set to 0.
    _tweenAlpha.Kill();
    SetAlpha(0.0f);
    _spawnTime = 0.0f;
    _flyTime = 0.0f;
    IsFree = false;
}

void FlyingItem::UpdateLogic(float dt) {
    // A call changes the state at most once and carries no leftover time over. The controller
    // compares CurrentState with PrevState after each call, so a Spawn state passed within one
    // call would raise no spawn event.
    switch (CurrentState) {
        case FlyingItemState::Delay:
            _delay -= dt;
            if (_delay <= 0.0f) {
                CurrentState = FlyingItemState::Spawn;
                FadeIn();
            }
            break;
        case FlyingItemState::Spawn:
            _spawnTime += dt;
            PlaceBetween(_initialPos, _waitPlace,
                         engine::Evaluate(spawnCurve, Progress(_spawnTime, spawnDuration)));
            // The item is placed before this check and Progress stops at 1, so a long last frame
            // (1.02 s of a 1 s burst) still puts it at the curve's end.
            if (_spawnTime >= spawnDuration) {
                CurrentState = FlyingItemState::Wait;
            }
            break;
        case FlyingItemState::Wait:
            _waitTime -= dt;
            if (_waitTime <= 0.0f) {
                CurrentState = FlyingItemState::Fly;
            }
            break;
        case FlyingItemState::Fly:
            _flyTime += dt;
            PlaceBetween(_waitPlace, _targetPlace,
                         engine::Evaluate(flyCurve, Progress(_flyTime, flyingDuration)));
            if (_flyTime >= flyingDuration) {
                CurrentState = FlyingItemState::Finish;
            }
            break;
        case FlyingItemState::Finish:
            break;
    }
}

void FlyingItem::Free() {
    _tweenAlpha.Kill();
    SetActive(false);
    IsFree = true;
}

void FlyingItem::FadeIn() {
    _tweenAlpha.Kill();
    if (engine::ui::Widget* w = Widget()) {
        _tweenAlpha = UIWidgetExtension::DoAlpha(*w, 1.0f, kFadeInDuration).SetEase(engine::Ease::OutSine);
    }
}

// x and y only: the panel's items all lie in its plane. An overshooting curve may carry the
// item a little past either end.
void FlyingItem::PlaceBetween(glm::vec3 from, glm::vec3 to, float t) {
    SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0.0f});
}

}  // namespace duskveil
