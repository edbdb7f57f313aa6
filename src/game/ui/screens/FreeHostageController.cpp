/*
 * Runs the offer to free a caged hostage for a rewarded video. Show remembers the cage and opens
 * the window; the free button leads to a video, the continue button closes the offer. A rewarded
 * video raises OnHostageFree and closes the window shortly after, an unrewarded one closes it, and
 * one that didn't play brings both buttons back. Execute watches for the level or the cage going
 * away meanwhile, and the video callbacks check _isVisible because they can arrive after that.
 */
#include "game/ui/screens/FreeHostageController.h"

#include "engine/ecs/Engine.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/level_objects/Cage.h"
#include "game/gameplay/level_objects/LevelObjectPlay.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

void ShowNoVideoToast() {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

}  // namespace

FreeHostageController::FreeHostageController() : _offer(AdPlacement::FreeHostage) {}

// ---- opening and closing ----------------------------------------------------------------------

FreeHostageController& FreeHostageController::Show(Cage& cage) {
    // A second Show while the window is open is ignored, even for another cage: the first one
    // stays current.
    if (_isVisible) {
        return *this;
    }
    // Set before the window opens, because Execute abandons a visible offer that has no cage.
    currentCage = &cage;
    ScreenController::Show();
    OnWindowOpened.Raise();
    return *this;
}

FreeHostageController& FreeHostageController::Hide() {
    // The check keeps OnWindowClosed to one raise per closing, even if the delayed close comes
    // after the window has already been hidden.
    if (_isVisible) {
        ScreenController::Hide();
        OnWindowClosed.Raise();
    }
    return *this;
}

void FreeHostageController::Abandon() {
    // A delayed close left pending could otherwise hide an offer opened later. Unlike Hide, this
    // way out doesn't raise OnWindowClosed.
    _closeCall.Cancel();
    currentCage.Reset();
    ScreenController::Hide();
}

void FreeHostageController::Execute() {
    if (_isVisible && (!LevelObjectPlay::IsPlaying() || currentCage.Get() == nullptr)) {
        Abandon();
    }
}

void FreeHostageController::ShowView() {
    FreeHostageView* view = View();
    if (view == nullptr) {
        return;
    }
    Subscribe();
    view->Show();
    ShowFreeOffer();
    view->ShowContinueButton(true);
}

void FreeHostageController::HideView() {
    Unsubscribe();
    if (FreeHostageView* view = View()) {
        view->Hide();
    }
}

void FreeHostageController::Release() {
    // Unsubscribe reaches the events through the view, so it has to run before the reference is
    // dropped.
    Unsubscribe();
    _view.Reset();
}

bool FreeHostageController::IsActive() const {
    FreeHostageView* view = View();
    return view != nullptr && view->Active();
}

void FreeHostageController::Subscribe() {
    FreeHostageView* view = View();
    // Both ShowView and RestoreOffer come here; the flag keeps a press from being handled twice.
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    _freeSubscription = view->EventFree.Subscribe([this] { OnFreePressed(); });
    _continueSubscription = view->EventContinue.Subscribe([this] { OnContinuePressed(); });
}

void FreeHostageController::Unsubscribe() {
    FreeHostageView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    view->EventFree.Unsubscribe(_freeSubscription);
    view->EventContinue.Unsubscribe(_continueSubscription);
}

// The free button spins until a video can be shown.
void FreeHostageController::ShowFreeOffer() {
    // Used unchecked: both callers have made sure that there is a view.
    FreeHostageView* view = View();
    view->ShowFreeButton(true);
    if (UIButtonTrigger* free = view->btnFree.Get()) {
        RewardedOffer::WaitForVideo(*free);
    }
}

// ---- the two buttons (each sounds its tap itself) ------------------------------------------------

void FreeHostageController::OnFreePressed() {
    if (!RewardedOffer::IsReady()) {
        ShowNoVideoToast();
        return;
    }
    // With the handlers off and the buttons hidden, no second press can start another video or
    // close the offer while this one plays. RestoreOffer undoes both.
    Unsubscribe();
    if (FreeHostageView* view = View()) {
        view->ShowFreeButton(false).ShowContinueButton(false);
    }
    _offer.Show({.rewarded = [this] { OnVideoRewarded(); },
                 .unrewarded = [this] { OnContinuePressed(); },
                 .notPlayed = [this] { RestoreOffer(); }});
}

void FreeHostageController::OnContinuePressed() {
    if (!_isVisible) {
        return;  // abandoned with the level while the video played
    }
    Unsubscribe();
    Hide();
}

// The cage opens at once; the offer starts to close a moment later.
void FreeHostageController::OnVideoRewarded() {
    if (!_isVisible) {
        return;
    }
    // Raised while currentCage is still set, so the listener learns which cage to open.
    OnHostageFree.Raise(currentCage.Get());
    _closeCall.Cancel();
    // Without an engine there is nothing to time the delay, so the window closes at once.
    if (_engine != nullptr) {
        _closeCall = _engine->DelayedCall(kCloseAfterReward, [this] { Hide(); });
    } else {
        Hide();
    }
}

// The video never played: the player chose nothing, so both ways on are offered again.
void FreeHostageController::RestoreOffer() {
    FreeHostageView* view = View();
    if (view == nullptr || !_isVisible) {
        return;
    }
    Subscribe();
    ShowFreeOffer();
    view->ShowContinueButton(true);
    ShowNoVideoToast();
}

}  // namespace duskveil
