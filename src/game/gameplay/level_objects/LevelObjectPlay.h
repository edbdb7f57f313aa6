#pragma once

namespace duskveil {

// Whether a level is being played: a game controller is registered and its state is Gameplay.
// Chests and cages open only then, and lasers sound only then (the level also stands behind the
// lobby and the level-start screen, where nothing should answer a touch or make a noise).
struct LevelObjectPlay {
    static bool IsPlaying();
};

}  // namespace duskveil
