/*
 * Holds the RGBA8 pixels in memory and raises a version number when a part of them is replaced.
 * Once the copy has been let go after an upload, updates do nothing.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, Filter filter)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _filter(filter), _pixels(std::move(rgba)) {
    // Brings the buffer to exactly width * height * 4 bytes: missing pixels become transparent
    // black, surplus bytes are cut.
    _pixels.resize(static_cast<std::size_t>(_width) * _height * 4, 0);
}

std::shared_ptr<Texture> Texture::FromRgba8(int width, int height, const std::uint8_t* rgba, Filter filter) {
    std::vector<std::uint8_t> pixels;
    if (rgba != nullptr && width > 0 && height > 0) {
        pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), filter);
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rgba) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + width, _width);
    const int y1 = std::min(y + height, _height);
    if (rgba == nullptr || x0 >= x1 || y0 >= y1 || _pixels.empty()) {
        return;
    }
    for (int row = y0; row < y1; ++row) {
        // Steps by the caller's unclipped width: with x = -2 and width 5, each row skips 2 pixels
        // and copies 3.
        const std::uint8_t* from = rgba + ((row - y) * width + (x0 - x)) * 4;
        std::memcpy(&_pixels[(static_cast<std::size_t>(row) * _width + x0) * 4], from,
                    static_cast<std::size_t>(x1 - x0) * 4);
    }
    ++_version;
}

void Texture::Uploaded() const {
    if (_letPixelsGo) {
        // clear() alone would keep the memory reserved.
        _pixels.clear();
        _pixels.shrink_to_fit();
    }
}

}  // namespace engine
