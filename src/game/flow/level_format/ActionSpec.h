#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "game/flow/level_format/ObjectId.h"
#include "game/gameplay/enemies/ActionType.h"

namespace duskveil {

// One link of an enemy's chain: MOVE, STAND or DO_QUEST (the other action types are reactions an
// enemy makes while playing and never appear in a map).
struct ActionSpec {
    ObjectId id = 0;
    std::string name;
    ActionType type = ActionType::STAND;
    // For MOVE the walk target (world, the level root sits at the origin); for STAND and DO_QUEST
    // only where the marker sits in the editor: the enemy stays where the previous link left it.
    glm::vec3 position{0.0f};
    // Seconds, for STAND and DO_QUEST.
    float duration = 0.0f;
    // DO_QUEST: the object the enemy turns to face while doing the task.
    std::optional<ObjectId> faceTarget;
    // STAND: the heading (degrees, engine yaw) the enemy turns to as he begins to stand; none:
    // he keeps the heading he arrived with.
    std::optional<float> facing;
    // Next link; without one the chain starts again at the enemy's first action.
    std::optional<ObjectId> next;
    // The enemy whose chain holds this action (each action belongs to exactly one chain).
    ObjectId enemy = 0;
};

}  // namespace duskveil
