#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/toolkit/UIElement.h"

namespace duskveil {

// Where a flying coin or key is on its way: it waits a moment, bursts out of its start to a
// point near it, pauses there, flies to its target and is done.
enum class FlyingItemState { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };

// One coin or key flying across the screen into its bar. Its controller keeps a pool of them,
// starts them with Spawn and runs UpdateLogic every frame while they fly; positions are local
// to the panel that holds them. The curves are eases: progress 0..1 in, 0..1 out.
class FlyingItem : public UIElement {
  public:
    static constexpr float kFadeInDuration = 0.25f;

    glm::vec2 randomScale{0.5f, 1.0f};
    float spawnDelay = 0.15f;
    float spawnRandomness = 0.1f;
    float spawnAngle = 360.0f;  // degrees of the fan the items burst out in
    glm::vec2 spawnDistance{5.0f, 20.0f};
    float spawnDuration = 1.0f;
    engine::Ease spawnCurve = engine::Ease::OutCubic;
    float waitTime = 0.25f;
    float waitTimeRandomness = 0.2f;
    float flyingDuration = 5.0f;
    engine::Ease flyCurve = engine::Ease::InCubic;

    bool IsFree = true;
    FlyingItemState CurrentState = FlyingItemState::Finish;
    FlyingItemState PrevState = FlyingItemState::Finish;

    // Activates the item at aPosition with its random scale, delay, burst point and pause.
    void Spawn(glm::vec3 aPosition, glm::vec3 aTarget);
    // One frame of the flight.
    void UpdateLogic(float dt);
    // Back to the pool: inactive and free.
    void Free();

    glm::vec3 BurstPoint() const { return _waitPlace; }
    glm::vec3 Target() const { return _targetPlace; }

  private:
    void FadeIn();
    void PlaceBetween(glm::vec3 from, glm::vec3 to, float t);

    float _delay = 0.0f;
    float _waitTime = 0.0f;
    glm::vec3 _initialPos{0.0f};
    glm::vec3 _waitPlace{0.0f};
    glm::vec3 _targetPlace{0.0f};
    float _spawnTime = 0.0f;
    float _flyTime = 0.0f;
    engine::TweenHandle _tweenAlpha;
};

}  // namespace duskveil
