#include "engine/render/MipLevels.h"

#include <algorithm>
#include <cstddef>

namespace engine {

Image HalfSize(const std::uint8_t* rgba, int width, int height) {
    Image half;
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // Columns and rows taken from the source for each pixel of the half: two, or one on a side
    // that is a single pixel already.
    const int dx = width > 1 ? 1 : 0;
    const int dy = height > 1 ? 1 : 0;
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int sx = x * 2;
            const int sy = y * 2;
            for (int c = 0; c < 4; ++c) {
                const unsigned sum =
                    at(sx, sy, c) + at(sx + dx, sy, c) + at(sx, sy + dy, c) + at(sx + dx, sy + dy, c);
                half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + c] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace engine
