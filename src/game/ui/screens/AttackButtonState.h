#pragma once

#include <string>

#include "game/ui/screens/AttackButtonKind.h"

namespace duskveil {

// The sprite the attack button shows for one weapon kind.
struct AttackButtonState {
    AttackButtonKind kind = AttackButtonKind::Melee;
    std::string spriteName;
};

}  // namespace duskveil
