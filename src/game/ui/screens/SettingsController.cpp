/*
 * Connects the settings view's events to GameSettings and gives the lobby a way to open the
 * screen. A tapped switch arrives as a reference; its handler flips the stored value and then sets
 * the switch from what the settings hold, so the switch follows the settings and not the other way
 * round. The callback given to OnClose waits in _closeCallback until CloseHandler uses it up.
 */
#include "game/ui/screens/SettingsController.h"

#include <utility>

#include "engine/app/AddressOpener.h"
#include "engine/ecs/Injector.h"
#include "game/data/GameSettings.h"
#include "game/frame/A.h"
#include "game/frame/MenuControllers.h"
#include "game/ui/screens/LobbyController.h"
#include "game/ui/screens/SettingsToggle.h"

namespace duskveil {

void SettingsController::Inject(engine::ecs::Injector& injector) {
    ScreenController::Inject(injector);
    _gameSettings = injector.Resolve<GameSettings>();
}

// For the controller's whole life: the view's four events.
void SettingsController::OnViewCreated(SettingsView& view) {
    // These handlers capture the bare controller pointer, so OnViewReleased has to drop each of
    // them; a fifth event needs its line in both methods.
    _close = view.EventClose.Subscribe([this] { CloseHandler(); });
    _privacy = view.EventPrivacyPolicy.Subscribe([this] { PrivacyPolicyHandler(); });
    _sounds = view.EventSounds.Subscribe([this](SettingsToggle& toggle) { SoundsHandler(toggle); });
    _vibro = view.EventVibro.Subscribe([this](SettingsToggle& toggle) { VibroHandler(toggle); });
    OfferToLobby();
}

void SettingsController::OnViewReleased(SettingsView& view) {
    view.EventClose.Unsubscribe(_close);
    view.EventPrivacyPolicy.Unsubscribe(_privacy);
    view.EventSounds.Unsubscribe(_sounds);
    view.EventVibro.Unsubscribe(_vibro);
    // The opener captures this controller too, so it is taken back here and the lobby can't call
    // it after the view is released.
    if (LobbyController* lobby = FindMenuController<LobbyController>()) {
        lobby->SetSettingsOpener(nullptr);
    }
}

// The lobby, created before this screen, opens it from its options button.
void SettingsController::OfferToLobby() {
    if (LobbyController* lobby = FindMenuController<LobbyController>()) {
        // The callback is stored before the screen shows, so it is in place for the first close.
        // It replaces one left from an earlier opening.
        lobby->SetSettingsOpener([this](std::function<void()> onClosed) { OnClose(std::move(onClosed)).Show(); });
    }
}

SettingsController& SettingsController::OnClose(std::function<void()> callback) {
    _closeCallback = std::move(callback);
    return *this;
}

void SettingsController::ShowView() {
    SettingsView* view = View();
    if (view == nullptr) {
        return;
    }
    view->Show();
    const GameSettings* settings = _gameSettings.Get();
    if (SettingsToggle* sounds = view->tglSounds.Get()) {
        // Without settings both switches show as on, which is also a new toggle's own starting
        // value.
        sounds->SetValueNow(settings == nullptr || settings->IsSound);
    }
    if (SettingsToggle* vibro = view->tglVibro.Get()) {
        vibro->SetValueNow(settings == nullptr || settings->IsVibration);
    }
}

SettingsController& SettingsController::Show() {
    ScreenController::Show();
    return *this;
}

SettingsController& SettingsController::Hide() {
    ScreenController::Hide();
    return *this;
}

bool SettingsController::IsActive() const {
    SettingsView* view = View();
    return view != nullptr && view->Active();
}

// ---- the view's handlers (no tap sound on this screen) -------------------------------------------

void SettingsController::CloseHandler() {
    // The callback is taken out and the field cleared before the call, so it runs once, and one
    // that registers a new callback through OnClose does not have it wiped afterwards. It runs
    // before the screen hides.
    std::function<void()> onClosed = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (onClosed) {
        onClosed();
    }
    Hide();
}

// Only a web address from the settings content is handed to the browser.
void SettingsController::PrivacyPolicyHandler() {
    const GameSettings* settings = _gameSettings.Get();
    const std::string address = settings != nullptr ? settings->PrivacyPoliceURL : std::string();
    if (!engine::AddressOpener::IsWebAddress(address)) {
        A::Error("[Settings] The privacy policy address is not a web address; not opened: \"{0}\"", address);
        return;
    }
    // Looked up only after the address has passed, so a bad address is reported as an error even
    // where nothing could open it.
    engine::AddressOpener* opener = _game != nullptr ? _game->Addresses() : nullptr;
    if (opener == nullptr) {
        A::Warning("[Settings] No way to open addresses here; not opened: {0}", address);
        return;
    }
    opener->Open(address);
}

void SettingsController::SoundsHandler(SettingsToggle& toggle) {
    GameSettings* settings = _gameSettings.Get();
    if (settings == nullptr) {
        return;
    }
    settings->SetSound(!settings->IsSound);
    // The value is read back and not assumed: the switch moves only if the settings really
    // changed.
    toggle.SetValue(settings->IsSound);
}

void SettingsController::VibroHandler(SettingsToggle& toggle) {
    GameSettings* settings = _gameSettings.Get();
    // With no settings to keep the choice in, the tap leaves the switch where it is.
    if (settings == nullptr) {
        return;
    }
    settings->SetVibration(!settings->IsVibration);
    toggle.SetValue(settings->IsVibration);
}

}  // namespace duskveil
