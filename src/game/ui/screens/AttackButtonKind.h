#pragma once

namespace duskveil {

// The look of the attack button: a blade for melee weapons, a crosshair for ranged ones.
enum class AttackButtonKind : int {
    Melee = 0,
    Fire = 1,
};

}  // namespace duskveil
