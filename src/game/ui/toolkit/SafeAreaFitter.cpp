#include "game/ui/toolkit/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpace.h"
#include "engine/ui/Widget.h"
#include "game/frame/A.h"
#include "game/ui/toolkit/ResizeScreenHandler.h"

namespace duskveil {

SafeAreaFitter* SafeAreaFitter::_current = nullptr;

SafeAreaFitter::~SafeAreaFitter() {
    if (_current == this) {
        _current = nullptr;
    }
}

void SafeAreaFitter::Start() {
    _current = this;
    Fit();
    _resize = world().FindObjectOfType<ResizeScreenHandler>();
    if (ResizeScreenHandler* resize = _resize.Get()) {
        engine::Ref<SafeAreaFitter> self(this);
        _resizeSubscription = resize->OnResize([self](glm::vec2, float) {
            if (SafeAreaFitter* fitter = self.Get()) {
                fitter->Fit();
            }
        });
    }
}

void SafeAreaFitter::OnDestroy() {
    if (ResizeScreenHandler* resize = _resize.Get(); resize != nullptr && _resizeSubscription != 0) {
        resize->EventResized.Unsubscribe(_resizeSubscription);
    }
}

void SafeAreaFitter::Fit() {
    engine::ui::Widget* widget = gameObject().GetComponent<engine::ui::Widget>();
    engine::ui::UIRoot* root = engine::ui::space::FindRoot(gameObject());
    if (widget == nullptr || root == nullptr) {
        A::Warning("[SafeAreaFitter] " + gameObject().name() + " needs a widget under a UI root");
        return;
    }
    // Safe area in pixels from the bottom-left: its bottom edge is the bottom
    // inset (home indicator), its top edge the screen height less the top
    // inset (notch). Each inset stays on its own edge.
    const engine::ui::UIRect safe = root->safeArea();
    const float screenHeight = static_cast<float>(root->screenSize().y);
    const float bottom = safe.min.y / screenHeight;
    const float top = safe.max.y / screenHeight;
    // With no size of its own the rectangle's edges are exactly the anchor
    // points, i.e. the fractions above of the root's screen.
    widget->SetSize({0.0f, 0.0f});
    widget->SetAnchor(root->gameObject(), {0.0f, 0.0f},
                      {.left = 0.0f, .bottom = bottom, .right = 1.0f, .top = top});
}

}  // namespace duskveil
