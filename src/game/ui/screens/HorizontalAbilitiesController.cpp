/*
 * Runs the ability roulette from the spin to the equipped picks. Show chooses the offer, Open
 * resets the state and starts a delayed Roll, and reel taps arrive at SelectAbilityHandler: the
 * first pick is free, each further one costs a video. Picks gather in _abilitiesToAdd and are
 * saved only in PlayHandler, so a reroll can still drop them. Button callbacks are used up by a
 * press, which is why ArmPlay and ArmReroll set them again after each step. Video results can come
 * late, so their handlers check that the screen is still active.
 */
#include "game/ui/screens/HorizontalAbilitiesController.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/frame/MenuControllers.h"
#include "game/services/AppSoundPlayer.h"
#include "game/services/StatsWrapper.h"
#include "game/ui/screens/FlyingCoinsController.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/HorizontalRouletteView.h"
#include "game/ui/screens/InGameController.h"

namespace duskveil {

namespace {

// Null until the game data exists, so each caller needs its own fallback.
GameData* Data() {
    return GameData::IsCreated() ? GameData::Current() : nullptr;
}

bool Contains(const std::vector<AbilitySlotKind>& kinds, AbilitySlotKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

HorizontalAbilitiesController::HorizontalAbilitiesController()
    : _pickOffer(AdPlacement::RouletteUnlock), _rerollOffer(AdPlacement::RouletteReroll) {}

// ---- opening and closing --------------------------------------------------------------------

HorizontalAbilitiesController& HorizontalAbilitiesController::Show() {
    GameData* data = Data();
    // Without game data the level counts as 1.
    const int level = data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
    if (level == kStealthOnlyLevel) {
        ClaimStealthItem();
        // One fixed kind needs no reroll, so Play moves to the middle; Open then picks the kind by
        // itself after the spin.
        Open({AbilitySlotKind::Stealth}, false, {0.0f, kButtonsY, 0.0f});
    } else {
        std::vector<AbilitySlotKind> offer;
        // Without data or a game the offer stays empty.
        if (data != nullptr && _game != nullptr) {
            offer = data->UserGameProgressData.RouletteBonusData.GetRandomAvailableNewBonuses(
                _game->gameObject().world().random());
        }
        Open(std::move(offer), true, {kPlayBesideRerollX, kButtonsY, 0.0f});
    }
    return *this;
}

// Takes the caller's kinds as they are, with a reroll and without the check for the stealth level.
void HorizontalAbilitiesController::ShowView(const std::vector<AbilitySlotKind>& kinds) {
    Open(kinds, true, {kPlayBesideRerollX, kButtonsY, 0.0f});
}

void HorizontalAbilitiesController::ShowView() {
    Show();
}

void HorizontalAbilitiesController::Open(std::vector<AbilitySlotKind> offer, bool withReroll,
                                         glm::vec3 playPosition) {
    HorizontalAbilitiesView* view = View();
    HorizontalRouletteView* roulette = Roulette();
    if (view == nullptr || roulette == nullptr) {
        return;
    }
    _isVisible = true;
    // Drops callbacks left from an earlier opening before the buttons can be pressed again.
    view->OnPlay(nullptr).OnReroll(nullptr);
    view->Show();
    view->SetPlayButtonPosition(playPosition);
    _withReroll = withReroll;
    _rerollLocked = false;
    // Forgets a pick still waiting for its video: a reward that arrives after reopening finds no
    // kind and adds nothing.
    _rvAbilityKind.reset();
    _nSelected = 0;
    _abilitiesToAdd.clear();
    roulette->ResetSelection();
    SubscribeRoulette();
    // A spin still pending from an earlier opening would otherwise start on top of the new one.
    _spinCall.Cancel();
    _offer = std::move(offer);
    roulette->Fill(_offer);
    // The delayed call works on its own copy, since _offer may change before it runs.
    const std::vector<AbilitySlotKind> kinds = _offer;
    _spinCall = AfterOnView(kSpinDelay, [this, kinds](HorizontalAbilitiesView&) {
        Roll(kinds, [this] {
            // The buttons wait for the reels to stop. With a reroll the player picks by tapping;
            // without one a single kind is taken here as the free pick, which also arms Play.
            if (_withReroll) {
                ArmReroll();
            } else if (_offer.size() == 1) {
                SelectAbilityHandler(_offer.front());
            }
        });
    });
}

void HorizontalAbilitiesController::Roll(const std::vector<AbilitySlotKind>& kinds, std::function<void()> then) {
    HorizontalRouletteView* roulette = Roulette();
    if (roulette == nullptr) {
        return;
    }
    // Open has already filled the reels with these kinds, so its Roll only spins. A reroll clears
    // _offer first to force the refill.
    if (kinds != _offer) {
        _offer = kinds;
        roulette->ResetSelection().Fill(_offer);
    }
    // The completion callback is set before the spin starts so that it cannot be missed. Without a
    // roulette, Roll has returned above and `then` never runs.
    roulette->OnAnimationComplete(std::move(then)).SpinAll();
}

// The picks are left in place: PlayHandler hides the screen first and reads them afterwards.
HorizontalAbilitiesController& HorizontalAbilitiesController::Hide() {
    _spinCall.Cancel();
    UnsubscribeRoulette();
    _isVisible = false;
    if (HorizontalAbilitiesView* view = View()) {
        view->OnPlay(nullptr).OnReroll(nullptr);
        view->Hide();
    }
    return *this;
}

void HorizontalAbilitiesController::Release() {
    // Must come before the reset, because the roulette is reached through the view.
    UnsubscribeRoulette();
    _view.Reset();
}

void HorizontalAbilitiesController::OnViewReleased(HorizontalAbilitiesView& view) {
    (void)view;
    _spinCall.Cancel();
    UnsubscribeRoulette();
}

bool HorizontalAbilitiesController::IsActive() const {
    HorizontalAbilitiesView* view = View();
    return view != nullptr && view->Active();
}

HorizontalRouletteView* HorizontalAbilitiesController::Roulette() const {
    HorizontalAbilitiesView* view = View();
    return view != nullptr ? view->rouletteRef.Get() : nullptr;
}

void HorizontalAbilitiesController::SubscribeRoulette() {
    HorizontalRouletteView* roulette = Roulette();
    // The flag keeps a second Open without a Hide from subscribing twice, which would handle each
    // tap two times.
    if (_isSubscribed || roulette == nullptr) {
        return;
    }
    _isSubscribed = true;
    _selectSubscription = roulette->EventSelect.Subscribe([this](AbilitySlotKind kind) { SelectAbilityHandler(kind); });
}

void HorizontalAbilitiesController::UnsubscribeRoulette() {
    HorizontalRouletteView* roulette = Roulette();
    if (!_isSubscribed) {
        return;
    }
    // Cleared even when the roulette is gone, so the next Open can subscribe to a new one.
    _isSubscribed = false;
    if (roulette != nullptr) {
        roulette->EventSelect.Unsubscribe(_selectSubscription);
    }
}

void HorizontalAbilitiesController::ArmReroll() {
    // Callers need not check anything themselves: the button stays away on an offer without a
    // reroll and once a paid pick has locked it.
    if (HorizontalAbilitiesView* view = View(); view != nullptr && _withReroll && !_rerollLocked) {
        view->ShowRerollButton(true).OnReroll([this] { RerollHandler(); });
    }
}

void HorizontalAbilitiesController::ArmPlay() {
    if (HorizontalAbilitiesView* view = View()) {
        view->ShowPlayButton(true).OnPlay([this] { PlayHandler(); });
    }
}

void HorizontalAbilitiesController::ShowNoAdToast() const {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

// ---- taking a reel --------------------------------------------------------------------------

void HorizontalAbilitiesController::SelectAbilityHandler(AbilitySlotKind kind) {
    AppSoundPlayer::Play(SoundName::ButtonTap);
    // A kind counts once, and taps during a video are ignored so that they cannot replace the pick
    // being paid for.
    if (Contains(_abilitiesToAdd, kind) || VideoRunning()) {
        return;
    }
    // _nSelected tells whether the free pick is used, not how many reels are taken: after one free
    // and two paid picks it is still 1 while _abilitiesToAdd holds three.
    if (_nSelected == 0) {
        TakeFreePick(kind);
    } else {
        BuyExtraPick(kind);
    }
}

void HorizontalAbilitiesController::TakeFreePick(AbilitySlotKind kind) {
    _nSelected = 1;
    _abilitiesToAdd = {kind};
    StatsWrapper::Track(TrackId::FreeBonus, "item", ToName(kind));
    if (HorizontalRouletteView* roulette = Roulette()) {
        roulette->SelectAbility(kind);
        // From here on the other reels cost a video.
        roulette->ShowAdIcons(true);
    }
    ArmPlay();
}

// Every further reel costs a video. Without one ready the tap does nothing more: the reel keeps
// its video icon and can be tapped again once a video is there.
void HorizontalAbilitiesController::BuyExtraPick(AbilitySlotKind kind) {
    // Armed before the check, so Play stays usable when no video is ready.
    ArmPlay();
    if (!RewardedOffer::IsReady()) {
        return;
    }
    // Stored before the video starts, because the reward handler reads it to know what was bought.
    _rvAbilityKind = kind;
    // Both buttons go for the length of the video; the handlers below bring them back.
    if (HorizontalAbilitiesView* view = View()) {
        view->ShowPlayButton(false).ShowRerollButton(false);
    }
    _pickOffer.Show({.rewarded = [this] { OnExtraPickRewarded(); },
                     .unrewarded = [this] { OnExtraPickDeclined(true); },
                     .notPlayed = [this] { OnExtraPickDeclined(false); }});
}

void HorizontalAbilitiesController::OnExtraPickRewarded() {
    // Nothing is added if the pick was dropped meanwhile or the screen has closed.
    if (!_rvAbilityKind || !IsActive()) {
        return;
    }
    const AbilitySlotKind kind = *_rvAbilityKind;
    // Cleared at once, so a repeated reward call cannot add the kind twice.
    _rvAbilityKind.reset();
    _abilitiesToAdd.push_back(kind);
    StatsWrapper::Track(TrackId::RvBonus, "item", ToName(kind));
    if (HorizontalRouletteView* roulette = Roulette()) {
        roulette->SelectAbility(kind);
    }
    // A reroll would drop the pick just paid for, so it stays locked until the next Open.
    _rerollLocked = true;
    ArmPlay();
}

void HorizontalAbilitiesController::OnExtraPickDeclined(bool played) {
    // The reel was not taken and can be tapped again. The free pick still stands, so Play returns
    // too; the toast appears only when no video played.
    _rvAbilityKind.reset();
    if (!IsActive()) {
        return;
    }
    ArmPlay();
    ArmReroll();
    if (!played) {
        ShowNoAdToast();
    }
}

// ---- spinning again -------------------------------------------------------------------------

void HorizontalAbilitiesController::RerollHandler() {
    AppSoundPlayer::Play(SoundName::ButtonTap);
    HorizontalAbilitiesView* view = View();
    if (view == nullptr) {
        return;
    }
    if (!RewardedOffer::IsReady()) {
        // The button's callback is used up by the click; it stays armed so a later press works.
        view->OnReroll([this] { RerollHandler(); });
        ShowNoAdToast();
        return;
    }
    // Neither button can be pressed while the video runs.
    view->ShowRerollButton(false).ShowPlayButton(false);
    _rerollOffer.Show({.rewarded = [this] { OnRerollRewarded(); },
                       .unrewarded = [this] { OnRerollDeclined(true); },
                       .notPlayed = [this] { OnRerollDeclined(false); }});
}

// What was taken so far, the picks paid with a video too, is dropped: the new spin starts over.
void HorizontalAbilitiesController::OnRerollRewarded() {
    HorizontalAbilitiesView* view = View();
    GameData* data = Data();
    if (view == nullptr || !IsActive()) {
        return;
    }
    // Back to zero, so the first tap after the new spin is free again.
    _nSelected = 0;
    _abilitiesToAdd.clear();
    // No pick stands now, so Play must not act until a new one arms it.
    view->OnPlay(nullptr);
    std::vector<AbilitySlotKind> offer;
    if (data != nullptr && _game != nullptr) {
        offer = data->UserGameProgressData.RouletteBonusData.GetRandomAvailableNewBonuses(
            _game->gameObject().world().random());
    }
    if (HorizontalRouletteView* roulette = Roulette()) {
        roulette->ResetSelection();
    }
    _offer.clear();  // so that Roll fills the reels again even with the same kinds
    // Armed again after every spin, so rerolls can follow one another as long as no pick has been
    // paid for.
    Roll(offer, [this] { ArmReroll(); });
}

// Play comes back only when a pick had armed it: a Play that does nothing is a dead button.
void HorizontalAbilitiesController::OnRerollDeclined(bool played) {
    if (!IsActive()) {
        return;
    }
    if (_nSelected > 0) {
        ArmPlay();
    }
    // The reroll is armed again only when no video played; after one that ended without a reward
    // it is not armed here.
    if (!played) {
        ArmReroll();
        ShowNoAdToast();
    }
}

// ---- play -----------------------------------------------------------------------------------

void HorizontalAbilitiesController::PlayHandler() {
    UnsubscribeRoulette();
    Hide();
    AppSoundPlayer::Play(SoundName::ButtonTap);
    // The loop runs over a copy, so saving a pick cannot disturb it if the member changes.
    const std::vector<AbilitySlotKind> chosen = _abilitiesToAdd;
    for (AbilitySlotKind kind : chosen) {
        SaveAndEquipAbility(kind);
    }
    // Raised after the loop, so listeners find all the picks saved.
    EventRouletteEquiped.Raise();
}

// Abilities are added with a count of 1, while weapons go through SetWeapon with levels 1, 2 and 3
// for pistol, Uzi and AK47. Without game data nothing is saved and no coins fly.
void HorizontalAbilitiesController::SaveAndEquipAbility(AbilitySlotKind kind) {
    GameData* data = Data();
    if (data == nullptr) {
        return;
    }
    RouletteBonusData& bonuses = data->UserGameProgressData.RouletteBonusData;
    const auto ability = [](RouletteAbilityBonusType type) {
        return RouletteAbilityBonus{RouletteBonusType::ABILITY, 1, type};
    };
    const auto weapon = [](HeroWeaponName name, int level) {
        return RouletteWeaponBonus{name, level, RouletteBonusType::RANGE_WEAPON};
    };
    switch (kind) {
        case AbilitySlotKind::Coins: {
            const GameSettings* settings = GameSettings::Current();
            // Missing settings mean zero coins, but the bonus is still recorded.
            FlyAbilityCoins(settings != nullptr ? settings->AbilitySettings.AbilityCoinsNum : 0);
            bonuses.AddAbility(ability(RouletteAbilityBonusType::MONEY_BONUS));
            break;
        }
        case AbilitySlotKind::Stealth:
            bonuses.AddAbility(ability(RouletteAbilityBonusType::STEALTH));
            break;
        case AbilitySlotKind::Speed:
            bonuses.AddAbility(ability(RouletteAbilityBonusType::SPEED_BONUS));
            break;
        case AbilitySlotKind::Pistol:
            bonuses.SetWeapon(weapon(HeroWeaponName::R_PISTOL, 1));
            break;
        case AbilitySlotKind::Uzi:
            bonuses.SetWeapon(weapon(HeroWeaponName::R_UZI, 2));
            break;
        case AbilitySlotKind::Ak47:
            bonuses.SetWeapon(weapon(HeroWeaponName::R_AK47, 3));
            break;
    }
}

// A tenth of the coins fly from the middle of the screen into the coin bar; the whole amount
// lands with them, even if the level has ended by then.
void HorizontalAbilitiesController::FlyAbilityCoins(int amount) {
    InGameController* hud = FindMenuController<InGameController>();
    FlyingCoinsController* coins = FindMenuController<FlyingCoinsController>();
    // The flight is only for show: without the HUD or the coin layer it is skipped and the amount
    // is still paid. The division drops the remainder, so at ten to one 255 coins send 25, yet all
    // 255 are added.
    if (hud != nullptr && coins != nullptr) {
        coins->SpawnCoins(amount / kCoinsPerFlyingCoin, glm::vec3(0.0f), hud->GetCashBarPosition());
    }
    // No engine means no timer, so the coins are paid at once.
    if (_engine == nullptr) {
        AddAbilityCoinsToBalance(amount);
        return;
    }
    // Captures the amount alone, so the payment does not depend on this controller still being
    // there.
    _engine->DelayedCall(kCoinsLandDelay, [amount] { AddAbilityCoinsToBalance(amount); });
}

// The shown cash and the saved coins are raised separately, each from its value at landing time,
// so coins earned during the flight are kept. Either one may be missing without stopping the
// other.
void HorizontalAbilitiesController::AddAbilityCoinsToBalance(int amount) {
    if (InGameController* hud = FindMenuController<InGameController>()) {
        hud->SetCash(hud->Cash() + amount);
    }
    if (GameData* data = Data()) {
        data->UserGameProgressData.SetPrefsCoins(data->UserGameProgressData.PrefsCoins() + amount);
    }
}

// Before level 4 the box is given outright: its unlock item counts as claimed.
void HorizontalAbilitiesController::ClaimStealthItem() {
    GameData* data = Data();
    OpenableItems* items = data != nullptr ? data->openableItems() : nullptr;
    if (items == nullptr) {
        return;
    }
    for (AbilityModel& ability : items->abilities) {
        if (ability.itemName == AbilityNames::ABILITY_STEALTH) {
            // The points are filled up to the opening mark as well, so the item does not end up
            // claimed with its progress unfinished.
            ability.SetCurrentPoints(ability.PointsToOpen());
            ability.SetIsClaimed(true);
        }
    }
}

}  // namespace duskveil
