#pragma once

namespace duskveil {

// Where the first level's lesson stands: waiting for the first move, for an enemy in reach, for
// the kill, or done. NO_TUTORIAL: the run does not teach.
enum class TutorialState : int {
    NO_TUTORIAL = 0,
    WAIT_INPUT = 1,
    WAIT_FOR_ENTER_ATTACK_ZONE = 2,
    WAIT_KILL = 3,
    COMPLETE = 4,
};

// What moves the lesson on (TutorialController::ProcessTutorialEvent).
enum class TutorialEvent : int {
    INPUT = 0,
    ENTERED_ATTACK_ZONE = 1,
    KILL = 2,
};

}  // namespace duskveil
