/*
 * Goes from GameData through its battle session to the game controller. If any of them is missing
 * the answer is false, not an error.
 */
#include "game/gameplay/level_objects/LevelObjectPlay.h"

#include "game/data/GameData.h"
#include "game/flow/GameController.h"

namespace duskveil {

bool LevelObjectPlay::IsPlaying() {
    GameData* data = GameData::IsCreated() ? GameData::Current() : nullptr;
    const GameController* controller =
        data != nullptr ? data->BattleSessionData.GetGameController() : nullptr;
    return controller != nullptr && controller->State() == GameState::Gameplay;
}

}  // namespace duskveil
