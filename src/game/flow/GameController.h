#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/data/HeroSkinName.h"
#include "game/flow/FlowScreens.h"
#include "game/flow/FlowServices.h"
#include "game/flow/GameState.h"
#include "game/flow/LevelLossReason.h"
#include "game/gameplay/hero/EquipmentCooldownComponent.h"

namespace duskveil {

class BaseLevel;
class IGameEnemy;
class IGameHero;
class LevelManager;

// Runs the game's flow: starts the game, loads levels, places the hero, registers the level's
// enemies, decides when a level is won or lost and moves the screens between lobby, roulette,
// HUD, fail screen and level end. One component in the start scene; the bootstrap calls
// StartGame() once on the first frame, everything else reacts to events.
//
// The hero and the enemies are reached through IGameHero and IGameEnemy (found in the scenes by
// those types); screens and services through FlowScreens and FlowServices.
class GameController : public engine::Component {
  public:
    GameController();
    ~GameController() override;

    // Raised at the start of every level load (the bootstrap shows the curtain).
    engine::Event<> OnSceneStartLoading;
    // Raised when a level has been set up (the bootstrap hides the curtain).
    engine::Event<> OnSceneLoaded;
    // Raised when a level has been set up, and again on entering Gameplay.
    engine::Event<int> OnLevelStarted;
    // Raised just before entering LevelCompleted.
    engine::Event<> OnLevelCompleted;
    // The hero weapon's cooldown state, for the HUD.
    engine::Event<EquipmentState> OnWeaponStateChanged;

    // Cleared by the tutorial when it completes; nothing else reads or writes it.
    bool BlockJoystickInput = false;

    // Scene references; when not set, the first one found in the loaded scenes is used.
    void SetLevelManager(LevelManager* manager);
    void SetHero(IGameHero* hero);

    // ---- operations ----------------------------------------------------------------------
    void StartGame();
    // A state equal to the current one does nothing; otherwise it is stored and its entry
    // actions run.
    void SetState(GameState newState);
    std::optional<GameState> State() const { return _state; }
    // Why the level being played was lost; not set while it is played or once it is won.
    const LevelLossReason& LossReason() const { return _lossReason; }

    // `levelNumber` from 1; a number below 1 plays level 1.
    void LoadLevel(int levelNumber);
    // Only in LevelFailed, LevelCompleted or StartMenu; `autoStart` has no effect.
    void GoToNextLevel(bool autoStart);
    // Stores `level` as the current level (below 1: level 1) and loads it, by way of the lobby.
    void DevGotoLevel(int level);
    // The first touch on a loaded level.
    void StartLevel();
    void ShowAbilityScreenOrStartGame();
    void RecalculateNearestEnemy(IGameEnemy* exclude);
    void MakeEnemyDead(IGameEnemy* enemy);
    void GameFixedUpdate();

    // ---- handlers (the screens and the hero call these) -----------------------------------
    void OnEnemyNoticedHero(IGameEnemy* enemy);
    void OnHeroDeadListener();
    void SetLevelFailed();
    void OnNextLevelClicked();
    void OnLevelFailSkipClicked();
    void OnFailContinueClicked();
    void OnGoToShop();
    void OnCloseShop();
    // The skin screen or the shop chose a skin: the hero wears it at once.
    void OnHeroChangedSkin(HeroSkinName skin);
    void OnAbilityFinishChoose();
    void OnHeroWeaponStateChanged(EquipmentState state);
    void OnHomeClicked();
    void CleanPreviousLevelObjects();

    // ---- state ---------------------------------------------------------------------------
    IGameHero* HeroController() const;
    LevelManager* GetLevelManager() const { return _levelManager.Get(); }
    BaseLevel* currentLevel() const { return _currentLevel.Get(); }
    // The level's enemies, in scene order; a destroyed one reads as null.
    std::vector<IGameEnemy*> Enemies() const;
    int nearestEnemyId() const { return _nearestEnemyId; }
    // The enemy the hero is killing right now; set by the hero.
    IGameEnemy* CurrentKillingTarget() const;
    void SetCurrentKillingTarget(IGameEnemy* enemy);

    FlowScreens& Screens() { return _screens; }
    FlowServices& Services() { return _services; }

  protected:
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void InitGame();
    void GameInitialized();
    void OnLevelSceneLoadedCallback();
    void SetUpLevelStartScreen();
    void CollectEnemies();
    void LevelCompleted();
    void RunEntryActions(GameState state);
    void EnterEquipmentChoose();
    // Streams of the world's random numbers for a level's lobby, roulette and play.
    static constexpr int kLobbyStream = 0;
    static constexpr int kRouletteStream = 1;
    static constexpr int kPlayStream = 2;
    void RestartLevelClock(int stream);
    void EnterGameplay();
    void EnterLevelFailed();
    // The first reason of a level's loss is the one kept.
    void FailLevel(LevelLossReason reason);
    void EnterLevelCompleted();
    void EnterLevelReplay();
    void EnterGoHome();
    void OnFirstTouch();
    void UnsubscribeEnemies();
    int CurrentLevelNumber() const;
    static IGameEnemy* AsEnemy(const engine::Ref<engine::Component>& ref);

    std::optional<GameState> _state;
    LevelLossReason _lossReason;
    engine::Ref<LevelManager> _levelManager;
    engine::Ref<engine::Component> _hero;
    engine::Ref<BaseLevel> _currentLevel;
    struct EnemyEntry {
        engine::Ref<engine::Component> enemy;
        engine::SubscriptionId noticed = 0;
    };
    std::vector<EnemyEntry> _enemies;
    int _nearestEnemyId = -1;
    engine::Ref<engine::Component> _currentKillingTarget;
    engine::SubscriptionId _diedGlobal = 0;
    engine::SubscriptionId _heroDead = 0;
    engine::SubscriptionId _weaponState = 0;
    FlowScreens _screens;
    FlowServices _services;
};

}  // namespace duskveil
