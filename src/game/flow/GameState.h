#pragma once

#include <string_view>

namespace duskveil {

// The game flow's states. The names (typo included) are what the logs and the analytics see.
enum class GameState : int {
    StartMenu = 0,        // lobby over a loaded level, waiting for the first touch
    Shop = 1,             // the shop is open
    LevelIntro = 2,       // reserved for a lift intro; never entered
    EquipmnetChoose = 3,  // the ability roulette before play
    Gameplay = 4,
    LevelFailed = 5,
    LevelCompleted = 6,
    LevelReplay = 7,  // the current level is being reloaded
    GoHome = 8,       // back to the lobby on the current level
};

std::string_view GameStateName(GameState state);

}  // namespace duskveil
