/*
 * Puts the touch stick under the UI root and passes the game flow's calls on to its view. Adding
 * it to the engine resolves Game, builds the view and injects it; after that the accessors read
 * the view's state and the operations change it. The view is looked up on each call, and without
 * one the operations do nothing and the accessors give zero or false.
 */
#include "game/ui/screens/TouchStickController.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/ecs/Injector.h"
#include "game/frame/Game.h"
#include "game/frame/ObjectFactory.h"
#include "game/ui/screens/TouchStickView.h"

namespace duskveil {

void TouchStickController::AddedToEngine(engine::ecs::Engine& engine) {
    _engine = &engine;
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Inject(*injector);
    }
    engine::GameObject* root = _game != nullptr ? _game->UIRoot() : nullptr;
    if (root == nullptr) {
        A::Error("[TouchStickController] no UI root to build the stick under");
        return;
    }
    // TouchStickViewTemplate must have registered kViewPath by now. Injecting the view at once
    // spares it a search of the world for the resize handler.
    _view = ObjectFactory::Create<TouchStickView>(root->world(), kViewPath, root);
    if (TouchStickView* view = _view.Get()) {
        if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
            view->Inject(*injector);
        }
    }
}

void TouchStickController::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _view.Reset();
    _engine = nullptr;
}

// The view isn't injected here; if it has no resize handler it looks for one in the world on its
// first update.
void TouchStickController::Attach(TouchStickView& view) {
    _view = &view;
}

void TouchStickController::Inject(engine::ecs::Injector& injector) {
    _game = injector.Resolve<Game>();
}

glm::vec2 TouchStickController::Axis() const {
    const TouchStickView* view = _view.Get();
    return view != nullptr ? view->Axis() : glm::vec2(0.0f);
}

// From -180 to 180, with up at 90. A centred stick gives 0, the same as full right, so the angle
// alone can't tell the two apart.
float TouchStickController::StickAngle() const {
    const glm::vec2 axis = Axis();
    return glm::degrees(std::atan2(axis.y, axis.x));
}

// Follows the knob's picture, not the axis: after a release it sinks towards 0 over several
// frames, while Axis is zero at once.
float TouchStickController::StickDistance() const {
    const TouchStickView* view = _view.Get();
    return view != nullptr && view->radius > 0.0f ? view->Dist() / view->radius : 0.0f;
}

bool TouchStickController::IsTouched() const {
    const TouchStickView* view = _view.Get();
    return view != nullptr && view->IsTouched();
}

TouchStickController& TouchStickController::SetIsTouched(bool touched) {
    if (TouchStickView* view = _view.Get()) {
        view->SetIsTouched(touched);
    }
    return *this;
}

float TouchStickController::StickOffset() const {
    const TouchStickView* view = _view.Get();
    return view != nullptr ? view->stickOffset : 0.0f;
}

TouchStickController& TouchStickController::SetStickOffset(float offset) {
    if (TouchStickView* view = _view.Get()) {
        view->SetStickOffset(offset);
    }
    return *this;
}

TouchStickController& TouchStickController::Show() {
    if (TouchStickView* view = _view.Get()) {
        view->ResetJoystickPosition();
        view->FadeView(1.0f, kFadeDuration, false, kShowDelay);
    }
    return *this;
}

TouchStickController& TouchStickController::Hide() {
    if (TouchStickView* view = _view.Get()) {
        // Passing the view's own touch id satisfies the id check, so a held stick is let go; one
        // not held is left as it is. This has to come before the fade to 0, because Release may
        // start its own fade to 0.1, which the later FadeView replaces.
        view->Release(view->CurrentTouchId());
        view->FadeView(0.0f, kFadeDuration, true);
    }
    return *this;
}

TouchStickController& TouchStickController::SetEnable(bool enabled) {
    if (TouchStickView* view = _view.Get()) {
        view->isEnabled = enabled;
        if (!enabled) {
            view->Reset();
        }
    }
    return *this;
}

// Fades the two sprites, not the view's own alpha that Show and Hide drive, and leaves isVisible
// as it is.
TouchStickController& TouchStickController::SetVisible(bool visible) {
    if (TouchStickView* view = _view.Get()) {
        view->FadeSprites(visible ? kVisibleAlpha : 0.0f, kFadeDuration);
    }
    return *this;
}

TouchStickController& TouchStickController::Reset() {
    if (TouchStickView* view = _view.Get()) {
        view->Reset();
    }
    return *this;
}

TouchStickController& TouchStickController::SetOnTouchCallBack(std::function<void()> callback) {
    if (TouchStickView* view = _view.Get()) {
        view->SetTouchCallback(std::move(callback));
    }
    return *this;
}

TouchStickController& TouchStickController::SetOnReleaseCallBack(std::function<void()> callback) {
    if (TouchStickView* view = _view.Get()) {
        view->SetReleaseCallback(std::move(callback));
    }
    return *this;
}

}  // namespace duskveil
