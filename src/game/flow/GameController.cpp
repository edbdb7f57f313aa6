/*
 * Runs a level from loading through play to its win, loss or replay, as a state machine in which
 * SetState runs the entry actions of the new state. LoadLevel exchanges the scene behind the
 * curtain, OnLevelSceneLoadedCallback collects the enemies and arms the first touch, and that
 * touch leads to the roulette or straight into play. Enemy and hero events then end the level
 * through LevelCompleted or FailLevel. The level number is read from GameData again and again, so
 * the stored number must be right before a load begins. Scene objects are held by Ref, because
 * they can go while the controller stays.
 */
#include "game/flow/GameController.h"

#include <cmath>
#include <limits>
#include <utility>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/flow/BaseLevel.h"
#include "game/flow/IGameEnemy.h"
#include "game/flow/IGameHero.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelsPreset.h"
#include "game/frame/A.h"

namespace duskveil {
namespace {

// The roulette comes before the 1st, 4th and 8th level of a biome.
bool IsRouletteIndex(int indexInBiom) {
    return indexInBiom == 0 || indexInBiom == 3 || indexInBiom == 7;
}

// The Refs hold engine::Component, so an enemy is stored as its component and cast back by
// AsEnemy. Null gives null, and so does an enemy that is not a component.
engine::Component* AsComponent(IGameEnemy* enemy) {
    return dynamic_cast<engine::Component*>(enemy);
}

}  // namespace

GameController::GameController() = default;

GameController::~GameController() = default;

void GameController::SetLevelManager(LevelManager* manager) {
    _levelManager = manager;
}

void GameController::SetHero(IGameHero* hero) {
    // A hero that is not an engine component casts to null and counts as no hero at all.
    _hero = dynamic_cast<engine::Component*>(hero);
}

IGameHero* GameController::HeroController() const {
    return dynamic_cast<IGameHero*>(_hero.Get());
}

IGameEnemy* GameController::AsEnemy(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<IGameEnemy*>(ref.Get());
}

// The result matches _enemies in size and order, with null where an enemy has gone, so callers
// must test each element.
std::vector<IGameEnemy*> GameController::Enemies() const {
    std::vector<IGameEnemy*> out;
    out.reserve(_enemies.size());
    for (const EnemyEntry& entry : _enemies) {
        out.push_back(AsEnemy(entry.enemy));
    }
    return out;
}

IGameEnemy* GameController::CurrentKillingTarget() const {
    return AsEnemy(_currentKillingTarget);
}

// An enemy set here can notice the hero without the level being lost (see OnEnemyNoticedHero);
// null clears it.
void GameController::SetCurrentKillingTarget(IGameEnemy* enemy) {
    _currentKillingTarget = AsComponent(enemy);
}

// A level number below 1 (a development jump below the first level) plays level 1 rather than
// indexing before the first level.
int GameController::CurrentLevelNumber() const {
    GameData* data = GameData::Current();
    const int level = data == nullptr ? 1 : data->UserGameProgressData.PrefsCurrentLevel();
    return level < 1 ? 1 : level;
}

// ---- start --------------------------------------------------------------------------------

void GameController::StartGame() {
    // InitGame comes first because GameInitialized loads a level, which needs the level manager
    // found there and the hero's subscriptions in place.
    InitGame();
    _services.Track("GameStarted");
    GameInitialized();
}

void GameController::InitGame() {
    if (GameSettings* settings = GameSettings::Current()) {
        settings->Init();
    }
    if (GameData* data = GameData::Current()) {
        data->InitOnAwake();
    }
    // A manager or hero that was set beforehand is kept; the scene is searched only when there is
    // none.
    if (_levelManager.Get() == nullptr) {
        _levelManager = world().FindObjectOfType<LevelManager>(true);
    }
    if (_hero.Get() == nullptr) {
        SetHero(world().FindObjectOfType<IGameHero>(true));
    }

    // The callbacks below capture this Ref and not `this`, so an event that arrives after the
    // controller has gone does nothing.
    engine::Ref<GameController> self(this);
    if (IGameHero* hero = HeroController()) {
        hero->Init(*this);
        _heroDead = hero->SubscribeHeroDead([self] {
            if (GameController* controller = self.Get()) {
                controller->OnHeroDeadListener();
            }
        });
        if (EquipmentCooldownComponent* weapon = hero->HeroWeapon()) {
            _weaponState = weapon->OnStateChanged.Subscribe([self](EquipmentState state) {
                if (GameController* controller = self.Get()) {
                    controller->OnHeroWeaponStateChanged(state);
                }
            });
        }
    } else {
        A::Warning("[GameController] No hero in the start scene; levels load and play without one.");
    }

    // OnDiedGlobal is shared by all enemies and does not belong to one level or controller. The
    // test against 0 prevents a second subscription, which would count each kill twice; OnDisable
    // takes it off again.
    if (_diedGlobal == 0) {
        _diedGlobal = IGameEnemy::OnDiedGlobal.Subscribe([self](IGameEnemy* enemy) {
            if (GameController* controller = self.Get()) {
                controller->MakeEnemyDead(enemy);
            }
        });
    }
    if (GameData* data = GameData::Current()) {
        data->BattleSessionData.SetGameController(self);
    }
    _services.InitDeadBodies(3, 3, 3);
    // The bars stay paused through the lobby until OnFirstTouch releases them.
    _screens.PauseHealthBars(true);
}

void GameController::GameInitialized() {
    SetState(GameState::StartMenu);

    int level = CurrentLevelNumber();
    GameSettings* settings = GameSettings::Current();
    // A start level from the settings is also written to the stored progress, because the later
    // steps read it from there. With a stored level of 2 and StartLevelNum 5, scene 5 would
    // otherwise load while the start screen, the roulette test and the random seed went by level
    // 2.
    if (settings != nullptr && settings->StartLevelNum > 0) {
        level = settings->StartLevelNum;
        if (GameData* data = GameData::Current()) {
            data->UserGameProgressData.SetPrefsCurrentLevel(level);
        }
    }

    _screens.SubscribeScreenEvents(*this);
    _screens.ShowCoinBar();
    _screens.ShowKeyBar();

    A::Log("Level loading... ");
    // At launch there is no level on screen to hide: the curtain is closed at once, so the
    // first level loads without waiting for its fade.
    _screens.ShowTransitionNow(true);
    LoadLevel(level);
}

// ---- states -------------------------------------------------------------------------------

void GameController::SetState(GameState newState) {
    // Setting the state that already holds does nothing, so entry actions do not run twice. Before
    // the first call _state is empty, and any state then counts as new.
    if (_state.has_value() && *_state == newState) {
        return;
    }
    // The state is stored before its entry actions run, because they may set another one:
    // EnterGoHome ends by setting StartMenu, which would be overwritten by GoHome if this line
    // came last.
    _state = newState;
    A::Log("[GameController] State: {0}", std::string(GameStateName(newState)));
    RunEntryActions(newState);
}

void GameController::RunEntryActions(GameState state) {
    switch (state) {
        case GameState::StartMenu:
            _screens.HideTouchStick();
            break;
        case GameState::Shop:
            break;  // the shop was opened by OnGoToShop
        case GameState::LevelIntro:
            break;
        case GameState::EquipmnetChoose:
            EnterEquipmentChoose();
            break;
        case GameState::Gameplay:
            EnterGameplay();
            break;
        case GameState::LevelFailed:
            EnterLevelFailed();
            break;
        case GameState::LevelCompleted:
            EnterLevelCompleted();
            break;
        case GameState::LevelReplay:
            EnterLevelReplay();
            break;
        case GameState::GoHome:
            EnterGoHome();
            break;
    }
}

void GameController::EnterEquipmentChoose() {
    // The guards set off with the roulette: from here the level runs alike however it was
    // reached (see RestartLevelClock).
    RestartLevelClock(kRouletteStream);
    _screens.HideLobby();
    // The stick stays off during the choice; OnAbilityFinishChoose brings it back.
    _screens.HideAndDisableTouchStick();
    // EnterGameplay calls StartAI once more after the choice, so on this path an enemy gets the
    // call twice.
    for (IGameEnemy* enemy : Enemies()) {
        if (enemy != nullptr) {
            enemy->StartAI();
        }
    }
    // The choice ends when the roulette raises EventRouletteEquiped (OnAbilityFinishChoose).
    _screens.ShowRoulette();
}

void GameController::RestartLevelClock(int stream) {
    // A level plays the same alone or after others: its fixed steps fall at the same moments and
    // it draws the same random numbers (the roulette's reels among them), whatever the screens
    // before it took or drew.
    world().RestartFixedSteps();
    // Four seeds are set aside for each level, one for each stream from 0 to 3. Level 3 has 12 to
    // 15 and level 4 begins at 16, so no two pairs of level and stream share a seed.
    world().RestartRandom(static_cast<std::uint64_t>(CurrentLevelNumber()) * 4u +
                          static_cast<std::uint64_t>(stream));
}

void GameController::EnterGameplay() {
    const int level = CurrentLevelNumber();
    // Clears the reason left by an earlier lost attempt.
    _lossReason = {};
    if (GameData* data = GameData::Current()) {
        // Written on entering play as well as on a loss and on a win, so the field holds the last
        // level played, whether or not it was won.
        data->UserGameProgressData.LastCompletedLevel = level;
    }
    // The clock restarts before the hero and the enemies do, so their first steps and random draws
    // already belong to the play stream.
    RestartLevelClock(kPlayStream);
    _services.ResetHostages();
    _services.LoadKeysData();
    _screens.HideLobby();
    _screens.HideLevelStart();
    _screens.ShowHud();
    if (IGameHero* hero = HeroController()) {
        hero->StartLevel();
    }
    for (IGameEnemy* enemy : Enemies()) {
        if (enemy != nullptr) {
            enemy->StartAI();
        }
    }
    // The goal is the number of enemies collected at load, the same number that was given to the
    // session as its total, so the HUD and the win test in MakeEnemyDead agree.
    _screens.SetHudRequireKills(static_cast<int>(_enemies.size()));
    _screens.SetHudKills(0);
    _screens.ShowHudProgress();
    // OnLevelStarted was already raised with this number when the scene was ready, so listeners
    // hear it twice for a played level.
    OnLevelStarted.Raise(level);
}

void GameController::EnterLevelFailed() {
    // The stored level is left as it is, so Continue plays the same level again.
    const int level = CurrentLevelNumber();
    if (GameData* data = GameData::Current()) {
        data->UserGameProgressData.LastCompletedLevel = level;
    }
    if (IGameHero* hero = HeroController()) {
        hero->LevelFailed();
    }
    _screens.HideTouchStick();
    _services.PlaySound("Lose");
    _services.TrackLevel("LevelFailed", level);
    _screens.HideHud();
    _screens.ShowFailScreen();
    _screens.PauseHealthBars(true);
}

void GameController::EnterLevelCompleted() {
    // The number is read once at the top, because the stored level moves on further down. After
    // winning level 4, the event is tracked with 4 and the stored level becomes 5.
    const int level = CurrentLevelNumber();
    GameData* data = GameData::Current();
    if (data != nullptr) {
        data->UserGameProgressData.LastCompletedLevel = level;
    }
    _services.TrackLevel("LevelCompleted", level);
    if (data != nullptr) {
        const GameSettings* settings = GameSettings::Current();
        const int reward = settings == nullptr ? 0 : settings->MoneySettings.CoinsLevelComplete;
        // The reward is added to what the session has already earned, and is 0 without settings.
        // The sum starts from 0 again when the next scene has loaded.
        data->BattleSessionData.SetCoinsEarned(data->BattleSessionData.CoinsEarned() + reward);
        data->UserGameProgressData.SetPrefsCurrentLevel(level + 1);
    }
    if (IGameHero* hero = HeroController()) {
        hero->LevelEnded();
    }
    _services.SaveKeysDataOnLevelCompleted();
    _screens.HideHud();
    _services.PlaySound("Win");
    _screens.PauseHealthBars(true);
    _screens.ShowLevelEnd();
}

void GameController::EnterLevelReplay() {
    engine::Ref<GameController> self(this);
    // The old level is cleaned up only once the curtain has closed, so the player does not see it
    // change. LoadLevel then loads the unchanged stored level, and the state stays LevelReplay
    // until the first touch.
    _screens.ShowTransitionThen([self] {
        if (GameController* controller = self.Get()) {
            controller->CleanPreviousLevelObjects();
            controller->LoadLevel(controller->CurrentLevelNumber());
        }
    });
}

void GameController::EnterGoHome() {
    CleanPreviousLevelObjects();
    if (IGameHero* hero = HeroController()) {
        hero->SetStateInMenu();
    }
    // The load is requested before StartMenu is set. That inner SetState leaves StartMenu, not
    // GoHome, as the final state.
    LoadLevel(CurrentLevelNumber());
    SetState(GameState::StartMenu);
}

// ---- levels -------------------------------------------------------------------------------

void GameController::LoadLevel(int levelNumber) {
    // This only starts the load; the work on the new scene follows in OnLevelSceneLoadedCallback.
    // That callback reads the stored level and not this argument, so the two must be equal when
    // this is called.
    if (levelNumber < 1) {
        A::Warning("[Level] Level number {0} is below 1; playing level 1.", levelNumber);
        levelNumber = 1;
    }
    A::Log("[Level] Load {0} level.", levelNumber);
    _services.ResetDeadBodies();
    OnSceneStartLoading.Raise();
    _screens.ShowTransition(true);

    LevelManager* manager = _levelManager.Get();
    if (manager == nullptr) {
        A::Error("[GameController] No level manager in the start scene; level {0} cannot be loaded.",
                 levelNumber);
        return;
    }
    // The level is exchanged under the closed curtain: a scene loads faster than the curtain
    // fades in, so without the wait the player would watch the old level vanish.
    engine::Ref<GameController> self(this);
    engine::Ref<LevelManager> levels(manager);
    // The wait can last as long as a fade, so both objects are looked up again when it ends, and
    // the load is given up if either has gone.
    _screens.WhenCurtainIsUp([self, levels, levelNumber] {
        LevelManager* m = levels.Get();
        if (self.Get() == nullptr || m == nullptr) {
            return;
        }
        m->LoadLevel(levelNumber, [self] {
            if (GameController* controller = self.Get()) {
                controller->OnLevelSceneLoadedCallback();
            }
        });
    });
}

void GameController::GoToNextLevel(bool autoStart) {
    (void)autoStart;
    // Accepted only after a loss, after a win or in the start menu, so a stray call during play
    // cannot throw the running level away.
    if (!_state.has_value() || (*_state != GameState::LevelFailed && *_state != GameState::LevelCompleted &&
                                *_state != GameState::StartMenu)) {
        return;
    }
    CleanPreviousLevelObjects();
    // Nothing is added to the level here: "next" is whatever number is stored, already advanced by
    // EnterLevelCompleted or by the fail screen.
    LoadLevel(CurrentLevelNumber());
}

void GameController::DevGotoLevel(int level) {
    const int target = level < 1 ? 1 : level;
    if (GameData* data = GameData::Current()) {
        // Stored before anything is loaded, because the steps after the load read the number from
        // there.
        data->UserGameProgressData.SetPrefsCurrentLevel(target);
    }
    // A jump from the middle of a level goes through the lobby as going home does: otherwise the
    // state would stay Gameplay and the next touch, setting Gameplay again, would start nothing.
    if (_state != GameState::StartMenu) {
        CleanPreviousLevelObjects();
        if (IGameHero* hero = HeroController()) {
            hero->SetStateInMenu();
        }
        _screens.HideHud();
        SetState(GameState::StartMenu);
    }
    LoadLevel(target);
}

void GameController::SetUpLevelStartScreen() {
    const int level = CurrentLevelNumber();
    const LevelsPreset* preset = _levelManager.Get() == nullptr ? nullptr : _levelManager->levelPreset();
    // Level numbers count from 1 and the preset's from 0. Stored level 5 asks for entry 4, and a
    // levelIndexInBiom of 4 is then shown as progress 5. With no entry found the progress is 0,
    // and with no preset the total is 0 too.
    const std::optional<LevelInfo> info = preset == nullptr ? std::nullopt : preset->GetLevelInfo(level - 1);
    const int total = preset == nullptr ? 0 : preset->GetLevelsNumberInCurrentBiom(level - 1);
    _screens.SetUpLevelStart(info ? info->levelIndexInBiom + 1 : 0, total, level);
    _screens.ShowLevelStart();
}

void GameController::OnLevelSceneLoadedCallback() {
    const int level = CurrentLevelNumber();
    SetUpLevelStartScreen();
    _screens.HideTransition();
    _screens.ShowLobby();

    _currentLevel = world().FindObjectOfType<BaseLevel>();
    BaseLevel* levelRoot = _currentLevel.Get();
    if (levelRoot == nullptr) {
        // A level whose map could not be read builds an empty scene; the errors are in the log.
        A::Error("[Level] Level {0} did not load (no level root); the game does not start on it.", level);
        // Drops the enemies of the level before, so none of them is taken for part of this one.
        // The first touch is not armed on this path.
        _enemies.clear();
        return;
    }
    IGameHero* hero = HeroController();
    if (hero != nullptr) {
        // The hero is placed before RecalculateNearestEnemy below, which measures from the hero's
        // position.
        if (engine::Transform* spawn = levelRoot->HeroSpawnTransform()) {
            hero->SetStartLevelPosition(spawn->position(), spawn->rotation());
        }
        hero->SetTransparent(false);
        hero->SetTeleportCamera(true);
    }
    OnLevelStarted.Raise(level);

    // The enemies must be collected before the session is told their number, which MakeEnemyDead
    // takes as the kills needed to win.
    CollectEnemies();
    if (GameData* data = GameData::Current()) {
        data->BattleSessionData.SetCoinsEarned(0);
        data->BattleSessionData.SetStartLevelData(static_cast<int>(_enemies.size()));
    }
    // Null leaves out no enemy; nobody has died yet.
    RecalculateNearestEnemy(nullptr);
    RestartLevelClock(kLobbyStream);
    A::Log("[Level] Level {0} ({1}) is ready: {2} enemies.", level,
           _levelManager->loadedSceneName().value_or(std::string()), static_cast<int>(_enemies.size()));
    OnSceneLoaded.Raise();

    engine::Ref<GameController> self(this);
    // The touch is armed last, when hero, enemies and counters are ready, because it can start
    // play at once.
    _screens.ShowTouchStickInvisible([self] {
        if (GameController* controller = self.Get()) {
            controller->OnFirstTouch();
        }
    });
}

void GameController::CollectEnemies() {
    // The old subscriptions are removed while their entries still exist, since clearing the list
    // loses the ids. _currentLevel must be set; the caller has tested it.
    UnsubscribeEnemies();
    _enemies.clear();
    engine::Ref<GameController> self(this);
    for (IGameEnemy* enemy : _currentLevel->gameObject().GetComponentsInChildren<IGameEnemy>(false)) {
        enemy->Init();
        EnemyEntry entry;
        entry.enemy = AsComponent(enemy);
        // The id is kept with the enemy so that UnsubscribeEnemies can remove this callback later.
        entry.noticed = enemy->SubscribeNoticedMainHero([self](IGameEnemy* noticing) {
            if (GameController* controller = self.Get()) {
                controller->OnEnemyNoticedHero(noticing);
            }
        });
        _enemies.push_back(entry);
    }
}

void GameController::UnsubscribeEnemies() {
    for (EnemyEntry& entry : _enemies) {
        // An enemy that has gone needs no unsubscribing. The entries themselves stay in the list
        // with their id set to 0, so a second call, as happens on the way through
        // OnNextLevelClicked, finds nothing left to do.
        IGameEnemy* enemy = AsEnemy(entry.enemy);
        if (enemy != nullptr && entry.noticed != 0) {
            enemy->UnsubscribeNoticedMainHero(entry.noticed);
        }
        entry.noticed = 0;
    }
}

// The stick's release callback that shows the stick again belongs to the stick itself.
void GameController::OnFirstTouch() {
    StartLevel();
    // The bars are released on the touch itself, even if it opened the roulette and not play.
    _screens.PauseHealthBars(false);
}

void GameController::StartLevel() {
    if (IGameHero* hero = HeroController()) {
        hero->SetTeleportCamera(true);
    }
    // Every level is BASIC, so the lift intro is never taken.
    ShowAbilityScreenOrStartGame();
    // Sent after the state has changed, so on a roulette level it goes out when the roulette
    // opens, before play starts.
    _services.TrackLevel("LevelBegins", CurrentLevelNumber());
}

void GameController::ShowAbilityScreenOrStartGame() {
    const int level = CurrentLevelNumber();
    // Level 1 never offers the roulette, even though the first level of a biome otherwise would.
    if (level == 1) {
        SetState(GameState::Gameplay);
        return;
    }
    const LevelsPreset* preset = _levelManager.Get() == nullptr ? nullptr : _levelManager->levelPreset();
    const std::optional<LevelInfo> info = preset == nullptr ? std::nullopt : preset->GetLevelInfo(level - 1);
    GameData* data = GameData::Current();
    // The key holds the level a choice was last made for. If it was made for level 4 and that
    // level is lost, the replay finds 4 equal to 4 and goes straight to play, while another
    // roulette level still offers the choice.
    const bool alreadyChosen = data != nullptr &&
                               data->Store().HasKey(StoredKeys::RouletteLastLevelChoosed) &&
                               data->Store().GetInt(StoredKeys::RouletteLastLevelChoosed, 0) == level;
    if (info && IsRouletteIndex(info->levelIndexInBiom) && !alreadyChosen) {
        SetState(GameState::EquipmnetChoose);
    } else {
        SetState(GameState::Gameplay);
    }
}

// ---- winning and losing -------------------------------------------------------------------

void GameController::RecalculateNearestEnemy(IGameEnemy* exclude) {
    // -1 means no nearest enemy, and it remains so if there is no hero or nobody is left alive.
    _nearestEnemyId = -1;
    auto* hero = dynamic_cast<engine::Component*>(HeroController());
    if (hero == nullptr) {
        return;
    }
    const glm::vec3 heroPosition = hero->transform().position();
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        IGameEnemy* enemy = AsEnemy(_enemies[i].enemy);
        // `exclude` leaves out the enemy that is just dying, whether or not it already reports
        // itself as killed.
        if (enemy == nullptr || enemy == exclude || enemy->IsDestroyed() || enemy->IsKilled()) {
            continue;
        }
        const glm::vec3 d = _enemies[i].enemy->transform().position() - heroPosition;
        // Squared distances give the same order without a square root: an offset of (3, 0, 4)
        // gives 25 and beats (0, 0, 6) with 36.
        const float distance = glm::dot(d, d);
        if (distance < best) {  // equal distance: the earlier enemy stays
            best = distance;
            // This is an index into _enemies, so it has a meaning only until that list is rebuilt.
            _nearestEnemyId = static_cast<int>(i);
        }
    }
}

void GameController::MakeEnemyDead(IGameEnemy* enemy) {
    // The nearest enemy is chosen anew before the data is tested, so this works without GameData
    // too.
    RecalculateNearestEnemy(enemy);
    GameData* data = GameData::Current();
    if (data == nullptr) {
        return;
    }
    BattleSessionData& session = data->BattleSessionData;
    session.SetCurrentKills(session.CurrentKills() + 1);
    _screens.SetHudKills(session.CurrentKills());
    // With 5 enemies the fifth kill makes 5 >= 5 and wins. Kills are counted in any state, but the
    // state test lets only one during play win the level, so a late kill cannot turn a loss into a
    // win or complete the level twice.
    if (session.CurrentKills() >= session.TotalEnemiesCount() && _state == GameState::Gameplay) {
        LevelCompleted();
    }
}

void GameController::LevelCompleted() {
    // Listeners run before the state changes, so they still see Gameplay and a stored level that
    // has not moved on.
    OnLevelCompleted.Raise();
    _services.CheckEndBiomeAndResetAbilities();
    SetState(GameState::LevelCompleted);
}

void GameController::OnEnemyNoticedHero(IGameEnemy* enemy) {
    // The null test matters: with no killing target set, a null enemy would equal the null target
    // and the notice would be ignored.
    if (enemy != nullptr && enemy == CurrentKillingTarget()) {
        return;
    }
    // Only a won level is immune. The guards already run during the roulette, so being noticed
    // there loses the level too.
    if (_state != GameState::LevelCompleted) {
        A::Log("[GameController] An enemy noticed the hero.");
        const auto* noticing = dynamic_cast<const engine::Component*>(enemy);
        FailLevel(LevelLossReason::SeenBy(noticing != nullptr ? noticing->gameObject().name() : ""));
    }
}

void GameController::OnHeroDeadListener() {
    A::Log("[GameController] The hero died.");
    IGameHero* hero = HeroController();
    if (_state != GameState::LevelCompleted) {
        FailLevel(LevelLossReason::KilledBy(hero != nullptr ? hero->LastDamage() : DamageCause{}));
    }
}

void GameController::SetLevelFailed() {
    // The way to lose a level without naming a guard or a cause of damage; a level already won
    // stays won.
    if (_state != GameState::LevelCompleted) {
        FailLevel({LevelLossReason::Kind::Died, {}});
    }
}

void GameController::FailLevel(LevelLossReason reason) {
    // The first loss counts: a hero seen and then killed keeps the reason of having been seen,
    // because the second call ends before the reason is overwritten.
    if (_state == GameState::LevelFailed) {
        return;
    }
    // Stored before the state changes, so it is already there when the entry actions open the fail
    // screen.
    _lossReason = std::move(reason);
    A::Log("[GameController] The level is lost: " + _lossReason.Describe() + ".");
    SetState(GameState::LevelFailed);
}

void GameController::FixedUpdate() {
    GameFixedUpdate();
}

void GameController::GameFixedUpdate() {
    // The index can be older than the list, for instance after a failed load emptied it, so its
    // range is tested before use.
    if (_state != GameState::Gameplay || _nearestEnemyId < 0 ||
        _nearestEnemyId >= static_cast<int>(_enemies.size())) {
        return;
    }
    const engine::Ref<engine::Component>& nearest = _enemies[static_cast<std::size_t>(_nearestEnemyId)].enemy;
    IGameEnemy* enemy = AsEnemy(nearest);
    auto* hero = dynamic_cast<engine::Component*>(HeroController());
    // The nearest enemy may have gone since it was chosen; the arrow then keeps its last angle
    // until a new choice is made.
    if (enemy == nullptr || hero == nullptr || enemy->IsDestroyed() || enemy->IsKilled()) {
        return;
    }
    const float yaw =
        engine::math::YawDegrees(hero->transform().position() - nearest->transform().position());
    GameData* data = GameData::Current();
    if (data != nullptr) {
        // A negative yaw is raised by a full turn: -90 becomes 270, while 45 stays 45.
        data->BattleSessionData.SetArrowAngle(yaw < 0.0f ? yaw + 360.0f : yaw);
    }
}

// ---- buttons and screens ------------------------------------------------------------------

void GameController::OnNextLevelClicked() {
    _services.MuteAllSoundsForAds(false);
    // StartMenu is one of the states GoToNextLevel accepts, so the call below goes through. The
    // win has already advanced the stored level, and the start screen can show the new number at
    // once.
    SetState(GameState::StartMenu);
    CleanPreviousLevelObjects();
    GoToNextLevel(false);
    SetUpLevelStartScreen();
    _screens.PauseHealthBars(true);
    _screens.ShowLobby();
    _screens.HideHud();
    _screens.ShowCoinBar();
    _screens.ShowKeyBar();
    _screens.HideTouchStick();
}

// The fail screen has already advanced the stored level.
void GameController::OnLevelFailSkipClicked() {
    // The state stays LevelFailed while the level loads, and the first touch then moves it on.
    GoToNextLevel(false);
}

void GameController::OnFailContinueClicked() {
    SetState(GameState::LevelReplay);
}

void GameController::OnGoToShop() {
    _screens.ShowShop();
    _screens.HideCurtain();
    _screens.HideKeyBar();
    // The screens are changed here and the state's entry action is empty, so setting Shop in
    // another way opens nothing.
    SetState(GameState::Shop);
    if (IGameHero* hero = HeroController()) {
        hero->SetStateInShop();
    }
    _screens.HideLevelStart();
}

// The state stays Shop until the next touch starts the level.
void GameController::OnCloseShop() {
    _screens.HideCurtain();
    _screens.ShowLobby();
    _screens.ShowKeyBar();
    _screens.ShowLevelStart();
    _screens.EnableTouchStickInvisible();
}

void GameController::OnHeroChangedSkin(HeroSkinName skin) {
    if (IGameHero* hero = HeroController()) {
        hero->SetSkin(std::string(ToName(skin)));
    }
}

void GameController::OnAbilityFinishChoose() {
    // Play begins only if the choice was awaited, so an equip event in another state cannot start
    // it. The stick is given back in either case.
    if (_state == GameState::EquipmnetChoose) {
        SetState(GameState::Gameplay);
    }
    _screens.ShowAndEnableTouchStick();
}

void GameController::OnHeroWeaponStateChanged(EquipmentState state) {
    // Passed on through the controller's own event, so listeners need not know the hero or the
    // weapon.
    OnWeaponStateChanged.Raise(state);
}

void GameController::OnHomeClicked() {
    // On level 1 the button does nothing.
    if (CurrentLevelNumber() != 1) {
        SetState(GameState::GoHome);
    }
}

void GameController::CleanPreviousLevelObjects() {
    if (IGameHero* hero = HeroController()) {
        hero->ResetPrevLevelEffects();
    }
    // Without this, a guard of the old level could still notice the hero and fail the level while
    // the next one loads. The list itself is replaced later by CollectEnemies.
    UnsubscribeEnemies();
}

void GameController::OnDisable() {
    if (_diedGlobal != 0) {
        IGameEnemy::OnDiedGlobal.Unsubscribe(_diedGlobal);
        // The reset to 0 makes a second call harmless and lets InitGame subscribe again.
        _diedGlobal = 0;
    }
}

}  // namespace duskveil
