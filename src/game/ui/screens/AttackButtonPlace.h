#pragma once

namespace duskveil {

// Where the attack button sits on the HUD.
enum class AttackButtonPlace : int {
    Right = 0,
    Bottom = 1,
    Floating = 2,
};

}  // namespace duskveil
