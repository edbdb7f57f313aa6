#pragma once

namespace engine {
class GameObject;
}

namespace duskveil {

// Gives every widget from root down the same draw depth: a layer that must draw over (or
// under) every screen whatever their order in the tree, such as flying coins or a toast.
void SetDepthInTree(engine::GameObject& root, int depth);

}  // namespace duskveil
