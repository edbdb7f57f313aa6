/*
 * Maps a flow state to a fixed text through one switch over the enumerators. The views refer to
 * string literals, so a caller may keep them for the whole run.
 */
#include "game/flow/GameState.h"

namespace duskveil {

std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::StartMenu:
            return "StartMenu";
        case GameState::Shop:
            return "Shop";
        case GameState::LevelIntro:
            return "LevelIntro";
        case GameState::EquipmnetChoose:
            return "EquipmnetChoose";
        case GameState::Gameplay:
            return "Gameplay";
        case GameState::LevelFailed:
            return "LevelFailed";
        case GameState::LevelCompleted:
            return "LevelCompleted";
        case GameState::LevelReplay:
            return "LevelReplay";
        case GameState::GoHome:
            return "GoHome";
    }
    // Reached only by a value outside the enumerators, such as a cast from 9.
    return "Unknown";
}

}  // namespace duskveil
