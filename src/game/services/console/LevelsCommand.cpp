/*
 * Turns the level commands into development jumps on the game controller. All three commands end
 * in Jump, which does nothing once the controller is gone.
 */
#include "game/services/console/LevelsCommand.h"

#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/frame/A.h"

namespace duskveil {

int LevelsCommand::CurrentLevel() {
    GameData* data = GameData::Current();
    // Without game data level 1 is assumed, so NextLevel asks for level 2 and PrevLevel stays put.
    return data != nullptr ? data->UserGameProgressData.PrefsCurrentLevel() : 1;
}

void LevelsCommand::Jump(int level) {
    if (GameController* controller = _controller.Get()) {
        A::Log("[LevelsCommand] Jump to level {0}.", level);
        controller->DevGotoLevel(level);
    }
}

void LevelsCommand::Execute() {
    if (levelNum > 0) {
        Jump(levelNum);
    }
}

void LevelsCommand::NextLevel() {
    Jump(CurrentLevel() + 1);
}

void LevelsCommand::PrevLevel() {
    const int level = CurrentLevel();
    if (level <= 1) {
        A::Log("[LevelsCommand] Already on level 1, the first.");
        return;
    }
    Jump(level - 1);
}

}  // namespace duskveil
