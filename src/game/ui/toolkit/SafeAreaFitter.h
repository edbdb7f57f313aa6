#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace duskveil {

class ResizeScreenHandler;

// The object under the UI root that carries the game's fitter.
inline constexpr std::string_view kSafeAreaName = "SafeArea";

// Keeps a screen-wide rectangle inside the phone's safe area: full width, and
// in height the safe area, so that nothing laid out in it sits under a notch
// or the home indicator. The object needs a widget under a UI root.
//
// Screens lay their edge-bound parts out against it with anchors (UIPin); it
// fits itself again whenever the screen or its safe area changes (the window
// is resized, the phone turned), so whatever is anchored to it follows.
class SafeAreaFitter : public engine::Component {
  public:
    ~SafeAreaFitter() override;

    // The fitter that started last; null when none is alive.
    static SafeAreaFitter* Current() { return _current; }

    // Fits the rectangle to the root's present safe area.
    void Fit();

  protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    static SafeAreaFitter* _current;

    engine::Ref<ResizeScreenHandler> _resize;
    engine::SubscriptionId _resizeSubscription = 0;
};

}  // namespace duskveil
