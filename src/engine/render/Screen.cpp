/*
 * Keeps the drawable's size at one pixel or more each way, and counts a change only when a stored
 * value differs.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height, float dpiScale) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != _width || height != _height || dpiScale != _dpiScale) {
        ++_sizeVersion;
    }
    _width = width;
    _height = height;
    _dpiScale = dpiScale;
}

}  // namespace engine
