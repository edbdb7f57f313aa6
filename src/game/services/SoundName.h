#pragma once

#include <array>
#include <string_view>

#include "game/data/EnumNames.h"

namespace duskveil {

// The sounds game code asks the sound player for, by name. The values are fixed: 12 and above
// (the spike sounds) are never played through the player, and the laser sounds have no source in
// it (the laser plays them through its own sources).
enum class SoundName {
    Kill = 0,
    Win = 1,
    Lose = 2,
    Reveal = 3,
    Lift = 4,
    ShootPistol = 5,
    ShootRifle = 6,
    ShootUzi = 7,
    MeleeAttack = 8,
    LaserPrepare = 9,
    LaserWorking = 10,
    ButtonTap = 11,
    SpikesMoveUp = 12,
    SpikesMoveDown = 13,
};

template <>
struct EnumNameTable<SoundName> {
    static constexpr std::array<std::string_view, 14> names = {
        "Kill",         "Win",        "Lose",         "Reveal",         "Lift",
        "ShootPistol",  "ShootRifle", "ShootUzi",     "MeleeAttack",    "LaserPrepare",
        "LaserWorking", "ButtonTap",  "SpikesMoveUp", "SpikesMoveDown",
    };
};

}  // namespace duskveil
