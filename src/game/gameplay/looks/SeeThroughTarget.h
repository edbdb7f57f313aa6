#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// Marks a character the player must always see: a wall that stands between the camera and it
// is cut open around it (SeeThroughWalls). Sits on the look's model, which the character
// stands on; a model scaled to nothing (the hero hidden in a box) is not looked for.
class SeeThroughTarget : public engine::Component {
  public:
    explicit SeeThroughTarget(float height) : _height(height) {}
    // From the feet to the top of the head, units.
    float height() const { return _height; }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    float _height;
};

}  // namespace duskveil
