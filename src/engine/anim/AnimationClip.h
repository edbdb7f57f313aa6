#pragma once

#include <string>
#include <vector>

namespace engine {

// A named moment of a clip. When the playhead crosses `time` the animator sends
// `handler` to the components of its object (GameObject::SendMessage).
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, 0..length
    std::string handler;
};

// What a state plays. The simulation needs only the timing and the events; the
// pose is a name the renderer maps to a procedural motion ("walk_bob",
// "arm_swing", "recoil", "crouch"...) driven by the animator's phase.
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds, > 0
    bool loop = false;
    std::string pose;
    std::vector<AnimationEvent> events;  // sorted by time; equal times keep authored order
};

}  // namespace engine
