/*
 * Puts the toast up on request and takes it down when its animation ends. Show activates the view,
 * writes the text and starts the animation; the view raises EventComplete at the end, and the
 * handler subscribed in OnViewCreated hides it.
 */
#include "game/ui/screens/FlyingPopupController.h"

#include "engine/ecs/Injector.h"
#include "game/services/TextId.h"
#include "game/services/TextLoader.h"

namespace duskveil {

void FlyingPopupController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _textLoader = injector.Resolve<TextLoader>();
}

void FlyingPopupController::OnViewCreated(FlyingPopupView& view) {
    // The handler holds a Ref and checks it, so it does nothing if the view is gone by then.
    engine::Ref<FlyingPopupView> target(&view);
    _complete = view.EventComplete.Subscribe([target] {
        if (FlyingPopupView* v = target.Get()) {
            v->Hide();
        }
    });
}

void FlyingPopupController::OnViewReleased(FlyingPopupView& view) {
    view.EventComplete.Unsubscribe(_complete);
}

FlyingPopupController& FlyingPopupController::Show() {
    FlyingPopupView* view = View();
    if (view == nullptr) {
        return *this;
    }
    view->SetActive(true);
    if (const TextLoader* texts = _textLoader.Get()) {
        // Written on each Show, so a text of one's own has to be set after Show, not before.
        view->SetDescription(texts->Get(TextId::AdNotReadyYet));
    }
    view->Show();
    return *this;
}

FlyingPopupController& FlyingPopupController::SetDescription(std::string text) {
    if (FlyingPopupView* view = View()) {
        view->SetDescription(std::move(text));
    }
    return *this;
}

bool FlyingPopupController::IsShowing() const {
    FlyingPopupView* view = View();
    return view != nullptr && view->IsAnimating();
}

}  // namespace duskveil
