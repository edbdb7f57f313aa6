/*
 * Cuts a floor polygon into triangles by ear clipping, working only in x and z so that the points'
 * heights play no part. Triangulate winds a ring of point indices counter-clockwise, then drops
 * straight-edge points and clips ears until three are left. The corner and inside tests it leans
 * on are right only for that winding.
 */
#include "engine/nav/NavMeshFloor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of the triangle abc in the floor plane (x, z).
float Cross(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

float SignedArea(const std::vector<glm::vec3>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        area += outline[j].x * outline[i].z - outline[i].x * outline[j].z;
    }
    return area * 0.5f;
}

bool InsideTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Edges count as inside, so a point merely touching a candidate ear blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// An ear: a convex corner whose triangle holds no other remaining point.
bool IsEar(const std::vector<glm::vec3>& pts, const std::vector<int>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const glm::vec3& a = pts[ring[(i + n - 1) % n]];
    const glm::vec3& b = pts[ring[i]];
    const glm::vec3& c = pts[ring[(i + 1) % n]];
    if (Cross(a, b, c) <= 0.0f) {
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) {
            continue;
        }
        const glm::vec3& p = pts[ring[k]];
        // Points that coincide with a corner are let through; the inside test would otherwise
        // count them and refuse the ear.
        if (p != a && p != b && p != c && InsideTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

NavMeshFloor NavMeshFloor::FromBox(const NavMeshBox& box) {
    const auto corners = box.Footprint(box.top());
    return NavMeshFloor{{corners.begin(), corners.end()}};
}

std::vector<int> NavMeshFloor::Triangulate() const {
    std::vector<int> tris;
    if (outline.size() < 3) {
        return tris;
    }
    const float area = SignedArea(outline);
    if (std::abs(area) <= 1e-6f) {
        return tris;
    }
    // Ear clipping wants the points counter-clockwise in (x, z).
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Box footprints take this path: a 2 by 2 box gives an area of -4, so its ring is reversed.
    if (area < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t n = ring.size();
            const int prev = ring[(i + n - 1) % n];
            const int next = ring[(i + 1) % n];
            if (std::abs(Cross(outline[prev], outline[ring[i]], outline[next])) <= 1e-9f) {
                // A point on a straight edge adds nothing: drop it.
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (IsEar(outline, ring, i)) {
                // These are indices into outline, not positions in the ring, so erasing from the
                // ring leaves them valid.
                tris.insert(tris.end(), {prev, ring[i], next});
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            // Triangles already clipped are discarded too: the caller gets a full covering or
            // nothing.
            return {};  // the outline crosses itself
        }
    }
    // The last three points may lie on one line, and then they add no triangle.
    if (Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0.0f) {
        tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
    }
    return tris;
}

}  // namespace engine
