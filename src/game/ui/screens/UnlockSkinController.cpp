/*
 * Runs the skin offer at the end of a level. Show either opens the screen or passes straight to
 * ShowNextWindow, which is also where a refusal, an unrewarded video and a finished claim end up.
 * In between, the claim button starts a rewarded video whose outcome decides whether the skin is
 * granted, the sequence moves on or the offer is restored. The button handlers are attached only
 * while a choice is open, and two delayed calls bring in the refusal button and close the screen
 * after a claim.
 */
#include "game/ui/screens/UnlockSkinController.h"

#include <utility>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/HeroSkinsSettings.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/MenuControllers.h"
#include "game/gameplay/level_objects/HostagesHandler.h"
#include "game/services/TextLoader.h"
#include "game/ui/screens/FlyingPopupController.h"
#include "game/ui/screens/UnlockSkinLevelProgressView.h"
#include "game/ui/screens/UnlockSkinStarsProgressView.h"
#include "game/ui/toolkit/UIButtonTrigger.h"

namespace duskveil {

namespace {

// Null until the game data has been created, so callers check the result before use.
GameData* Data() {
    return GameData::IsCreated() ? GameData::Current() : nullptr;
}

const LevelsPreset* Levels() {
    const GameSettings* settings = GameSettings::Current();
    return settings != nullptr ? settings->LevelsPreset : nullptr;
}

}  // namespace

UnlockSkinController::UnlockSkinController() : _offer(AdPlacement::LevelEndSkin) {}

// ---- whether there is a skin to offer ---------------------------------------------------------------

int UnlockSkinController::CompletedLevelIndex() const {
    const GameData* data = Data();
    // One step back for the advance already stored and one for the index starting at 0: a stored
    // level of 6 gives index 4. A stored level of 1 gives -1, like missing data, and
    // CheckCondition rejects both.
    return data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() - 2 : -1;
}

// More than a test: on success it also stores the offered skin and puts its picture and name on
// the view, so SetUpScreen has only the worlds and stars left to fill.
bool UnlockSkinController::CheckCondition() {
    if (_isVisible) {
        return false;
    }
    const LevelsPreset* levels = Levels();
    GameData* data = Data();
    const GameSettings* settings = GameSettings::Current();
    const int index = CompletedLevelIndex();
    if (levels == nullptr || data == nullptr || settings == nullptr || index < 0) {
        return false;
    }
    const std::optional<LevelInfo> level = levels->GetLevelInfo(index);
    // Holds for the last level of a world only: in a world of 10 levels, index 9 passes because 9
    // + 1 = 10, while index 8 gives 9 and is turned down.
    if (!level || levels->GetLevelsNumberInCurrentBiom(index) != level->levelIndexInBiom + 1) {
        return false;
    }
    _skinToBonus = data->UserGameProgressData.ShopAndItems.GetFirstSkinForBonus();
    if (!_skinToBonus) {
        return false;
    }
    const HeroSkin* skin = settings->HeroSkins.Find(_skinToBonus->SkinName);
    if (skin == nullptr) {
        // Without an entry in the settings there is no picture or title, so the pick is dropped
        // and OfferedSkin does not report it.
        _skinToBonus.reset();
        return false;
    }
    SetSkinIcon(skin->HeroBigSpriteId);
    if (UnlockSkinView* view = View()) {
        const TextLoader* texts = _game != nullptr ? _game->Texts() : nullptr;
        // Without a text loader the title key itself is shown.
        view->SetSkinName(texts != nullptr ? texts->Get(skin->TitleKey) : skin->TitleKey);
    }
    return true;
}

// The finished world's picture and the next one's (after the last world comes the first), and a
// star for every hostage saved in the level.
void UnlockSkinController::SetUpScreen() {
    const LevelsPreset* levels = Levels();
    const std::optional<LevelInfo> level =
        levels != nullptr ? levels->GetLevelInfo(CompletedLevelIndex()) : std::nullopt;
    // The check for an empty list also keeps the modulo below from dividing by zero.
    if (level && level->biomIndex >= 0 && !levels->bioms.empty()) {
        const std::size_t count = levels->bioms.size();
        const auto world = static_cast<std::size_t>(level->biomIndex);
        SetCurrentWorld(levels->bioms[world].bigSpriteName);
        // With three worlds, index 2 leads to (2 + 1) % 3 = 0, the first world.
        SetNextWorld(levels->bioms[(world + 1) % count].bigSpriteName);
    }
    const HostagesHandler* hostages =
        _game != nullptr ? _game->gameObject().world().FindObjectOfType<HostagesHandler>(true) : nullptr;
    // With no hostages handler in the level the count is 0 and the whole row stays dim.
    SetActiveStarsCount(hostages != nullptr ? hostages->GetSavedHostagesCount() : 0);
}

// ---- showing -----------------------------------------------------------------------------------------

UnlockSkinController& UnlockSkinController::Show() {
    if (CheckCondition()) {
        SetUpScreen();
        // Set before the view opens; from here on CheckCondition refuses a second offer.
        _isVisible = true;
        ShowView();
    } else {
        ShowNextWindow();
    }
    return *this;
}

UnlockSkinController& UnlockSkinController::Hide() {
    ScreenController::Hide();
    return *this;
}

bool UnlockSkinController::IsActive() const {
    UnlockSkinView* view = View();
    return view != nullptr && view->Active();
}

void UnlockSkinController::ShowView() {
    UnlockSkinView* view = View();
    if (view == nullptr) {
        return;
    }
    Subscribe();
    // Has to come before ShowOffer: the view's Show hides both buttons, and would take the claim
    // button away again.
    view->Show();
    ShowOffer();
    // A call left from an earlier showing would bring the refusal button in too soon.
    _noThanksCall.Cancel();
    _noThanksCall = AfterOnView(kNoThanksDelay, [](UnlockSkinView& v) { v.ShowNoThanksButton(true); });
}

void UnlockSkinController::HideView() {
    _noThanksCall.Cancel();
    Unsubscribe();
    if (UnlockSkinView* view = View()) {
        view->Hide();
    }
}

// The claim button spins until a video can be shown.
void UnlockSkinController::ShowOffer() {
    // The view is used unchecked here, so callers must test it first, as ShowView and RestoreOffer
    // do.
    UnlockSkinView* view = View();
    view->ShowClaimButton(true);
    if (UIButtonTrigger* claim = view->btnClaim.Get()) {
        RewardedOffer::WaitForVideo(*claim);
    }
}

void UnlockSkinController::Subscribe() {
    UnlockSkinView* view = View();
    // The flag makes repeated calls harmless; a second subscription would run OnClaim twice for
    // one click.
    if (_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = true;
    _claimSubscription = view->EventClaim.Subscribe([this] { OnClaim(); });
    _noThanksSubscription = view->EventNoThanks.Subscribe([this] { OnNoThanks(); });
}

void UnlockSkinController::Unsubscribe() {
    UnlockSkinView* view = View();
    if (!_isHasHandlers || view == nullptr) {
        return;
    }
    _isHasHandlers = false;
    view->EventClaim.Unsubscribe(_claimSubscription);
    view->EventNoThanks.Unsubscribe(_noThanksSubscription);
}

UnlockSkinController& UnlockSkinController::SetSkinIcon(const std::string& spriteName) {
    if (UnlockSkinView* view = View()) {
        view->SetSkinIcon(spriteName);
    }
    return *this;
}

UnlockSkinController& UnlockSkinController::SetCurrentWorld(const std::string& icon) {
    UnlockSkinView* view = View();
    if (UnlockSkinLevelProgressView* worlds = view != nullptr ? view->biomProgress.Get() : nullptr) {
        worlds->SetCurrentWorld(icon);
    }
    return *this;
}

UnlockSkinController& UnlockSkinController::SetNextWorld(const std::string& icon) {
    UnlockSkinView* view = View();
    if (UnlockSkinLevelProgressView* worlds = view != nullptr ? view->biomProgress.Get() : nullptr) {
        worlds->SetNextWorld(icon);
    }
    return *this;
}

UnlockSkinController& UnlockSkinController::SetActiveStarsCount(int count) {
    UnlockSkinView* view = View();
    if (UnlockSkinStarsProgressView* stars = view != nullptr ? view->starsProgress.Get() : nullptr) {
        stars->SetStarsCount(count);
    }
    return *this;
}

void UnlockSkinController::ShowNextWindow() {
    // If the sequence moves on by another way, the pending close must not bring it here again.
    _closeCall.Cancel();
    // Taken out and cleared before it runs, so the step runs once, and a new step set from inside
    // the call is not wiped afterwards.
    std::function<void()> next = std::move(tempActionShowNextWindow);
    tempActionShowNextWindow = nullptr;
    if (next) {
        next();
    }
    Hide();
}

// ---- the two buttons ---------------------------------------------------------------------------------

void UnlockSkinController::OnClaim() {
    // Nothing has changed yet at this point, so the buttons keep working and the player can try
    // again.
    if (!RewardedOffer::IsReady()) {
        ShowNoAdToast();
        return;
    }
    UnlockSkinView* view = View();
    // Detached before the video starts, so a further click can neither start a second one nor skip
    // ahead.
    Unsubscribe();
    // Otherwise the refusal button could fade in after it has been hidden below.
    _noThanksCall.Cancel();
    view->ShowClaimButton(false);
    view->ShowNoThanksButton(false);
    // Exactly these outcomes lead on: a reward grants the skin, no reward moves to the next
    // window, and a video that never played brings the offer back.
    _offer.Show({.rewarded = [this] { OnVideoRewarded(); },
                 .unrewarded = [this] { ShowNextWindow(); },
                 .notPlayed = [this] { RestoreOffer(); }});
}

void UnlockSkinController::OnNoThanks() {
    Unsubscribe();
    _noThanksCall.Cancel();
    ShowNextWindow();
}

void UnlockSkinController::OnVideoRewarded() {
    GameData* data = Data();
    if (data != nullptr && _skinToBonus) {
        ShopAndItems& skins = data->UserGameProgressData.ShopAndItems;
        skins.AddOpenedSkin(_skinToBonus->SkinName, _skinToBonus->SlotId);
        skins.SetCurrentSkin(_skinToBonus->SkinName, _skinToBonus->SlotId);
        // Raised last, so that listeners find the skin already opened and set as current.
        OnHeroChangedSkin.Raise(_skinToBonus->SkinName);
    }
    if (UnlockSkinView* view = View()) {
        view->ShowClaimMark(true);
    }
    if (_engine != nullptr) {
        // The delay of two seconds leaves the claim mark on screen before the sequence goes on.
        _closeCall = _engine->DelayedCall(kClaimedDelay, [this] { ShowNextWindow(); });
    }
}

// The video never played: nothing was declined, so the offer is made again.
void UnlockSkinController::RestoreOffer() {
    UnlockSkinView* view = View();
    if (view == nullptr) {
        return;
    }
    // OnClaim detached the handlers and hid both buttons, so both steps are undone here.
    Subscribe();
    ShowOffer();
    // Shown at once, without the three-second wait of the first offer.
    view->ShowNoThanksButton(true);
    ShowNoAdToast();
}

void UnlockSkinController::ShowNoAdToast() const {
    if (FlyingPopupController* toast = FindMenuController<FlyingPopupController>()) {
        toast->Show();
    }
}

}  // namespace duskveil
