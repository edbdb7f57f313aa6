#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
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

// The corners of a five-pointed star, the first pointing up, outer and inner by turns.
inline std::vector<Point> StarPoints(Point centre, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> * (i / 5.0f) - std::numbers::pi_v<float> / 2;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + Point(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

// A box turned by `angle` radians about its centre.
inline float TurnedBox(Point p, Point c, Point halfSize, float angle, float r) {
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    const Point d = p - c;
    return RoundedBox(Point(cs * d.x + sn * d.y, -sn * d.x + cs * d.y), Point(0.0f), halfSize, r);
}

// An ellipse, close enough to a true distance near its edge for a soft one-pixel rim.
inline float Ellipse(Point p, Point c, Point radii) {
    const Point q = (p - c) / radii;
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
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

    // The same inside a box only (pixels, clamped to the sprite), for shapes much smaller than
    // the sprite: only the box's pixels are visited.
    template <class Distance>
    void FillIn(Point min, Point max, const Distance& distance, Color color) {
        FillWithin(distance, color, min, max);
    }

    // Every pixel turned to its grey, scaled by `brightness` and moved `amount` of the way to
    // it (1: fully grey); alpha kept. A picture's "not yet yours" twin.
    void Desaturate(float amount, float brightness) {
        for (Color& c : _pixels) {
            const float grey = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * brightness;
            const glm::vec3 rgb = glm::mix(glm::vec3(c), glm::vec3(grey), amount);
            c = Color(glm::clamp(rgb, 0.0f, 1.0f), c.a);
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

// Shapes laid in the order given, each in its box, with a dark rim round the ones that want it:
// every rim of a layer goes down before its colours, so shapes of one layer read as one outlined
// silhouette, and a later layer's shapes sit on top with their own rims.
class Shapes {
  public:
    using Distance = std::function<float(Point)>;

    void Add(Point min, Point max, Distance distance, Color color, bool outlined = true) {
        _shapes.push_back({min, max, std::move(distance), color, outlined});
    }
    bool empty() const { return _shapes.empty(); }

    void Paint(Canvas& canvas, float rim, Color rimColor) const {
        if (rim > 0.0f) {
            for (const Shape& s : _shapes) {
                if (s.outlined) {
                    const Distance& d = s.distance;
                    canvas.FillIn(s.min - Point(rim), s.max + Point(rim), [&](Point p) { return d(p) - rim; },
                                  rimColor);
                }
            }
        }
        for (const Shape& s : _shapes) {
            canvas.FillIn(s.min, s.max, s.distance, s.color);
        }
    }

  private:
    struct Shape {
        Point min;
        Point max;
        Distance distance;
        Color color;
        bool outlined;
    };
    std::vector<Shape> _shapes;
};

}  // namespace duskveil::sprite_paint
