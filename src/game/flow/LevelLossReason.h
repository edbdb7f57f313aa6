#pragma once

#include <string>

#include "game/gameplay/enemies/DamageCause.h"

namespace duskveil {

// Why a level was lost, in the words a player would use: seen by which guard, shot or struck
// down by which guard, or killed by which kind of trap.
struct LevelLossReason {
    enum class Kind { None, Seen, Shot, Struck, Laser, Spikes, Pit, Died };
    Kind kind = Kind::None;
    std::string guard;  // for Seen, Shot and Struck

    static LevelLossReason SeenBy(std::string guard);
    // The hero's death by the last blow it took.
    static LevelLossReason KilledBy(const DamageCause& cause);
    bool IsSet() const { return kind != Kind::None; }

    // "seen by Walker", "shot by Rifleman", "struck down by Foreman", "killed by a laser",
    // "killed by spikes", "fell into a pit", "died"; empty when not lost.
    std::string Describe() const;
};

}  // namespace duskveil
