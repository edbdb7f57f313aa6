#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace duskveil {

class ToolkitBuilder;

// The curtain is a scene object of the start scene, "TransitionView" under the UI root: a dark
// full-screen cover overhanging every edge, the ring of the loading indicator in its middle.
// Its dot is a template the indicator makes its ring from.
struct TransitionViewTemplate {
    static constexpr std::string_view DotPath = "UI/TransitionView/PreloaderDot";

    static void Register(engine::World& world, const ToolkitBuilder& builder);
    // Builds the curtain under the UI root (call while the start scene is built).
    static engine::GameObject& Build(engine::GameObject& uiRoot, const ToolkitBuilder& builder);
};

}  // namespace duskveil
