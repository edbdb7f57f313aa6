#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace duskveil {

// Moves a look's parts (body, head, arms, legs) from the pose the Animator is
// playing: "walk_bob", "arm_swing", "recoil", "crouch", ... on the clip, and the
// phase through it. Pure transform changes, so it runs headless. Parts rest in
// their built placement when the animator plays no pose, is missing or disabled.
// It sits on the look's model and takes the Animator from its own object (or
// the nearest parent) each frame, so the Animator may be added later.
class ProceduralPoseAnimator : public engine::Component {
  public:
    enum Part : int { BODY = 0, HEAD, ARM_LEFT, ARM_RIGHT, LEG_LEFT, LEG_RIGHT, PART_COUNT };

    // Seconds of time the idle sway and the fear shake run on (tests drive it).
    void ApplyPose(std::string_view pose, float phase, float time);
    void ResetToRest();
    engine::Transform* part(Part p) const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    struct Rest {
        engine::Ref<engine::GameObject> object;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        // The last angles placed and the rotation they gave: a pose held still
        // (a guard standing) needs no trigonometry frame after frame.
        glm::vec3 lastEuler{0.0f};
        glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool placed = false;
    };
    void CaptureRest();
    void Place(Part p, const glm::vec3& offset, const glm::vec3& eulerDegrees);
    engine::Animator* FindAnimator();

    std::array<Rest, PART_COUNT> _rest{};
    engine::Ref<engine::Animator> _animator;
    bool _captured = false;
    float _clock = 0.0f;
};

}  // namespace duskveil
