/*
 * Runs the weapon unlock screen from picking an item to handing over to the next screen. Show
 * calls CheckCondition, which picks the item, adds a point and starts the view's fill; AfterFill
 * then decides which buttons come up. Taps return as view events, and a rewarded video leads
 * either to another fill or to the claimed weapon. _claimOpenItem carries the item through these
 * steps until ShowNextWindow clears it, after which a late fill or reward callback finds null and
 * does nothing.
 */
#include "game/ui/screens/UnlockWeaponController.h"

#include <cmath>
#include <utility>

#include "game/data/GameData.h"
#include "game/data/IOpenableItem.h"
#include "game/data/OpenableItems.h"
#include "game/frame/MenuControllers.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

GameData* Data() {
    return GameData::IsCreated() ? GameData::Current() : nullptr;
}

OpenableItems* Catalogue() {
    GameData* data = Data();
    return data != nullptr ? data->openableItems() : nullptr;
}

}  // namespace

UnlockWeaponController::UnlockWeaponController()
    : _claimOffer(AdPlacement::LevelClaimWeapon), _addOffer(AdPlacement::WeaponAddProgress) {}

void UnlockWeaponController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _texts = injector.Resolve<TextLoader>();
}

// ---- showing and hiding ---------------------------------------------------------------------

UnlockWeaponController& UnlockWeaponController::Show() {
    // CheckCondition opens the view itself, so only its refusal is handled here: the sequence
    // moves on at once instead of waiting on a screen with nothing to show.
    if (!CheckCondition()) {
        ShowNextWindow();
    }
    return *this;
}

UnlockWeaponController& UnlockWeaponController::Hide() {
    HideView();
    return *this;
}

void UnlockWeaponController::ShowView() {
    UnlockWeaponView* view = View();
    if (view == nullptr) {
        return;
    }
    Subscribe();
    _isVisible = true;
    view->Show();
}

void UnlockWeaponController::HideView() {
    _continueCall.Cancel();
    Unsubscribe();
    _isVisible = false;
    if (UnlockWeaponView* view = View(); view != nullptr && view->Active()) {
        view->Hide();
    }
}

void UnlockWeaponController::Release() {
    // Unsubscribe reaches the events through the view, so it has to come before the reference is
    // dropped.
    Unsubscribe();
    _view.Reset();
}

bool UnlockWeaponController::IsActive() const {
    UnlockWeaponView* view = View();
    return view != nullptr && view->Active();
}

void UnlockWeaponController::Subscribe() {
    UnlockWeaponView* view = View();
    // The flag makes a second call harmless; without it a repeated ShowView would subscribe twice
    // and one tap would run its handler twice.
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    _continueSubscription = view->EventContinue.Subscribe([this] { OnContinueHandler(); });
    _addSubscription = view->EventAdd.Subscribe([this] { AddHandler(); });
    _freeClaimSubscription = view->EventFreeClaim.Subscribe([this] { FreeClaimHandler(); });
    _claimSubscription = view->EventClaim.Subscribe([this] { ClaimHandler(); });
}

void UnlockWeaponController::Unsubscribe() {
    UnlockWeaponView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    view->EventContinue.Unsubscribe(_continueSubscription);
    view->EventAdd.Unsubscribe(_addSubscription);
    view->EventFreeClaim.Unsubscribe(_freeClaimSubscription);
    view->EventClaim.Unsubscribe(_claimSubscription);
}

// ---- choosing and starting the item ---------------------------------------------------------

bool UnlockWeaponController::CheckCondition() {
    OpenableItems* catalogue = Catalogue();
    UnlockWeaponView* view = View();
    if (catalogue == nullptr || view == nullptr) {
        return false;
    }
    IOpenableItem* item = nullptr;
    for (IOpenableItem* candidate : catalogue->Items()) {
        if (candidate->Progress() < 1.0f && !candidate->IsClaimed()) {
            item = candidate;
            break;
        }
    }
    if (item == nullptr) {
        return false;
    }
    // The view's Show switches the buttons and the line off, so it runs before anything is set up;
    // called later, it would hide the line that the fill turns on.
    ShowView();
    SetWeapon(item->SpriteId());
    const int points = item->PointsToOpen();
    // Share of one point in whole percent: 3 points give 33, 8 points give 12.5 and so 13. Zero
    // points would divide by zero and count as 100.
    const int worth = points > 0 ? static_cast<int>(std::lround(100.0f / static_cast<float>(points))) : 100;
    view->SetValueAddText(std::to_string(worth) + "%");
    _claimOpenItem = item;
    SetTotalProgress(1.0f);
    // The bar is put at the old progress before the point is added, so the fill below runs from
    // the old value to the new one. Swapped, there would be nothing to animate.
    SetCurrentProgress(item->Progress());
    item->SetCurrentPoints(item->CurrentPoints() + 1);
    if (const TextLoader* texts = _texts.Get()) {
        view->SetTitle(texts->Get(item->ItemType() == OpenableItemTypes::ABILITY ? TextId::Stealth : TextId::Weapon));
    }
    view->ShowClaimButton(false).ShowFreeClaimButton(false).ShowAddButton(false).ShowContinueButton(false);
    FillProgressTo(item->Progress());
    return true;
}

UnlockWeaponController& UnlockWeaponController::SetWeapon(const std::string& spriteName) {
    if (UnlockWeaponView* view = View()) {
        view->SetWeapon(spriteName);
    }
    return *this;
}

UnlockWeaponController& UnlockWeaponController::SetTotalProgress(float value) {
    if (UnlockWeaponView* view = View()) {
        view->SetTotal(value);
    }
    return *this;
}

UnlockWeaponController& UnlockWeaponController::SetCurrentProgress(float value) {
    if (UnlockWeaponView* view = View()) {
        view->SetProgress(value);
    }
    return *this;
}

UnlockWeaponController& UnlockWeaponController::FillProgressTo(float value) {
    if (UnlockWeaponView* view = View()) {
        view->FillProgress(value, [this] { AfterFill(); });
    }
    return *this;
}

// What the progress allows once the bar has filled.
void UnlockWeaponController::AfterFill() {
    UnlockWeaponView* view = View();
    if (view == nullptr || _claimOpenItem == nullptr) {
        return;
    }
    const bool ability = _claimOpenItem->ItemType() == OpenableItemTypes::ABILITY;
    // Whether the item is full is read off the bar. Weapon claims and extra points cost a video,
    // so Continue follows after 2.5 seconds as the way round it; an ability still short has no
    // offer and gets Continue after 1 second.
    if (view->IsFull() && ability) {
        view->ShowFreeClaimButton(true);  // free claim also goes on
    } else if (view->IsFull()) {
        OfferClaim();
        ShowContinueLater(kContinueDelayWithOffer);
    } else if (!ability) {
        OfferAdd();
        ShowContinueLater(kContinueDelayWithOffer);
    } else {
        ShowContinueLater(kContinueDelay);
    }
}

void UnlockWeaponController::ShowContinueLater(float seconds) {
    // Just one Continue call may be pending; an older one left running would bring the button up
    // too early.
    _continueCall.Cancel();
    _continueCall = AfterOnView(seconds, [](UnlockWeaponView& v) { v.ShowContinueButton(true); });
}

void UnlockWeaponController::ShowContinueNow() {
    if (UnlockWeaponView* view = View()) {
        view->ShowContinueButton(true);
    }
}

// The button spins until a video can be shown.
void UnlockWeaponController::OfferClaim() {
    UnlockWeaponView* view = View();
    if (view == nullptr) {
        return;
    }
    view->ShowClaimButton(true);
    if (UIButtonTrigger* claim = view->btnClaim.Get()) {
        RewardedOffer::WaitForVideo(*claim);
    }
}

void UnlockWeaponController::OfferAdd() {
    UnlockWeaponView* view = View();
    if (view == nullptr) {
        return;
    }
    view->ShowAddButton(true);
    if (UIButtonTrigger* add = view->btnAdd.Get()) {
        RewardedOffer::WaitForVideo(*add);
    }
}

void UnlockWeaponController::HideOfferButtons() {
    _continueCall.Cancel();
    if (UnlockWeaponView* view = View()) {
        view->ShowClaimButton(false).ShowAddButton(false).ShowContinueButton(false);
    }
}

void UnlockWeaponController::ShowNoAdToast() const {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

void UnlockWeaponController::ShowNextWindow() {
    _handOverCall.Cancel();
    // The action is moved out and the member cleared before it runs, so it runs once even if it
    // leads back here, and a new action it sets is kept. It runs before HideView, so the next
    // screen is asked for before this one goes.
    std::function<void()> next = std::move(tempActionShowNextWindow);
    tempActionShowNextWindow = nullptr;
    _claimOpenItem = nullptr;
    if (next) {
        next();
    }
    HideView();
}

// ---- the buttons ----------------------------------------------------------------------------

void UnlockWeaponController::OnContinueHandler() {
    // Done first, so a second tap while the screen closes finds no listener. HideView calls it
    // again, which the flag turns into nothing.
    Unsubscribe();
    AppSoundPlayer::Play(SoundName::ButtonTap);
    ShowNextWindow();
    OnNextLevel.Raise();
}

void UnlockWeaponController::FreeClaimHandler() {
    if (UnlockWeaponView* view = View()) {
        view->ShowFreeClaimButton(false);
    }
    // Has to precede OnContinueHandler, whose ShowNextWindow clears _claimOpenItem.
    if (_claimOpenItem != nullptr) {
        _claimOpenItem->SetIsClaimed(true);
    }
    OnContinueHandler();
}

void UnlockWeaponController::ClaimHandler() {
    // Checked before anything is hidden, so without a video the player keeps the same buttons.
    if (!RewardedOffer::IsReady()) {
        ShowNoAdToast();
        return;
    }
    _continueCall.Cancel();
    if (UnlockWeaponView* view = View()) {
        view->ShowClaimButton(false).ShowContinueButton(false);
    }
    _claimOffer.Show({.rewarded = [this] { OnClaimRewarded(); },
                      .unrewarded = [this] { ShowContinueNow(); },
                      // The video never played: the claim is offered again as it stood.
                      .notPlayed =
                          [this] {
                              OfferClaim();
                              ShowContinueNow();
                              ShowNoAdToast();
                          }});
}

// The weapon is the player's and in hand from the next level on, by its place in the catalogue.
void UnlockWeaponController::OnClaimRewarded() {
    UnlockWeaponView* view = View();
    OpenableItems* catalogue = Catalogue();
    GameData* data = Data();
    if (view == nullptr || catalogue == nullptr || data == nullptr || _claimOpenItem == nullptr) {
        return;
    }
    view->ShowClaimMark(true);
    // Matched by name because the item is known here just as an IOpenableItem, while the hero's
    // weapon is stored by index: a match at i = 2 sets weapon id 2. The points are raised to the
    // full count along with the claim.
    for (std::size_t i = 0; i < catalogue->weapons.size(); ++i) {
        WeaponModel& weapon = catalogue->weapons[i];
        if (weapon.ItemName() == _claimOpenItem->ItemName()) {
            weapon.SetIsClaimed(true);
            weapon.SetCurrentPoints(weapon.PointsToOpen());
            data->UserGameProgressData.SetCurrentWeaponId(static_cast<int>(i));
            break;
        }
    }
    _handOverCall.Cancel();
    // The two seconds leave the tick in sight. With no engine to time them the hand-over happens
    // at once, since the claim and Continue buttons are already hidden and could not move the
    // sequence on.
    if (_engine != nullptr) {
        _handOverCall = _engine->DelayedCall(kAfterClaimDelay, [this] { ShowNextWindow(); });
    } else {
        ShowNextWindow();
    }
}

void UnlockWeaponController::AddHandler() {
    AppSoundPlayer::Play(SoundName::ButtonTap);
    if (!RewardedOffer::IsReady()) {
        ShowNoAdToast();
        return;
    }
    _continueCall.Cancel();
    if (UnlockWeaponView* view = View()) {
        view->ShowAddButton(false).ShowContinueButton(false);
    }
    _addOffer.Show({.rewarded = [this] { OnAddRewarded(); },
                    .unrewarded = [this] { ShowContinueNow(); },
                    .notPlayed =
                        [this] {
                            OfferAdd();
                            ShowContinueNow();
                            ShowNoAdToast();
                        }});
}

void UnlockWeaponController::OnAddRewarded() {
    if (_claimOpenItem == nullptr) {
        return;
    }
    // Repeats the opening step: point, fill, AfterFill. The last missing point thus turns the add
    // offer into a claim offer, while a smaller gain brings the add offer back.
    _claimOpenItem->SetCurrentPoints(_claimOpenItem->CurrentPoints() + 1);
    if (UnlockWeaponView* view = View()) {
        view->ShowClaimButton(false).ShowAddButton(false).ShowContinueButton(false);
    }
    FillProgressTo(_claimOpenItem->Progress());
}

}  // namespace duskveil
