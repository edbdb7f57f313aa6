#pragma once

namespace engine {
class GameObject;
}

namespace duskveil {

// How far a notch (top) and a home indicator (bottom) reach into the screen, in UI units of
// the root the object is under: what a bar resting at that edge keeps clear. Zero on screens
// without them, and for an object under no UI root.
struct SafeInsets {
    float top = 0.0f;
    float bottom = 0.0f;
};

SafeInsets SafeInsetsOf(const engine::GameObject& object);

}  // namespace duskveil
