#pragma once

#include <glm/glm.hpp>

#include "engine/particles/ParticleSettings.h"

namespace engine {

// The stock effects of the game, as settings to hand to a ParticleSystem.
// They start nothing by themselves (playOnAwake false); tune the copy freely.
struct ParticlePresets {
    // A short spray of drops that fall and darken, in the given colour.
    static ParticleSettings Blood(const glm::vec4& color);
    // A burst of many-coloured flakes shot upwards that drift down slowly.
    static ParticleSettings Confetti();
    // A steady trickle of soft grey puffs at the feet.
    static ParticleSettings Dust();
    // A quick burst of small bright sparks.
    static ParticleSettings Sparks();
    // A steady column of grey puffs that rise, grow and fade.
    static ParticleSettings Smoke();
};

}  // namespace engine
