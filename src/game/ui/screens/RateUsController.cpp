/*
 * Runs the rating screen from its showing to the stored answer. The view's two events lead to the
 * same steps: SaveInfo records the stars and may ask for a review, then Close runs the owner's
 * callback and hides the screen. The subscriptions last from OnViewCreated to OnViewReleased.
 */
#include "game/ui/screens/RateUsController.h"

#include <utility>

#include "engine/ecs/Injector.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/frame/A.h"
#include "game/services/AppRater.h"

namespace duskveil {

void RateUsController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _gameSettings = injector.Resolve<GameSettings>();
}

void RateUsController::OnViewCreated(RateUsView& view) {
    _rate = view.EventRate.Subscribe([this](int stars) { RateHandler(stars); });
    _maybeLater = view.EventMaybeLater.Subscribe([this](int stars) { MaybeLaterHandler(stars); });
}

void RateUsController::OnViewReleased(RateUsView& view) {
    // The delayed call is meant for this view, so it is dropped before the view goes.
    _maybeLaterCall.Cancel();
    view.EventRate.Unsubscribe(_rate);
    view.EventMaybeLater.Unsubscribe(_maybeLater);
}

RateUsController& RateUsController::OnClose(std::function<void()> callback) {
    // Holds one callback; a later call replaces it, and Close uses it up.
    _closeCallback = std::move(callback);
    return *this;
}

void RateUsController::ShowView() {
    RateUsView* view = View();
    if (view == nullptr) {
        return;
    }
    // Showing again restarts the wait, so two reveals are never pending together.
    _maybeLaterCall.Cancel();
    _maybeLaterCall = AfterOnView(kMaybeLaterDelay, [](RateUsView& v) { v.ShowMaybeLater(true); });
    view->Show();
}

void RateUsController::HideView() {
    // Otherwise the later button could appear on a view already hidden.
    _maybeLaterCall.Cancel();
    ScreenController::HideView();
}

RateUsController& RateUsController::Show() {
    ScreenController::Show();
    return *this;
}

RateUsController& RateUsController::Hide() {
    ScreenController::Hide();
    return *this;
}

bool RateUsController::IsActive() const {
    RateUsView* view = View();
    return view != nullptr && view->Active();
}

// ---- the answer (the buttons sound their taps themselves) ----------------------------------------

void RateUsController::SaveInfo(int stars) {
    // Without game data nothing is stored, but the review is still asked for.
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (stars >= kReviewFromStars) {
        // Without a rater the review is skipped, never the rest: the chain must go on.
        if (AppRater* rater = AppRater::Current()) {
            rater->ShowRate();
        } else {
            A::Error("Apprater Not initialized");
        }
        // The star count is stored just for answers that reach kReviewFromStars.
        if (data != nullptr) {
            data->Store().SetInt(StoredKeys::GiveStars, stars);
        }
    }
    if (data != nullptr) {
        // Set for every answer, a low one or "maybe later" included.
        data->Store().SetInt(StoredKeys::RatedApp, 1);
    }
    A::Log("[RateUs] Answered with {0} stars.", stars);
}

void RateUsController::RateHandler(int stars) {
    SaveInfo(stars);
    Close();
}

void RateUsController::MaybeLaterHandler(int stars) {
    SaveInfo(stars);
    Close();
}

void RateUsController::Close() {
    // Taken out and cleared before the call, so the callback may set a new one through OnClose
    // without losing it, and a second Close doesn't run the old one again.
    std::function<void()> onClosed = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (onClosed) {
        // Runs while the view is still up; Hide follows, so the controller must outlive the
        // callback.
        onClosed();
    }
    Hide();
}

}  // namespace duskveil
