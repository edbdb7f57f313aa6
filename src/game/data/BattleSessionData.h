#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/data/WeaponModel.h"

namespace duskveil {

class GameController;
class GameData;

// Data of the level being played. Reused from level to level; SetStartLevelData resets it.
// Every setter raises its event only when the value really changes.
class BattleSessionData {
  public:
    explicit BattleSessionData(GameData& owner) : _owner(owner) {}
    BattleSessionData(const BattleSessionData&) = delete;
    BattleSessionData& operator=(const BattleSessionData&) = delete;

    engine::Event<GameController*> OnGameControllerSetted;
    engine::Event<int> OnKillsCountUpdate;
    engine::Event<int> OnTotalEnemiesCountUpdate;
    engine::Event<int> OnInsideAttackZonesCountUpdate;
    engine::Event<int> OnCoinsEarnedChanged;
    engine::Event<float> OnArrowAngleUpdate;

    // Kills 0, the level's enemy count, nobody in the attack zone; in this order.
    void SetStartLevelData(int totalEnemies);

    GameController* GetGameController() const { return _gameController.Get(); }
    void SetGameController(engine::Ref<GameController> controller);

    int CurrentKills() const { return _currentKills; }
    void SetCurrentKills(int kills);
    int TotalEnemiesCount() const { return _totalEnemiesCount; }
    void SetTotalEnemiesCount(int count);
    int InsideAttackZonesCount() const { return _insideAttackZonesCount; }
    void SetInsideAttackZonesCount(int count);
    int CoinsEarned() const { return _coinsEarned; }
    void SetCoinsEarned(int coins);
    // Degrees.
    float ArrowAngle() const { return _arrowAngle; }
    void SetArrowAngle(float degrees);

    // The weapon the hero fights with in this level: the roulette's ranged weapon while a bonus
    // for the AK-47, the uzi or the pistol is held (a fresh model each time, with that weapon's
    // fixed cooldown), otherwise the catalogue weapon the player chose. Null only without a
    // weapon catalogue.
    WeaponModel* WeaponName();

  private:
    GameData& _owner;
    engine::Ref<GameController> _gameController;
    int _currentKills = 0;
    int _totalEnemiesCount = 0;
    int _insideAttackZonesCount = 0;
    int _coinsEarned = 0;
    float _arrowAngle = 0.0f;
    std::optional<WeaponModel> _bonusWeapon;
};

}  // namespace duskveil
