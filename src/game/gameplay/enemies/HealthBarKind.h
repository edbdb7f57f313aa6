#pragma once

namespace duskveil {

// Picks a bar's fill; only Player bars blink when the health is low.
enum class HealthBarKind : int { Player = 0, Enemy = 1 };

}  // namespace duskveil
