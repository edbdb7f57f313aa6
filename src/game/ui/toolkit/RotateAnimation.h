#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace duskveil {

// A slow turn with a swing on top (the shine behind a prize). offset is the
// steady part in degrees per frame, amplitude the swing around it.
class RotateAnimation : public engine::Component {
  public:
    float speed = 0.0f;
    float amplitude = 0.0f;
    float offset = 1.0f;
    bool playOnAwake = false;

    bool IsPlaying() const { return _isPlaying; }
    // Stopping puts the object back upright.
    void SetIsPlaying(bool playing);

  protected:
    void Awake() override;
    void Update() override;

  private:
    static constexpr float kMaxStartTime = 5.5f;

    engine::Transform* _t = nullptr;
    float _time = 0.0f;
    bool _isPlaying = false;
};

}  // namespace duskveil
