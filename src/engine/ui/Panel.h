#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget that groups a screen or part of one. Its alpha fades everything
// under it (as any widget's does); with clipping on, nothing under it draws
// or takes touches outside its rectangle.
class Panel : public Widget {
  public:
    bool clipping() const { return _clipping; }
    void SetClipping(bool clipping) { _clipping = clipping; }

  private:
    bool _clipping = false;
};

}  // namespace engine::ui
