#pragma once

#include "engine/core/Component.h"

namespace duskveil {

// Keeps a screen-wide rectangle inside the phone's safe area: full width, and
// in height the safe area, so that nothing laid out in it sits under a notch
// or the home indicator. The object needs a widget under a UI root.
class SafeAreaFitter : public engine::Component {
  public:
    ~SafeAreaFitter() override;

    // The fitter that started last; null when none is alive.
    static SafeAreaFitter* Current() { return _current; }

    // Fits the rectangle to the root's present safe area.
    void Fit();

  protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

  private:
    static SafeAreaFitter* _current;
};

}  // namespace duskveil
