/*
 * Runs the debriefing from the offer to the payout. ShowView connects the view's two events. Claim
 * leads through a rewarded video and no thanks goes directly, but both end in CollectCoins, a
 * timed sequence that flies the coins, pays them and opens the next window. Execute has to be
 * called for that sequence to advance. The number on screen and the session's earned coins are
 * separate values: the first feeds the animation and the HUD, the second the saved balance, so a
 * multiplied reward is written to both.
 */
#include "game/ui/screens/DebriefingController.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/frame/A.h"
#include "game/frame/MenuControllers.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/IncreaseCounter.h"
#include "game/ui/toolkit/LevelCaption.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

DebriefingController::DebriefingController() : _offer(AdPlacement::LevelCompletedCoins) {}

// ---- showing and hiding -------------------------------------------------------------------

void DebriefingController::ShowView() {
    DebriefingView* view = View();
    if (view == nullptr) {
        return;
    }
    // Does nothing when the handlers are already connected, so showing twice does not make a tap
    // count twice.
    Subscribe();
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    // Without game data the caption is built for level 0.
    const int level = data != nullptr ? data->UserGameProgressData.LastCompletedLevel : 0;
    view->SetLevelText(LevelCaption(_game != nullptr ? _game->Texts() : nullptr, level));
    view->Show();
    ShowOfferButtons();
    // A call left from an earlier showing would bring the button in too early, so the two seconds
    // start again.
    _noThanksCall.Cancel();
    _noThanksCall = AfterOnView(kNoThanksDelay, [](DebriefingView& v) { v.ShowNoThanksButton(true); });
}

void DebriefingController::HideView() {
    // Otherwise the button could still be faded in on a view that is already hidden. The coin
    // collection is not stopped here.
    _noThanksCall.Cancel();
    Unsubscribe();
    if (DebriefingView* view = View()) {
        view->Hide();
    }
}

void DebriefingController::Release() {
    // Has to come before the view is reset, because Unsubscribe reaches the events through the
    // view.
    Unsubscribe();
    // The steps of the sequence capture this, so none may be left to run after the release.
    _tm.Kill();
    _view.Reset();
}

// The debriefing keeps no visibility flag: these always move the view.
DebriefingController& DebriefingController::Show() {
    ShowView();
    return *this;
}

DebriefingController& DebriefingController::Hide() {
    HideView();
    return *this;
}

DebriefingController& DebriefingController::SetReward(int aValue) {
    if (DebriefingView* view = View()) {
        view->SetReward(aValue);
    }
    return *this;
}

bool DebriefingController::IsActive() const {
    DebriefingView* view = View();
    return view != nullptr && view->Active();
}

void DebriefingController::Execute() {
    if (_game != nullptr) {
        // The sequence runs on the world's frame time; without a game it stands still.
        _tm.Pump(_game->gameObject().world().time().deltaTime);
    }
}

void DebriefingController::Subscribe() {
    DebriefingView* view = View();
    // The flag keeps the subscriptions to one pair, matching the two ids that Unsubscribe can give
    // back.
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    _claimSubscription = view->EventClaim.Subscribe([this](float factor) { OnClaim(factor); });
    _noThanksSubscription = view->EventNoThanks.Subscribe([this] { OnNoThanks(); });
}

void DebriefingController::Unsubscribe() {
    DebriefingView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    view->EventClaim.Unsubscribe(_claimSubscription);
    view->EventNoThanks.Unsubscribe(_noThanksSubscription);
}

// The claim button spins until a video can be shown.
void DebriefingController::ShowOfferButtons() {
    // Both callers, ShowView and RestoreOffer, have checked the view before they get here.
    DebriefingView* view = View();
    view->ShowClaimButton(true);
    if (UIButtonTrigger* claim = view->btnClaim.Get()) {
        RewardedOffer::WaitForVideo(*claim);
    }
}

// ---- the two buttons ------------------------------------------------------------------------

void DebriefingController::OnClaim(float aFactor) {
    // The tap sound (AppSoundPlayer "ButtonTap") belongs here once sounds exist.
    if (!RewardedOffer::IsReady()) {
        ShowNoAdToast();
        return;
    }
    DebriefingView* view = View();
    // Disconnected at once, since the buttons fade out and another tap on either would start a
    // second payout.
    Unsubscribe();
    _rvCoinsFactor = aFactor;
    // The no thanks button may not have appeared yet; its delayed call must not bring it in during
    // the video.
    _noThanksCall.Cancel();
    view->ShowClaimButton(false);
    view->ShowNoThanksButton(false);
    // The multiplier claimed stays on screen while the video decides.
    StopMultiplier();
    // Exactly what happens next depends on the outcome: a reward multiplies and collects, a video
    // without reward collects the plain amount, and one that never played brings the offer back.
    _offer.Show({.rewarded = [this] { OnVideoRewarded(); },
                 .unrewarded = [this] { CollectCoins(); },
                 .notPlayed = [this] { RestoreOffer(); }});
}

void DebriefingController::OnNoThanks() {
    DebriefingView* view = View();
    // From here the choice is final, so neither button may be answered again.
    Unsubscribe();
    _noThanksCall.Cancel();
    view->ShowClaimButton(false);
    view->ShowNoThanksButton(false);
    StopMultiplier();
    // The tap sound (AppSoundPlayer "ButtonTap") belongs here once sounds exist.
    CollectCoins();
}

// Only a multiplier above one multiplies; x1 and x0 pay the reward as it is.
void DebriefingController::OnVideoRewarded() {
    DebriefingView* view = View();
    // A factor of 3 turns 40 coins into 120. The fraction is dropped first, so 2.7 would count as
    // 2 and give 80.
    if (_rvCoinsFactor > 1.0f && view != nullptr) {
        const int product = view->Reward() * static_cast<int>(std::trunc(_rvCoinsFactor));
        view->SetRewardTarget(product);
        if (GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr) {
            // PayCoins adds the session's amount to the saved balance, so the product must be
            // stored here as well as shown.
            data->BattleSessionData.SetCoinsEarned(product);
        }
    }
    CollectCoins();
}

// The video never played: nothing was declined, so the offer is made again as it stood.
void DebriefingController::RestoreOffer() {
    DebriefingView* view = View();
    if (view == nullptr) {
        return;
    }
    // OnClaim disconnected the handlers, so they are needed again before the buttons can be
    // answered.
    Subscribe();
    ShowOfferButtons();
    // Shown without the usual delay, because the player has already had this choice once.
    view->ShowNoThanksButton(true);
    // Undoes the Stop made when the claim was tapped.
    if (IncreaseCounter* counter = view->counter.Get()) {
        counter->Resume();
    }
    ShowNoAdToast();
}

void DebriefingController::StopMultiplier() {
    DebriefingView* view = View();
    if (IncreaseCounter* counter = view != nullptr ? view->counter.Get() : nullptr) {
        counter->Stop();
    }
}

void DebriefingController::ShowNoAdToast() const {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

// ---- the coin collection --------------------------------------------------------------------

void DebriefingController::CollectCoins() {
    // Drops a collection still under way, then starts over. Counted from here, the coins fly at
    // 0.3 s, the payment follows at 1.05 s and the next window at 1.8 s.
    _tm.Kill();
    _tm.AppendDelay(kCollectStartDelay)
        .AppendInstant([this] { StartCoinsFlying(); })
        .AppendDelay(kCollectStepDelay)
        .AppendInstant([this] { PayCoins(); })
        .AppendDelay(kCollectStepDelay)
        .AppendInstant([this] { ShowNextWindow(); });
}

// The number counts down as one coin in five flies from the reward's icon to the coin bar.
void DebriefingController::StartCoinsFlying() {
    DebriefingView* view = View();
    if (view == nullptr) {
        return;
    }
    // Read before the target is set to zero; PayCoins needs the full amount later for the HUD.
    _collectedReward = view->Reward();
    view->SetRewardTarget(0);
    InGameController* hud = FindMenuController<InGameController>();
    FlyingCoinsController* coins = FindMenuController<FlyingCoinsController>();
    if (hud != nullptr && coins != nullptr) {
        // Whole division: 52 coins send 10 flying and 4 send none, yet the full amount is still
        // paid.
        coins->SpawnCoins(_collectedReward / kCoinsPerFlyingCoin, view->GetCoinsSpawnPoint(),
                          hud->GetCashBarPosition());
    }
}

void DebriefingController::PayCoins() {
    if (InGameController* hud = FindMenuController<InGameController>()) {
        // This changes the number on the HUD; the saved balance is changed separately below and
        // does not depend on a HUD being found.
        hud->SetCash(hud->Cash() + _collectedReward);
    }
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    if (data == nullptr) {
        return;
    }
    BattleSessionData& session = data->BattleSessionData;
    UserGameProgressData& progress = data->UserGameProgressData;
    progress.SetPrefsCoins(progress.PrefsCoins() + session.CoinsEarned());
    // Cleared once paid, so a later payment cannot add the same coins again.
    session.SetCoinsEarned(0);
}

void DebriefingController::ShowNextWindow() {
    A::Log("show next wings");
    // Taken out before the call, so the callback runs once and may set a new one without it being
    // wiped afterwards. The explicit null is needed because a moved-from std::function is left in
    // an unspecified state.
    std::function<void()> next = std::move(tempActionShowNextWindow);
    tempActionShowNextWindow = nullptr;
    // With no callback set the debriefing just closes. Otherwise the next window is opened first
    // and the debriefing is hidden after it.
    if (next) {
        next();
    }
    Hide();
}

}  // namespace duskveil
