/*
 * Drives the screen transition that lies ready in the scene and passes on the end of its
 * animation. Adding it to the engine finds the view's object by name and subscribes to its
 * completion event; Show and Hide then reach the view only when they change the visible flag. That
 * flag is the controller's own and flips even without a view, whereas IsActive and IsFading ask
 * the view.
 */
#include "game/ui/screens/TransitionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ecs/Injector.h"
#include "game/frame/A.h"
#include "game/frame/Game.h"
#include "game/ui/screens/TransitionView.h"

namespace duskveil {

void TransitionController::AddedToEngine(engine::ecs::Engine& engine) {
    (void)engine;
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        Inject(*injector);
    }
    engine::GameObject* object = _game != nullptr ? _game->world().Find(kViewName) : nullptr;
    TransitionView* view = object != nullptr ? object->GetComponent<TransitionView>() : nullptr;
    A::Assert(view == nullptr, "TransitionView not found on the scene!");
    _view = view;
    if (view != nullptr) {
        // The callback captures this, so RemovedFromEngine has to unsubscribe it before letting go
        // of the view.
        _viewComplete = view->EventAnimationComplete.Subscribe([this] { OnAnimationComplete(); });
    }
}

void TransitionController::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    if (TransitionView* view = _view.Get()) {
        view->EventAnimationComplete.Unsubscribe(_viewComplete);
    }
    _view.Reset();
}

void TransitionController::Inject(engine::ecs::Injector& injector) {
    _game = injector.Resolve<Game>();
}

TransitionController& TransitionController::Show() {
    if (!_isVisible) {
        _isVisible = true;
        ShowView();
    }
    return *this;
}

// When the transition is already visible the whole call is skipped, so the preloader isn't
// switched either.
TransitionController& TransitionController::Show(bool aShowPreloader) {
    if (!_isVisible) {
        ShowPreloader(aShowPreloader);
        ShowView();
        _isVisible = true;
    }
    return *this;
}

TransitionController& TransitionController::Hide() {
    if (_isVisible) {
        _isVisible = false;
        HideView();
    }
    return *this;
}

TransitionController& TransitionController::OnComplete(std::function<void()> callback) {
    _completeCallback.Set(std::move(callback));
    return *this;
}

// Unlike the overload below this doesn't check the flag, so it also reaches the view after Show
// has set it, for instance while the animation is still running.
TransitionController& TransitionController::ImmediatelyShow() {
    _isVisible = true;
    if (TransitionView* view = _view.Get()) {
        view->ShowImmediately();
    }
    return *this;
}

TransitionController& TransitionController::ImmediatelyShow(bool aShowPreloader) {
    if (!_isVisible) {
        ShowPreloader(aShowPreloader);
        ImmediatelyShow();
    }
    return *this;
}

bool TransitionController::IsActive() const {
    TransitionView* view = _view.Get();
    return view != nullptr && view->Active();
}

bool TransitionController::IsFading() const {
    TransitionView* view = _view.Get();
    return view != nullptr && view->IsFading();
}

void TransitionController::ShowView() {
    if (TransitionView* view = _view.Get()) {
        view->Show();
    }
}

void TransitionController::HideView() {
    if (TransitionView* view = _view.Get()) {
        view->Hide();
    }
}

void TransitionController::ShowPreloader(bool visible) {
    if (TransitionView* view = _view.Get()) {
        view->ShowPreloader(visible);
    }
}

// The event goes first, so a callback that one of its subscribers passes to OnComplete still runs
// this time.
void TransitionController::OnAnimationComplete() {
    EventAnimationComplete.Raise();
    _completeCallback.Run();
}

}  // namespace duskveil
