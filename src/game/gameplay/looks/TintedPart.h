#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// Marks a part whose MeshRenderer wears the character's colour, so a cached
// dead body can be re-coloured without touching its eyes, visor or skin parts.
class TintedPart : public engine::Component {
  protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace duskveil
