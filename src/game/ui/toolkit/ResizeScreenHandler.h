#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {
class UIRoot;
}

namespace duskveil {

using ResizeScreenHandlerDelegate = engine::Event<glm::vec2, float>;

// Tells views the screen's size in UI units. It checks after every frame's
// updates and speaks on a change; the first check always counts as one, so a
// view that subscribes while being built hears the size before it is drawn.
//
// It also knows the safe area (the screen less notch, rounded corners and home
// indicator) in UI units; a change of it alone counts as a resize too, so a view
// that keeps its parts inside the safe area follows a phone turned or a window
// dragged to another shape.
class ResizeScreenHandler : public engine::Component {
  public:
    // (aScreenSize, aScale): size in UI units, width over the reference width.
    ResizeScreenHandlerDelegate EventResized;

    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;
    std::string uiRootName = "UI Root";

    engine::ui::UIRoot* Root() const { return _uiRoot.Get(); }
    float Width() const { return _width; }
    float Height() const { return _height; }
    float Scale() const { return _scale; }
    // The safe area's insets from each screen edge, in UI units.
    const engine::SafeAreaInsets& SafeInsets() const { return _safeInsets; }
    // The safe area in the root's space (origin at the screen centre, y up), in UI units.
    engine::ui::UIRect SafeRect() const;

    engine::SubscriptionId OnResize(std::function<void(glm::vec2, float)> aCallback);

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::ui::UIRoot> _uiRoot;
    int _prevWidth = -1;
    int _prevHeight = -1;
    engine::SafeAreaInsets _prevSafePixels;
    engine::SafeAreaInsets _safeInsets;
    float _width = 828.0f;
    float _height = 1792.0f;
    float _scale = 1.0f;
};

}  // namespace duskveil
