/*
 * Drives the lobby screen: shows and hides its view, decides which buttons it has and answers
 * their presses. The options and shop buttons depend on what SetSettingsOpener and SetShop have
 * stored, and the shop button also on the current level and a remote value. Both setters may come
 * before or after Show, since ShowView reads the stored state and the setters refresh a lobby
 * already showing. Pressing a working button hides the lobby; the settings screen brings it back
 * through a callback, while the shop is announced by EventGoToShop.
 */
#include "game/ui/screens/LobbyController.h"

#include <charconv>
#include <cstdlib>

#include "engine/ecs/Injector.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/frame/MenuControllers.h"
#include "game/services/ParamTestId.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/screens/InGameController.h"
#include "game/ui/screens/StartLevelController.h"
#include "game/ui/screens/TouchStickController.h"
#include "game/ui/screens/TransitionController.h"

namespace duskveil {

namespace {

// A whole number as the remote value writes it (surrounding blanks allowed); 0 otherwise.
int ParseOrZero(const std::optional<std::string>& text) {
    if (!text) {
        return 0;
    }
    const std::size_t first = text->find_first_not_of(" \t");
    const std::size_t last = text->find_last_not_of(" \t");
    // Empty or all-blank text has no first character, and this must be ruled out before the
    // pointers below are formed.
    if (first == std::string::npos) {
        return 0;
    }
    const char* begin = text->data() + first;
    const char* end = text->data() + last + 1;
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over.
    if (*begin == '+') {
        ++begin;
    }
    int value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // The whole text has to be used up: "3" gives 3, while "3x" and a number too large for int
    // give 0.
    return ec == std::errc() && stop == end ? value : 0;
}

// Without game data this falls back to level 1, where IsShopLevel holds for any N.
int CurrentLevel() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    return data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
}

void EnableStick(bool enabled) {
    if (TouchStickController* stick = FindMenuController<TouchStickController>()) {
        stick->SetEnable(enabled);
    }
}

}  // namespace

void LobbyController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _gameSettings = injector.Resolve<GameSettings>();
}

void LobbyController::AddedToEngine(engine::ecs::Engine& engine) {
    ScreenController::AddedToEngine(engine);
    // Created before the lobby, as the bootstrap's order has it.
    _transitionController = FindMenuController<TransitionController>();
}

void LobbyController::OnViewCreated(LobbyView& view) {
    // The handlers capture this, so the ids are kept for OnViewReleased to unsubscribe them.
    _optionsSubscription = view.EventOptions.Subscribe([this] { OnOptions(); });
    _shopSubscription = view.EventShop.Subscribe([this] { OnShop(); });
    // Neither screen exists until its controller says so.
    view.ShowOptionsButton(false).ShowShopButton(false);
}

void LobbyController::OnViewReleased(LobbyView& view) {
    view.EventOptions.Unsubscribe(_optionsSubscription);
    view.EventShop.Unsubscribe(_shopSubscription);
}

// ---- showing and hiding ------------------------------------------------------------------------

LobbyController& LobbyController::Show() {
    if (!_isVisible) {
        // The badge is settled first because ShowView goes through ShowShopABTest, which takes it
        // down again when the shop button is not due on this level.
        CheckShopAttention();
        ShowView();
        _isVisible = true;
    }
    return *this;
}

LobbyController& LobbyController::Hide() {
    if (_isVisible) {
        HideView();
        _isVisible = false;
    }
    return *this;
}

void LobbyController::ShowView() {
    LobbyView* view = View();
    if (view == nullptr) {
        return;
    }
    view->ShowOptionsButton(HasSettings());
    ShowShopABTest();
    view->Show();
}

void LobbyController::HideView() {
    if (LobbyView* view = View()) {
        view->Hide();
        view->ShowShopAttention(false);
    }
}

// ---- the shop button -----------------------------------------------------------------------------

bool LobbyController::IsShopLevel(int level, const std::optional<std::string>& everyNLevel) {
    const int n = ParseOrZero(everyNLevel);
    const int sinceFirst = level - 1;
    // N = 0 must skip the division. With N = 3 the button shows on levels 1, 4 and 7: level 4
    // gives 3 % 3 = 0, level 5 gives 1.
    const int remainder = n == 0 ? sinceFirst : sinceFirst % n;
    return remainder == 0;
}

void LobbyController::ShowShopABTest() {
    LobbyView* view = View();
    if (view == nullptr) {
        return;
    }
    const bool shown =
        _hasShop && IsShopLevel(CurrentLevel(), RemoteConfig::GetConfig(ParamTestId::EveryNLevel));
    view->ShowShopButton(shown);
    if (!shown) {
        view->ShowShopAttention(false);
    }
}

// The function is called only when there is a shop and it is set, since calling an empty
// std::function throws; otherwise the badge goes down.
void LobbyController::CheckShopAttention() {
    LobbyView* view = View();
    if (view == nullptr) {
        return;
    }
    // The skin catalogue comes with the shop: its controller says whether a skin can be bought.
    view->ShowShopAttention(_hasShop && _skinAffordable && _skinAffordable());
}

LobbyController& LobbyController::SetSettingsOpener(SettingsOpener opener) {
    _openSettings = std::move(opener);
    // A hidden lobby needs no refresh here, as ShowView asks HasSettings the next time.
    if (LobbyView* view = View(); view != nullptr && _isVisible) {
        view->ShowOptionsButton(HasSettings());
    }
    return *this;
}

LobbyController& LobbyController::SetShop(bool exists, SkinAffordable skinAffordable) {
    _hasShop = exists;
    _skinAffordable = std::move(skinAffordable);
    if (_isVisible) {
        ShowShopABTest();
        CheckShopAttention();
    }
    return *this;
}

// ---- buttons ---------------------------------------------------------------------------------------

// The bars and the level-start screen make way for the settings and come back with the lobby.
void LobbyController::ShowTopScreens(bool visible) {
    if (InGameController* hud = FindMenuController<InGameController>()) {
        hud->ShowCashbar(visible).ShowKeybar(visible);
    }
    if (StartLevelController* start = FindMenuController<StartLevelController>()) {
        if (visible) {
            start->Show();
        } else {
            start->Hide();
        }
    }
}

void LobbyController::OnOptions() {
    if (!_openSettings) {
        return;
    }
    EnableStick(false);
    Hide();
    ShowTopScreens(false);
    // Undoes the three steps above in reverse order. Show takes effect because Hide cleared
    // _isVisible, and it works out the shop button and badge anew. The callback captures this, so
    // the controller has to outlive the settings screen.
    _openSettings([this] {
        ShowTopScreens(true);
        Show();
        EnableStick(true);
    });
}

// Unlike OnOptions this hands over no callback, so the return to the lobby is left to the game
// flow. Hide comes after the event is raised, so a handler run by Raise still finds IsShowed true.
void LobbyController::OnShop() {
    if (!_hasShop) {
        return;
    }
    if (_transitionController != nullptr) {
        _transitionController->Show();
    }
    EnableStick(false);
    EventGoToShop.Raise();
    Hide();
}

}  // namespace duskveil
