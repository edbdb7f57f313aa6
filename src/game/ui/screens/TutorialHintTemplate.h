#pragma once

namespace engine {
class GameObject;
}

namespace duskveil {

class ToolkitBuilder;

// The "drag to move" hint of the first level, built under the UI root: a hand gliding to and
// fro where the touch stick sits, with the "DragToMove" text above it. It hangs below a holder
// object, so the start-up's activation of the UI root's children leaves it hidden.
struct TutorialHintTemplate {
    // Returns the hint's object (TutorialMoveAnim), inactive.
    static engine::GameObject& Build(engine::GameObject& uiRoot, const ToolkitBuilder& builder);
};

}  // namespace duskveil
