/*
 * Poses six body parts from the name and phase of the Animator's current pose. Each LateUpdate
 * takes one layer's pose, Evaluate turns it into offsets and angles in degrees, and Place sets
 * them on top of each part's rest placement. Transforms are rebuilt from rest every time instead
 * of added up, so nothing drifts, but the rest must be captured before the first pose is placed.
 */
#include "game/gameplay/looks/ProceduralPoseAnimator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookShapes.h"

namespace duskveil {

namespace {

constexpr float kTau = 6.2831853f;

// Arms hang along -y from the shoulder: a negative pitch swings them forward
// (-90 points them straight ahead), a positive one backwards.
struct Pose {
    glm::vec3 bodyOffset{0.0f};
    glm::vec3 body{0.0f};
    glm::vec3 head{0.0f};
    glm::vec3 armLeft{0.0f};
    glm::vec3 armRight{0.0f};
    glm::vec3 legLeft{0.0f};
    glm::vec3 legRight{0.0f};
};

// Eases with zero slope at both ends, so a motion through several keys comes to a brief stop at
// each one.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Position of a piecewise motion through (phase, value) keys.
float Keys(float phase, std::initializer_list<std::pair<float, float>> keys) {
    // The list needs at least one key, and keys must be in rising phase order, since the first key
    // at or past the phase ends the search.
    auto prev = *keys.begin();
    for (const auto& key : keys) {
        if (phase <= key.first) {
            const float span = key.first - prev.first;
            // The first key is measured against itself, so its span is zero; taking t as 1 gives
            // its own value without dividing by zero. Between {0, 0} and {0.3, -160}, phase 0.15
            // gives t = 0.5, which eases to 0.5 and returns -80.
            const float t = span > 0.0f ? (phase - prev.first) / span : 1.0f;
            return prev.second + (key.second - prev.second) * Smooth(t);
        }
        prev = key;
    }
    // Past the last key the motion holds that key's value.
    return prev.second;
}

void Walk(Pose& pose, float phase, float legSwing, float bob) {
    const float s = std::sin(phase * kTau);
    // The legs swing in opposition: with a swing of 32 at phase 0.25, the left is at -32 (forward)
    // and the right at 32.
    pose.legLeft.x = -legSwing * s;
    pose.legRight.x = legSwing * s;
    // The absolute value lifts the body twice per cycle, at phases 0.25 and 0.75, when the legs
    // are furthest apart.
    pose.bodyOffset.y = bob * std::abs(std::sin(phase * kTau));
    pose.body.x = 6.0f;
}

Pose Evaluate(std::string_view name, float phase, float time) {
    // A name that matches no branch, the empty one included, leaves all offsets and angles at
    // zero, which is the rest pose; ResetToRest relies on this. Only "crouch" reads time, so its
    // shiver goes on even if the phase stands still.
    Pose pose;
    if (name == "walk_bob") {
        Walk(pose, phase, 32.0f, 0.035f);
        const float s = std::sin(phase * kTau);
        // Each arm swings against the leg on its own side: at phase 0.25 the left arm is 28 back
        // while the left leg is 32 forward.
        pose.armLeft.x = 28.0f * s;
        pose.armRight.x = -28.0f * s;
    } else if (name == "walk_aim") {
        Walk(pose, phase, 28.0f, 0.03f);
        pose.armRight = {-80.0f, 0.0f, 0.0f};
        pose.armLeft = {-70.0f, 25.0f, 0.0f};
    } else if (name == "stand_straight") {
        pose.bodyOffset.y = 0.015f;
        pose.head.x = -10.0f;
        pose.armLeft.z = -4.0f;
        pose.armRight.z = 4.0f;
    } else if (name == "crouch") {
        // Cowering: hips down, knees out, arms over the head, a shiver.
        pose.bodyOffset = {0.012f * std::sin(time * 45.0f), -0.06f, 0.0f};
        pose.body.x = 12.0f;
        pose.head.x = 18.0f;
        pose.legLeft.z = -24.0f;
        pose.legRight.z = 24.0f;
        pose.armLeft = {-150.0f, 0.0f, 25.0f};
        pose.armRight = {-150.0f, 0.0f, -25.0f};
    } else if (name == "cheer") {
        // Arms thrown up and a hop on every beat: a freed hostage's joy.
        const float s = std::sin(phase * kTau);
        // Two hops per cycle, while the arms rock in opposition around -165: at phase 0.25 the
        // left is at -150 and the right at -180.
        pose.bodyOffset.y = 0.08f * std::abs(s);
        pose.armLeft = {-165.0f + 15.0f * s, 0.0f, 20.0f};
        pose.armRight = {-165.0f - 15.0f * s, 0.0f, -20.0f};
        pose.head.x = -12.0f;
    } else if (name == "quest_work") {
        const float s = std::sin(phase * kTau * 2.0f);
        pose.head.x = 16.0f;
        pose.armLeft.x = -60.0f + 12.0f * s;
        pose.armRight.x = -60.0f - 12.0f * s;
    } else if (name == "arm_swing") {
        // Wind up over the shoulder, strike across the front, recover; the
        // blow lands a little before the middle of the clip.
        pose.armRight.x = Keys(phase, {{0.0f, 0.0f}, {0.3f, -160.0f}, {0.48f, -45.0f}, {1.0f, 0.0f}});
        pose.body.y = Keys(phase, {{0.0f, 0.0f}, {0.3f, -25.0f}, {0.48f, 30.0f}, {1.0f, 0.0f}});
        pose.body.x = Keys(phase, {{0.0f, 0.0f}, {0.3f, -4.0f}, {0.48f, 12.0f}, {1.0f, 0.0f}});
        pose.armLeft.x = Keys(phase, {{0.0f, 0.0f}, {0.3f, -30.0f}, {0.48f, 20.0f}, {1.0f, 0.0f}});
    } else if (name == "recoil" || name == "aim") {
        // The kick is 1 at phase 0, 0.5 at 0.2 and 0 from 0.4 on, so the right arm goes from -106
        // back to -88. "aim" is the same pose with no kick, so a finished recoil passes into it
        // without a jump.
        const float kick = name == "recoil" ? std::max(0.0f, 1.0f - phase / 0.4f) : 0.0f;
        pose.armRight = {-88.0f - 18.0f * kick, 0.0f, 0.0f};
        pose.armLeft = {-80.0f - 10.0f * kick, 30.0f, 0.0f};
        pose.bodyOffset.z = -0.03f * kick;
        pose.body.x = -4.0f * kick;
    }
    return pose;
}

}  // namespace

void ProceduralPoseAnimator::Awake() {
    CaptureRest();
}

void ProceduralPoseAnimator::CaptureRest() {
    // Must keep the order of the Part enum, because the same index picks both the name and the
    // _rest slot.
    static constexpr std::array<std::string_view, PART_COUNT> names = {
        look_parts::kBody,     look_parts::kHead,    look_parts::kArmLeft,
        look_parts::kArmRight, look_parts::kLegLeft, look_parts::kLegRight,
    };
    for (int i = 0; i < PART_COUNT; ++i) {
        Rest& rest = _rest[static_cast<std::size_t>(i)];
        engine::GameObject* o = looks::FindDeep(gameObject(), names[static_cast<std::size_t>(i)]);
        rest.object = o;
        // Forces the next Place to work out the rotation again, as a stored one would be based on
        // the earlier rest.
        rest.placed = false;
        if (o != nullptr) {
            rest.position = o->transform().localPosition();
            rest.rotation = o->transform().localRotation();
        }
    }
    // Set even when some parts were not found: their slots stay null and Place skips them.
    _captured = true;
}

engine::Transform* ProceduralPoseAnimator::part(Part p) const {
    engine::GameObject* o = _rest[static_cast<std::size_t>(p)].object.Get();
    return o != nullptr ? &o->transform() : nullptr;
}

void ProceduralPoseAnimator::Place(Part p, const glm::vec3& offset, const glm::vec3& eulerDegrees) {
    Rest& rest = _rest[static_cast<std::size_t>(p)];
    engine::GameObject* o = rest.object.Get();
    if (o == nullptr) {
        return;
    }
    // The placed flag matters for a first pose with zero angles: these equal the initial
    // lastEuler, and without the flag the part would get the identity rotation instead of its rest
    // rotation.
    if (!rest.placed || std::memcmp(&rest.lastEuler, &eulerDegrees, sizeof eulerDegrees) != 0) {
        rest.lastEuler = eulerDegrees;
        // With the rest rotation on the left, the pose angles turn the part about its own rested
        // axes.
        rest.lastRotation = rest.rotation * engine::math::EulerDegrees(eulerDegrees);
        rest.placed = true;
    }
    // Written even when the angles are unchanged, since the offset can move alone, as in the hop
    // of "cheer".
    o->transform().SetLocalPosition(rest.position + offset);
    o->transform().SetLocalRotation(rest.lastRotation);
}

void ProceduralPoseAnimator::ApplyPose(std::string_view pose, float phase, float time) {
    // A caller may pose the parts before Awake has run; capturing after a pose was placed would
    // take that pose for the rest.
    if (!_captured) {
        CaptureRest();
    }
    const Pose p = Evaluate(pose, phase, time);
    Place(BODY, p.bodyOffset, p.body);
    Place(HEAD, {}, p.head);
    Place(ARM_LEFT, {}, p.armLeft);
    Place(ARM_RIGHT, {}, p.armRight);
    Place(LEG_LEFT, {}, p.legLeft);
    Place(LEG_RIGHT, {}, p.legRight);
}

void ProceduralPoseAnimator::ResetToRest() {
    ApplyPose({}, 0.0f, 0.0f);
}

engine::Animator* ProceduralPoseAnimator::FindAnimator() {
    // The parent search is repeated only while the stored reference gives null.
    if (engine::Animator* cached = _animator.Get()) {
        return cached;
    }
    engine::Animator* found = gameObject().GetComponentInParent<engine::Animator>();
    _animator = found;
    return found;
}

void ProceduralPoseAnimator::LateUpdate() {
    _clock += world().time().deltaTime;
    engine::Animator* animator = FindAnimator();
    if (animator == nullptr || !animator->IsActiveAndEnabled()) {
        ResetToRest();
        return;
    }
    // The attack layer plays over the body layer: the last layer with a pose wins.
    for (int layer = animator->layerCount() - 1; layer >= 0; --layer) {
        const engine::AnimatorPose pose = animator->GetCurrentPose(layer);
        if (!pose.name.empty()) {
            ApplyPose(pose.name, pose.phase, _clock);
            // One layer drives the whole body: lower layers are not blended in, even for parts
            // this pose leaves at rest.
            return;
        }
    }
    ResetToRest();
}

}  // namespace duskveil
