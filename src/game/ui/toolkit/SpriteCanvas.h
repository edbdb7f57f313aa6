#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace duskveil::sprite_paint {

// The small painting kit the game's sprites are drawn with: shapes as signed distances in
// pixels, laid onto a canvas with one pixel of soft edge, so edges stay smooth when a sprite
// is drawn a little larger or smaller than its pixel size.

// Sprite-local pixel coordinates, origin at the top-left, y down (as the
// atlas stores rows), with shapes given around the sprite's centre.
using Point = glm::vec2;
using Color = glm::vec4;

// ---- signed distances (negative inside), in pixels ---------------------

inline float Circle(Point p, Point c, float r) {
    return glm::length(p - c) - r;
}

inline float RoundedBox(Point p, Point c, Point halfSize, float r) {
    const Point q = glm::abs(p - c) - halfSize + Point(r);
    return glm::length(glm::max(q, Point(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline float Capsule(Point p, Point a, Point b, float r) {
    const Point pa = p - a;
    const Point ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
}

inline float Ring(Point p, Point c, float r, float thickness) {
    return std::abs(Circle(p, c, r)) - thickness / 2;
}

// Any simple polygon (even-odd inside test, distance to the nearest edge).
inline float Polygon(Point p, const std::vector<Point>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Point e = v[j] - v[i];
        const Point w = p - v[i];
        const Point b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            s = -s;
        }
    }
    return s * std::sqrt(d);
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}

// ---- a sprite being painted ---------------------------------------------

class Canvas {
  public:
    Canvas(int width, int height)
        : _w(width), _h(height), _pixels(static_cast<std::size_t>(width * height)) {}

    int width() const { return _w; }
    int height() const { return _h; }
    Point center() const { return {_w * 0.5f, _h * 0.5f}; }

    // Lays a shape over what is there, with one pixel of soft edge.
    void Fill(const std::function<float(Point)>& distance, Color color) {
        FillWithin(distance, color, Point(0.0f), Point(static_cast<float>(_w), static_cast<float>(_h)));
    }

    // The same for a shape that lies inside the box from `min` to `max`: only the pixels within
    // its soft edge of that box are looked at, which paints the same pixels as Fill.
    void FillWithin(const std::function<float(Point)>& distance, Color color, Point min, Point max) {
        // A pixel's centre further than half a pixel outside the shape gets no coverage; the
        // margin of 1.5 keeps clear of rounding.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(min.x, max.x) - 1.5f)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(min.y, max.y) - 1.5f)));
        const int x1 = std::min(_w, static_cast<int>(std::ceil(std::max(min.x, max.x) + 1.5f)));
        const int y1 = std::min(_h, static_cast<int>(std::ceil(std::max(min.y, max.y) + 1.5f)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const float coverage = std::clamp(0.5f - distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                if (coverage > 0.0f) {
                    Over(_pixels[static_cast<std::size_t>(y * _w + x)],
                         {color.r, color.g, color.b, color.a * coverage});
                }
            }
        }
    }

    // A polygon (see Polygon), looked at only within its bounds.
    void FillPolygon(const std::vector<Point>& v, Color color) {
        Point min(std::numeric_limits<float>::max());
        Point max(std::numeric_limits<float>::lowest());
        for (const Point& q : v) {
            min = glm::min(min, q);
            max = glm::max(max, q);
        }
        FillWithin([&v](Point p) { return Polygon(p, v); }, color, min, max);
    }

    void CopyInto(std::vector<std::uint8_t>& atlas, int atlasWidth, glm::ivec2 at) const {
        for (int y = 0; y < _h; ++y) {
            for (int x = 0; x < _w; ++x) {
                const Color& c = _pixels[static_cast<std::size_t>(y * _w + x)];
                const std::size_t i = (static_cast<std::size_t>(at.y + y) * atlasWidth + (at.x + x)) * 4;
                for (int k = 0; k < 4; ++k) {
                    atlas[i + k] =
                        static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
                }
            }
        }
    }

  private:
    // Straight-alpha "over", as the renderer blends.
    static void Over(Color& dst, Color src) {
        const float a = src.a + dst.a * (1.0f - src.a);
        if (a <= 0.0f) {
            return;
        }
        const glm::vec3 rgb = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / a;
        dst = Color(rgb, a);
    }

    int _w;
    int _h;
    std::vector<Color> _pixels;
};

}  // namespace duskveil::sprite_paint
