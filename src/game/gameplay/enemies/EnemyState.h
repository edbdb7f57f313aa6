#pragma once

namespace duskveil {

// Where an enemy's behaviour stands: waiting behind the menu, walking its chain, busy with a
// reaction of its own (watching, attacking, reporting a body), or dead.
enum class EnemyState : int {
    IN_MENU = 0,
    AI_CHAIN = 1,
    SPECIAL_AI_ACTION = 2,
    KILLED = 3,
};

}  // namespace duskveil
