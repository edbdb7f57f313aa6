#pragma once

#include <glm/glm.hpp>

#include "engine/core/Subsystem.h"

namespace engine {

// Insets from each screen edge, in pixels, that notches and rounded corners
// cover. Zero on desktop.
struct SafeAreaInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// The drawable surface (a frame service with no hooks, so game code reaches it
// through world.GetService<Screen>()). Sizes are in pixels of the drawable,
// which on high-DPI screens is dpiScale times the window's size in points.
// The app keeps it current; headless runs set it once.
class Screen : public Subsystem {
  public:
    Screen() = default;
    Screen(int width, int height, float dpiScale = 1.0f) { SetSize(width, height, dpiScale); }

    void SetSize(int width, int height, float dpiScale = 1.0f);
    void SetSafeArea(SafeAreaInsets insets) { _safeArea = insets; }

    int width() const { return _width; }
    int height() const { return _height; }
    float aspect() const {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }
    float dpiScale() const { return _dpiScale; }
    const SafeAreaInsets& safeArea() const { return _safeArea; }
    // Counts size changes, so that readers can notice a resize by polling.
    int sizeVersion() const { return _sizeVersion; }

  private:
    int _width = 414;
    int _height = 896;
    float _dpiScale = 1.0f;
    SafeAreaInsets _safeArea;
    int _sizeVersion = 0;
};

}  // namespace engine
