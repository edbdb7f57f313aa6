/*
 * Runs the lost-level screen: it shows the view, offers a skip for a rewarded video, and reports
 * the outcome through OnSkipLevel or OnContinue. ShowView subscribes to the view's two events, and
 * a press that leads on first unsubscribes and hides the buttons, so one showing yields one
 * choice. A video that never played brings the offer back through RestoreOffer. The _isHasHandlers
 * flag keeps Subscribe and Unsubscribe paired however often they are called.
 */
#include "game/ui/screens/FailController.h"

#include "game/data/GameData.h"
#include "game/frame/MenuControllers.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/toolkit/LevelCaption.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

FailController::FailController() : _offer(AdPlacement::LevelFailedSkip) {}

// ---- showing and hiding -------------------------------------------------------------------

void FailController::ShowView() {
    FailView* view = View();
    if (view == nullptr) {
        return;
    }
    // The order matters from here: the view's Show switches both buttons off, so the skip offer
    // has to come after it or it would vanish at once.
    Subscribe();
    view->SetLevelText(LevelText());
    view->Show();
    ShowSkipOffer();
    // Drops a call left from an earlier showing, which would otherwise reveal the button before
    // this showing's 2.5 seconds are up.
    _noThanksCall.Cancel();
    _noThanksCall = AfterOnView(kNoThanksDelay, [](FailView& v) { v.ShowNoThanksButton(true); });
}

void FailController::HideView() {
    _noThanksCall.Cancel();
    Unsubscribe();
    if (FailView* view = View()) {
        view->Hide();
    }
}

void FailController::Release() {
    // Unsubscribing reaches the events through the view, so it comes before the reference is
    // dropped.
    Unsubscribe();
    _view.Reset();
}

FailController& FailController::Show() {
    ScreenController::Show();
    return *this;
}

FailController& FailController::Hide() {
    ScreenController::Hide();
    return *this;
}

bool FailController::IsActive() const {
    FailView* view = View();
    return view != nullptr && view->Active();
}

std::string FailController::LevelText() const {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    // Without game data the caption falls back to level 1.
    const int level = data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
    return LevelCaption(_game != nullptr ? _game->Texts() : nullptr, level);
}

void FailController::Subscribe() {
    FailView* view = View();
    // ShowView can run twice in a row; without this check a second subscription would make one tap
    // count twice.
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    _skipSubscription = view->EventSkipLevel.Subscribe([this] { OnSkipLevelPressed(); });
    _noThanksSubscription = view->EventNoThanks.Subscribe([this] { OnNoThanksPressed(); });
}

void FailController::Unsubscribe() {
    FailView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    view->EventSkipLevel.Unsubscribe(_skipSubscription);
    view->EventNoThanks.Unsubscribe(_noThanksSubscription);
}

// The skip button spins until a video can be shown.
void FailController::ShowSkipOffer() {
    // The view is used unchecked here, so callers must have made sure it exists, as ShowView and
    // RestoreOffer do.
    FailView* view = View();
    view->ShowSkipLevelButton(true);
    if (UIButtonTrigger* skip = view->btnSkipLevel.Get()) {
        RewardedOffer::WaitForVideo(*skip);
    }
}

void FailController::HideButtons() {
    // The delayed call goes first: if skip is tapped after 1 second, the other button would
    // otherwise still appear 1.5 seconds later, over the video.
    _noThanksCall.Cancel();
    if (FailView* view = View()) {
        view->ShowSkipLevelButton(false).ShowNoThanksButton(false);
    }
}

// ---- the two buttons ------------------------------------------------------------------------

void FailController::OnSkipLevelPressed() {
    // The tap sound (AppSoundPlayer "ButtonTap") belongs here once sounds exist.
    if (!RewardedOffer::IsReady()) {
        // With no video ready the handlers and buttons stay as they are, so the player can tap
        // again.
        if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
            toast->Show();
        }
        return;
    }
    // Stops listening before the video starts, so a second tap on a fading button cannot ask for
    // another one.
    Unsubscribe();
    HideButtons();
    _offer.Show({.rewarded = [this] { OnVideoRewarded(); },
                 .unrewarded = [this] { OnVideoUnrewarded(); },
                 .notPlayed = [this] { RestoreOffer(); }});
}

void FailController::OnNoThanksPressed() {
    // The tap sound (AppSoundPlayer "ButtonTap") belongs here once sounds exist.
    Unsubscribe();
    HideButtons();
    OnContinue.Raise();
    Hide();
}

// The skipped level counts as completed: the stored level moves past it.
void FailController::OnVideoRewarded() {
    // Analytics: StatsWrapper.Track(RvLevelSkip, "level", the level skipped) belongs here.
    if (GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr) {
        UserGameProgressData& progress = data->UserGameProgressData;
        // Read once before anything is written: with 7 stored, level 7 becomes the last completed
        // and 8 the current one. This happens before OnSkipLevel is raised, because its listener
        // loads the stored level.
        const int level = progress.PrefsCurrentLevel();
        progress.LastCompletedLevel = level;
        progress.SetPrefsCurrentLevel(level + 1);
    }
    Hide();
    OnSkipLevel.Raise();
}

void FailController::OnVideoUnrewarded() {
    // Ends like a declined offer; OnSkipLevelPressed has already unsubscribed and hidden the
    // buttons.
    OnContinue.Raise();
    Hide();
}

// The video never played: the player chose nothing, so both ways on are offered again.
void FailController::RestoreOffer() {
    FailView* view = View();
    if (view == nullptr) {
        return;
    }
    Subscribe();
    ShowSkipOffer();
    // Shown without the delay, since the player has already waited through the first offer.
    view->ShowNoThanksButton(true);
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

}  // namespace duskveil
