#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/ui/screens/LobbyView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class GameSettings;
class TransitionController;

// The lobby's controller. The game flow shows the lobby when a level has loaded, after the
// level-end screens and when the shop closes, and hides it when play (or the ability choice)
// begins. Each show decides whether the shop button is up this level and whether its badge
// calls for attention.
//
// The options button opens the settings screen and the shop button the shop. Both screens are
// built by controllers of their own; until such a screen exists, its button stays hidden. The
// screen's controller (or the bootstrap, once it creates it) hands the lobby the way in.
class LobbyController : public ScreenController<LobbyView> {
  public:
    static constexpr const char* kViewName = "LobbyView";
    // Opens the settings screen; the callback runs when it closes.
    using SettingsOpener = std::function<void(std::function<void()> onClosed)>;
    // Whether a skin of the first page with a locked slot can be bought with the coins held.
    using SkinAffordable = std::function<bool()>;

    // Raised when the shop button is pressed; the game flow opens the shop.
    engine::Event<> EventGoToShop;

    void Inject(engine::ecs::Injector& injector) override;
    void AddedToEngine(engine::ecs::Engine& engine) override;

    // Idempotent through IsShowed.
    LobbyController& Show();
    LobbyController& Hide();
    bool IsShowed() const { return _isVisible; }
    void ShowView() override;
    void HideView() override;

    // The shop button's badge: up when a skin can be bought.
    void CheckShopAttention();
    // The shop button on this level (see IsShopLevel), only when there is a shop.
    void ShowShopABTest();
    // The remote "EveryNLevel" rule: the shop button shows on level L when (L - 1) mod N is 0;
    // N that does not parse counts as 0, and N = 0 leaves the remainder at L - 1 (level 1 only).
    static bool IsShopLevel(int level, const std::optional<std::string>& everyNLevel);

    LobbyController& SetSettingsOpener(SettingsOpener opener);
    LobbyController& SetShop(bool exists, SkinAffordable skinAffordable = {});
    bool HasSettings() const { return static_cast<bool>(_openSettings); }
    bool HasShop() const { return _hasShop; }

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewCreated(LobbyView& view) override;
    void OnViewReleased(LobbyView& view) override;

  private:
    void OnOptions();
    void OnShop();
    void ShowTopScreens(bool visible);

    engine::Ref<GameSettings> _gameSettings;
    TransitionController* _transitionController = nullptr;
    SettingsOpener _openSettings;
    bool _hasShop = false;
    SkinAffordable _skinAffordable;
    engine::SubscriptionId _optionsSubscription = 0;
    engine::SubscriptionId _shopSubscription = 0;
};

}  // namespace duskveil
