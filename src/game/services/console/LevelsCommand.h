#pragma once

#include "engine/core/Object.h"

namespace duskveil {

class GameController;

// "Cheats/Select Level": jumps to level levelNum (1 and up; 0 or less does nothing) through the
// game controller's development jump, which stores it as the current level and loads it.
// NextLevel and PrevLevel jump one level on or back; there is no level before the first, so
// PrevLevel on level 1 stays there.
class LevelsCommand {
  public:
    static constexpr const char* kTitle = "Cheats/Select Level";

    explicit LevelsCommand(GameController* controller) : _controller(controller) {}

    int levelNum = 0;

    void Execute();
    void NextLevel();
    void PrevLevel();

  private:
    static int CurrentLevel();
    void Jump(int level);

    engine::Ref<GameController> _controller;
};

}  // namespace duskveil
