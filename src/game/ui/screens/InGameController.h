#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/gameplay/hero/EquipmentCooldownComponent.h"
#include "game/ui/screens/AttackButtonKind.h"
#include "game/ui/screens/AttackButtonPlace.h"
#include "game/ui/screens/InGameView.h"
#include "game/ui/toolkit/ScreenController.h"

namespace duskveil {

class GameController;
class WeaponModel;

using InGameControllerDelegate = engine::Event<>;

// The HUD's controller. Each frame until it succeeds it binds itself to the hero: the hero's
// attack follows EventAttack, each use of the weapon starts the button's cooldown, and the
// weapon's state and enabled flag drive the button's "attack possible" look. The game flow shows
// and hides the HUD and sets the kill count; coins and keys fly to its bars.
// Every operation but the accessors returns the controller, so calls chain.
class InGameController : public ScreenController<InGameView> {
  public:
    static constexpr const char* kViewName = "InGameView";

    // Raised when the player presses the attack button and no cooldown runs.
    InGameControllerDelegate EventAttack;

    void Inject(engine::ecs::Injector& injector) override;

    // The attack button of the weapon's kind, the kill dots and the restart button; then the
    // AutoAttack test's decision (its auto-attack variant hides the button again).
    void ShowView() override;
    void HideView() override;
    void Release() override {}
    // The binding to the hero, until done.
    void Execute() override;

    int Cash() const;
    InGameController& SetCash(int value);
    int Keys() const;
    InGameController& SetKeys(int value);
    int RequireKills() const;
    InGameController& SetRequireKills(int value);
    int Kills() const;
    InGameController& SetKills(int value);

    InGameController& SetCooldown(float aValue);
    // Runs once when the running cooldown ends; a second call replaces the first.
    InGameController& OnColdownEnd(std::function<void()> callback);

    // Sets the coin counter to the saved balance, then slides the coin bar in or out.
    InGameController& ShowCashbar(bool aVisible);
    InGameController& ShowKeybar(bool aVisible);
    InGameController& ShowRestartButton(bool aVisible);
    InGameController& ShowProgress(bool aVisible);
    InGameController& ShowAttackButton(bool aVisible, AttackButtonKind aKind);
    InGameController& SetAttackActivity(bool aVisible, AttackButtonPlace aPlace);
    // Re-evaluates the attack look (the argument is not used).
    void SetIsAttackEnabled(bool aEnabled);

    glm::vec3 GetCashBarPosition();
    glm::vec3 GetKeyBarPosition();

    AttackButtonPlace AttackPlace() const { return _attackPlace; }
    bool IsBound() const { return _inited; }
    EquipmentCooldownComponent* Weapon() const { return _weapon.Get(); }

    // Fire for a ranged weapon, Melee for anything else (no weapon included).
    static AttackButtonKind KindOf(const WeaponModel* weapon);

  protected:
    std::string ViewName() const override { return kViewName; }
    void OnViewCreated(InGameView& view) override;
    void OnViewReleased(InGameView& view) override;

  private:
    duskveil::GameController* FindGameController() const;
    void TryBind();
    void Unbind();
    void EvaluateAttackLook();
    void OnRestart();
    void OnCooldownEnded();

    engine::Ref<duskveil::GameController> _gameController;
    engine::Ref<EquipmentCooldownComponent> _weapon;
    engine::Ref<duskveil::GameController> _boundController;
    bool _inited = false;
    std::optional<EquipmentState> _equipmentState;
    AttackButtonPlace _attackPlace = AttackButtonPlace::Bottom;
    engine::Callback<> _coldownCallback;
    engine::SubscriptionId _viewAttack = 0;
    engine::SubscriptionId _viewRestart = 0;
    engine::SubscriptionId _viewCooldownEnd = 0;
    engine::SubscriptionId _weaponEnabled = 0;
    engine::SubscriptionId _weaponUse = 0;
    engine::SubscriptionId _weaponState = 0;
    // Lives exactly as long as the controller: the hero's subscription to EventAttack watches it.
    engine::Object _lifeline;
};

}  // namespace duskveil
