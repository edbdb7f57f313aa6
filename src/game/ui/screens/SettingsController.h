#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/screens/SettingsView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class GameSettings;
class SettingsToggle;

// The settings screen, opened from the lobby's options button: the sound and vibration switches
// (stored the moment they change), the privacy policy in the system browser, the version. When
// it is added it hands the lobby the way to open it, so the lobby shows its options button.
class SettingsController : public ScreenController<SettingsView> {
  public:
    static constexpr const char* kViewName = "SettingsView";

    void Inject(engine::ecs::Injector& injector) override;

    // Runs once, when the screen is next closed.
    SettingsController& OnClose(std::function<void()> callback);
    // Shows the stored switches without animating them.
    void ShowView() override;

    SettingsController& Show();
    SettingsController& Hide();
    bool IsActive() const;

    // The screen's handlers (its view raises them).
    void CloseHandler();
    void PrivacyPolicyHandler();
    void SoundsHandler(SettingsToggle& toggle);
    void VibroHandler(SettingsToggle& toggle);

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewCreated(SettingsView& view) override;
    void OnViewReleased(SettingsView& view) override;

  private:
    void OfferToLobby();

    engine::Ref<GameSettings> _gameSettings;
    std::function<void()> _closeCallback;
    engine::SubscriptionId _close = 0;
    engine::SubscriptionId _privacy = 0;
    engine::SubscriptionId _sounds = 0;
    engine::SubscriptionId _vibro = 0;
};

}  // namespace duskveil
