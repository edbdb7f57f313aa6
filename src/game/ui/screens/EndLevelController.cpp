#include "game/ui/screens/EndLevelController.h"

#include <utility>

#include "engine/ecs/Engine.h"
#include "engine/ecs/Injector.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/data/StoredKeys.h"
#include "game/frame/A.h"
#include "game/frame/MenuControllers.h"
#include "game/frame/Game.h"
#include "game/ui/screens/DebriefingController.h"

namespace duskveil {

namespace {

GameData* Data() {
    return GameData::IsCreated() ? GameData::Current() : nullptr;
}

}  // namespace

void EndLevelController::AddedToEngine(engine::ecs::Engine& engine) {
    if (engine::ecs::Injector* injector = engine::ecs::Injector::Global()) {
        _game = injector->Resolve<Game>();
    }
    _engine = &engine;
}

void EndLevelController::RemovedFromEngine(engine::ecs::Engine& engine) {
    (void)engine;
    _start.Cancel();
    _engine = nullptr;
}

void EndLevelController::ShowView() {
    if (_engine == nullptr) {
        return;
    }
    _start.Cancel();
    _start = _engine->DelayedCall(kStartDelay, [this] { RunSequence(); });
}

// Weapon progress, debriefing, skin progress, then the closing step.
void EndLevelController::RunSequence() {
    ShowWeaponUnlock([this] { ShowDebriefing([this] { ShowSkinUnlock([this] { ClosingStep(); }); }); });
}

// The weapon-unlock progress screen opens here once the game has it; until then the sequence
// goes straight on.
void EndLevelController::ShowWeaponUnlock(Next next) {
    next();
}

void EndLevelController::ShowDebriefing(Next next) {
    DebriefingController* debriefing = FindMenuController<DebriefingController>();
    if (debriefing == nullptr) {
        next();
        return;
    }
    GameData* data = Data();
    debriefing->SetReward(data != nullptr ? data->BattleSessionData.CoinsEarned() : 0);
    debriefing->tempActionShowNextWindow = std::move(next);
    debriefing->ShowView();
}

// The skin-unlock progress screen opens here once the game has it.
void EndLevelController::ShowSkinUnlock(Next next) {
    next();
}

// The rate-us request opens here once the game has it, raising the next level when it closes.
void EndLevelController::ShowRateUs(Next next) {
    next();
}

// The platform's in-app review prompt is asked for here once the game has the service.
void EndLevelController::ShowInAppReview() {}

void EndLevelController::ClosingStep() {
    GameData* data = Data();
    const bool ratedApp = data != nullptr && data->Store().HasKey(StoredKeys::RatedApp);
    const bool reviewDue = data != nullptr && data->Store().GetInt(StoredKeys::RateUsAndroid, 0) == 0 &&
                           data->Store().GetInt(StoredKeys::RateUsStars, 0) > 3;
    A::Log(std::string("NeedShowAndroid : ") + (reviewDue ? "True" : "False"));
    if (reviewDue) {
        ShowInAppReview();
    }
    const GameSettings* settings = GameSettings::Current();
    const int lastCompleted = data != nullptr ? data->UserGameProgressData.LastCompletedLevel : 0;
    if (settings != nullptr && lastCompleted >= settings->RateUsLevelPopup && !ratedApp) {
        ShowRateUs([this] { OnNextLevel.Raise(); });
        return;
    }
    OnNextLevel.Raise();
}

}  // namespace duskveil
