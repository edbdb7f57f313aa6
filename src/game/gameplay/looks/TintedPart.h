#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// Marks a part whose MeshRenderer wears the character's colour, so a cached
// dead body can be re-coloured without touching its eyes, visor or skin parts.
// A part drawn in a shade of the colour (darker legs, cap) keeps that shade.
class TintedPart : public engine::Component {
  public:
    explicit TintedPart(float shade = 1.0f) : _shade(shade) {}
    float shade() const { return _shade; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    float _shade;
};

}  // namespace duskveil
