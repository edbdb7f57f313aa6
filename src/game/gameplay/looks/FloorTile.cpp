#include "game/gameplay/looks/FloorTile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace duskveil {
namespace {

constexpr int kSize = 128;

// A repeatable hash of an integer cell, 0..1.
float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise over a lattice of `period` cells per tile, wrapping so the tile repeats
// without a seam; 0..1.
float Noise(float u, float v, int period) {
    const float x = u * period;
    const float y = v * period;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = glm::smoothstep(0.0f, 1.0f, x - x0);
    const float fy = glm::smoothstep(0.0f, 1.0f, y - y0);
    auto at = [&](int cx, int cy) {
        return Hash(((cx % period) + period) % period, ((cy % period) + period) % period);
    };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx),
                    glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
}

// 1 on a line of `width` (in tile units) at every multiple of `step`, softened over a pixel.
float Lines(float t, float step, float width) {
    const float d = std::abs(t / step - std::round(t / step)) * step;
    const float pixel = 1.0f / kSize;
    return std::clamp((width * 0.5f + pixel * 0.5f - d) / pixel, 0.0f, 1.0f);
}

// How much of the pattern colour a point of the tile (u, v in 0..1) shows.
float PatternAt(FloorPattern pattern, float u, float v, int px, int py) {
    switch (pattern) {
        case FloorPattern::PLAIN:
            return 0.0f;
        case FloorPattern::CONCRETE: {
            // One slab a tile with a seam, blotches of a coarser grain and a fine speckle.
            const float seam = std::max(Lines(u, 1.0f, 0.012f), Lines(v, 1.0f, 0.012f));
            const float blotch = Noise(u, v, 6) * 0.35f;
            const float speckle = Hash(px, py) > 0.93f ? 0.5f : 0.0f;
            return std::max(seam, blotch + speckle * 0.6f);
        }
        case FloorPattern::TILES:
            return std::max(Lines(u, 0.5f, 0.02f), Lines(v, 0.5f, 0.02f));
        case FloorPattern::PLANKS: {
            const int row = static_cast<int>(std::floor(v * 4.0f));
            const float shift = (row % 2) * 0.5f;
            const float ends = Lines(std::fmod(u + shift, 1.0f), 1.0f, 0.012f);
            const float grain = Noise(std::fmod(u + shift, 1.0f), v, 8) * 0.3f + Hash(row, 7) * 0.2f;
            return std::max({Lines(v, 0.25f, 0.012f), ends, grain});
        }
        case FloorPattern::CARPET: {
            // Four squares, their grain running across and along by turns.
            const int square = static_cast<int>(u * 2.0f) + static_cast<int>(v * 2.0f);
            const float across = (square % 2 == 0) ? u : v;
            const float grain = 0.5f + 0.5f * std::sin(across * 2.0f * 3.14159265f * 24.0f);
            return std::max(grain * 0.45f, std::max(Lines(u, 0.5f, 0.01f), Lines(v, 0.5f, 0.01f)) * 0.8f);
        }
        case FloorPattern::DIAMONDS: {
            const float a = u + v;
            const float b = u - v;
            const float lattice = std::max(Lines(a, 1.0f, 0.03f), Lines(b, 1.0f, 0.03f));
            const float dot = glm::length(glm::vec2(u - 0.5f, v - 0.5f)) < 0.06f ? 1.0f : 0.0f;
            return std::max(lattice, dot);
        }
    }
    return 0.0f;
}

}  // namespace

std::shared_ptr<engine::Texture> PaintFloorTile(const WorldPalette::Floor& floor) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float v = (y + 0.5f) / kSize;
            const float amount = std::clamp(PatternAt(floor.pattern, u, v, x, y), 0.0f, 1.0f);
            const glm::vec4 c = glm::mix(floor.colour, floor.patternColour, amount);
            const std::size_t i = static_cast<std::size_t>(y * kSize + x) * 4;
            for (int k = 0; k < 3; ++k) {
                rgba[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
            }
            rgba[i + 3] = 255;
        }
    }
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, std::move(rgba));
    texture->SetWrap(engine::Texture::Wrap::Repeat);
    return texture;
}

}  // namespace duskveil
