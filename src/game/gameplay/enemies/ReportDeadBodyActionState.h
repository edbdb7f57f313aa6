/*
 * Tells the two stages of reporting a body apart: approaching, then watching.
 */
#pragma once

namespace duskveil {

enum class ReportDeadBodyActionState : int {
    GOING_CLOSER_TO_BODY = 0,
    WATCHING = 1,
};

}  // namespace duskveil
