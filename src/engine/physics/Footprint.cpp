/*
 * Projects collider volumes onto the floor plane and collects the result as Box2D polygons and
 * circles. Boxes go through a convex hull of their projected corners, and capsules become circles
 * joined by a box. Shapes too small for a polygon become small discs, so a collider still has an
 * outline.
 */
#include "engine/physics/Footprint.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace engine {

namespace {

// Below this size an outline is treated as a point or a line; the solver
// needs polygons with some area.
constexpr float kMinExtent = 0.01f;

b2Vec2 Project(const glm::mat4& m, const glm::vec3& p) {
    const glm::vec4 v = m * glm::vec4(p, 1.0f);
    return {v.x, v.z};
}

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// points are in line.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; drops collinear and near-coincident points.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) {
        return pts;
    }
    // The lower and upper chains together can briefly hold more than the input count, hence the
    // double size.
    std::vector<b2Vec2> hull(2 * pts.size());
    std::size_t k = 0;
    for (const b2Vec2& p : pts) {
        // Pops the last point while it makes no clear left turn. Coincident points give 0 and go
        // too, as when an upright box projects its eight corners onto four places.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 1e-7f) {
            --k;
        }
        hull[k++] = p;
    }
    // Keeps the upper chain from popping into the finished lower one.
    const std::size_t lower = k + 1;
    for (std::size_t i = pts.size() - 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 1e-7f) {
            --k;
        }
        hull[k++] = pts[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

// Shoelace sum; positive here because ConvexHull() returns its points counter-clockwise.
float Area(const std::vector<b2Vec2>& hull) {
    float area = 0.0f;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const b2Vec2& a = hull[i];
        const b2Vec2& b = hull[(i + 1) % hull.size()];
        area += a.x * b.y - a.y * b.x;
    }
    return 0.5f * area;
}

}  // namespace

void Footprint::AddBox(const glm::mat4& toBody, const glm::vec3& center, const glm::vec3& halfSize) {
    // Negative sizes are mirrored and a flat side gets a local thickness of 0.01.
    const glm::vec3 h = glm::max(glm::abs(halfSize), glm::vec3(kMinExtent * 0.5f));
    std::vector<b2Vec2> corners;
    corners.reserve(8);
    // The three low bits of i pick the sign per axis: i = 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners.push_back(Project(toBody, center + sign * h));
    }
    AddHull(std::move(corners));
}

void Footprint::AddCircle(const glm::mat4& toBody, const glm::vec3& center, float radius) {
    b2CircleShape circle;
    circle.m_p = Project(toBody, center);
    circle.m_radius = std::max(radius, kMinExtent);
    _circles.push_back(circle);
}

void Footprint::AddStadium(const glm::vec3& a, const glm::vec3& b, float radius) {
    const b2Vec2 pa{a.x, a.z};
    const b2Vec2 pb{b.x, b.z};
    const float r = std::max(radius, kMinExtent);
    b2CircleShape circle;
    circle.m_radius = r;
    const b2Vec2 d = pb - pa;
    const float length = d.Length();
    if (length < kMinExtent) {
        circle.m_p = 0.5f * (pa + pb);
        _circles.push_back(circle);
        return;
    }
    circle.m_p = pa;
    _circles.push_back(circle);
    circle.m_p = pb;
    _circles.push_back(circle);
    b2PolygonShape box;
    // The box spans the two centers and is as wide as the discs: centers 2 apart with radius 0.5
    // give half extents 1 and 0.5.
    box.SetAsBox(0.5f * length, r, 0.5f * (pa + pb), std::atan2(d.y, d.x));
    _polygons.push_back(box);
}

void Footprint::AddHull(std::vector<b2Vec2> points) {
    std::vector<b2Vec2> hull = ConvexHull(std::move(points));
    if (hull.size() < 3 || Area(hull) < kMinExtent * kMinExtent) {
        // A sliver (an edge-on plane): keep a small disc at its middle so it still blocks.
        b2Vec2 mid{0.0f, 0.0f};
        for (const b2Vec2& p : hull) {
            mid += p;
        }
        b2CircleShape circle;
        circle.m_p = hull.empty() ? mid : (1.0f / static_cast<float>(hull.size())) * mid;
        circle.m_radius = kMinExtent;
        _circles.push_back(circle);
        return;
    }
    if (hull.size() > b2_maxPolygonVertices) {
        hull.resize(b2_maxPolygonVertices);  // a box's shadow has at most six corners; never reached
    }
    b2PolygonShape polygon;
    polygon.Set(hull.data(), static_cast<int32>(hull.size()));
    _polygons.push_back(polygon);
}

}  // namespace engine
