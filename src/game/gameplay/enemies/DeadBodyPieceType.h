#pragma once

namespace duskveil {

// An authored label of a dead body's piece.
enum class DeadBodyPieceType : int {
    TOP = 0,
    BOTTOM = 1,
};

}  // namespace duskveil
