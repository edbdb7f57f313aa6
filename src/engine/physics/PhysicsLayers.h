#pragma once

namespace engine {

// Layers are the GameObject layer numbers 0..15; masks have bit n set for layer n.
inline constexpr int kPhysicsLayerCount = 16;
inline constexpr int kAllLayers = -1;

inline constexpr int LayerBit(int layer) {
    return 1 << layer;
}

// Whether a query reports trigger colliders. UseGlobal follows
// PhysicsWorld::queriesHitTriggers(), which is true unless changed.
enum class QueryTriggers { UseGlobal, Collide, Ignore };

}  // namespace engine
