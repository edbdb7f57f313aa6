/*
 * Holds triangle data and generates the basic shapes. Edits replace whole arrays and raise the
 * version, which tells the renderer to upload again. The shape functions gather vertices and
 * triangles in a Builder, which settles the winding, and Finish hands the arrays to a new Mesh.
 * Vertices must be set before triangles, because indices are checked against the current vertex
 * count.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// The vectors keep their capacity, so refilling the mesh can reuse the memory. The name stays.
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _indices.clear();
    ++_version;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    _vertices = std::move(vertices);
    ++_version;
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    _normals = std::move(normals);
    ++_version;
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs) {
    _uvs = std::move(uvs);
    ++_version;
}

// Indices are checked only here and in AssignTriangles. With no vertices set yet, all of them
// would be dropped; after replacing the vertices with fewer, set the triangles again.
void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    _indices = std::move(indices);
    DropBadIndices();
    ++_version;
}

void Mesh::AssignVertices(std::span<const glm::vec3> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    ++_version;
}

void Mesh::AssignTriangles(std::span<const std::uint32_t> indices) {
    _indices.assign(indices.begin(), indices.end());
    DropBadIndices();
    ++_version;
}

void Mesh::DropBadIndices() {
    // Cuts an incomplete triangle off the end: 8 indices become 6.
    _indices.resize(_indices.size() - _indices.size() % 3);
    std::erase_if(_indices, [n = _vertices.size()](std::uint32_t i) { return i >= n; });
}

// Only vertices shared by index are smoothed; a corner stored once per face keeps a hard edge. Run
// it after both vertices and triangles are in place.
void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
        const glm::vec3& a = _vertices[_indices[t]];
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // large faces pull a shared normal more than small ones.
        const glm::vec3 n = glm::cross(_vertices[_indices[t + 1]] - a, _vertices[_indices[t + 2]] - a);
        for (int k = 0; k < 3; ++k) {
            _normals[_indices[t + k]] += n;
        }
    }
    for (glm::vec3& n : _normals) {
        const float len = glm::length(n);
        // Vertices without a usable triangle, or whose face normals cancel out, get an up normal
        // instead of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
    ++_version;
}

namespace {

// Collects a shape; each triangle is put in the winding that faces `outward`,
// so the generators only have to get the neighbourhoods right.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // The cross product is the face normal under the mesh's winding rule. If it points away from
    // `outward`, swapping two corners turns the triangle round; otherwise back-face culling would
    // hide it.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(n, n) < 1e-14f) {
            return;  // collapsed at a pole
        }
        if (glm::dot(n, outward) < 0.0f) {
            std::swap(b, c);
        }
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must go round the edge in order, either way; the split runs along the diagonal
    // from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
    // Moves the arrays out, so the builder is spent afterwards. Vertices go in before triangles so
    // that the index check sees them.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Rows of rings from the top pole to the bottom one; the hemispheres are
// pushed apart by `halfCylinder`, which makes a capsule (0 makes a sphere).
void AddRoundedColumn(Builder& b, float radius, float halfCylinder, int segments) {
    segments = std::max(segments, 3);
    // A half spans a quarter turn from pole to equator, so a quarter of the segments gives rows
    // about as tall as the columns are wide. 24 segments give 6 steps per half, 14 rows in all.
    const int rowsPerHalf = std::max(segments / 4, 2);
    std::vector<std::pair<float, float>> rows;  // polar angle, height offset
    for (int i = 0; i <= rowsPerHalf; ++i) {
        rows.emplace_back(std::numbers::pi_v<float> * 0.5f * i / rowsPerHalf, halfCylinder);
    }
    // The equator appears twice, once at each height offset, and the quads between the two rows
    // form the capsule's straight side. In a sphere the two rows coincide, and Triangle drops
    // those quads as collapsed.
    for (int i = 0; i <= rowsPerHalf; ++i) {
        rows.emplace_back(std::numbers::pi_v<float> * 0.5f * (1.0f + static_cast<float>(i) / rowsPerHalf),
                          -halfCylinder);
    }
    const auto first = static_cast<std::uint32_t>(b.positions.size());
    // One extra column repeats the first position with u = 1, so the texture closes at the seam
    // instead of running backwards across the last segment.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto [theta, offset] = rows[r];
        for (std::uint32_t s = 0; s < columns; ++s) {
            const float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            b.Add(n * radius + glm::vec3(0, offset, 0), n,
                  {static_cast<float>(s) / segments, static_cast<float>(r) / (rows.size() - 1)});
        }
    }
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t s = 0; s < columns - 1; ++s) {
            const std::uint32_t a = first + r * columns + s;
            const std::uint32_t c = a + columns;
            // The sum of the four corner normals points out of the middle of the quad, which is
            // enough to choose the winding.
            const glm::vec3 out = b.normals[a] + b.normals[a + 1] + b.normals[c] + b.normals[c + 1];
            b.Quad(a, a + 1, c + 1, c, out);
        }
    }
}

void AddDiscAt(Builder& b, float radius, float y, glm::vec3 facing, int segments) {
    segments = std::max(segments, 3);
    const std::uint32_t centre = b.Add({0, y, 0}, facing, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec2 c(std::cos(phi), std::sin(phi));
        // The uvs trace a circle inside the texture, centred on (0.5, 0.5), so a disc shows the
        // picture's round middle.
        b.Add({c.x * radius, y, c.y * radius}, facing, 0.5f + 0.5f * c);
    }
    for (int s = 0; s < segments; ++s) {
        // The rim starts right after the centre vertex and holds segments + 1 points, so centre +
        // 2 + s stays valid for the last slice without wrapping.
        b.Triangle(centre, centre + 1 + s, centre + 2 + s, facing);
    }
}

}  // namespace

// Each of the six faces gets its own four vertices, 24 in all, because a corner shared between
// faces could hold only one normal.
std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            glm::vec3 u(0.0f);
            glm::vec3 v(0.0f);
            // The two other axes span the face, wrapping round: for axis 1 (y), u runs along z and
            // v along x. Builder corrects the winding, so the order need not suit both signs.
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            const glm::vec3 centre = n * h;
            auto corner = [&](float su, float sv) { return centre + (u * su + v * sv) * h; };
            const std::uint32_t a = b.Add(corner(-1, -1), n, {0, 0});
            b.Add(corner(1, -1), n, {1, 0});
            b.Add(corner(1, 1), n, {1, 1});
            b.Add(corner(-1, 1), n, {0, 1});
            b.Quad(a, a + 1, a + 2, a + 3, n);
        }
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    const auto first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float phi = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(phi), 0.0f, std::sin(phi));
        const float u = static_cast<float>(s) / segments;
        b.Add(n * radius + glm::vec3(0, h, 0), n, {u, 1});
        b.Add(n * radius - glm::vec3(0, h, 0), n, {u, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Top and bottom vertices alternate: a is the top, a + 1 the bottom below it, and a + 2
        // and a + 3 the next pair.
        const std::uint32_t a = first + 2 * s;
        b.Quad(a, a + 2, a + 3, a + 1, b.normals[a] + b.normals[a + 2]);
    }
    // The caps add their own rim vertices, since their normals point along y while those of the
    // side point outwards.
    AddDiscAt(b, radius, h, {0, 1, 0}, segments);
    AddDiscAt(b, radius, -h, {0, -1, 0}, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
    Builder b;
    // Half the height minus one radius leaves half of the straight part: radius 0.5 and height 2
    // give 0.5. A height below twice the radius gives a plain sphere, taller than asked for.
    AddRoundedColumn(b, radius, std::max(0.0f, height * 0.5f - radius), segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
    Builder b;
    AddRoundedColumn(b, radius, 0.0f, segments);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size) {
    Builder b;
    const glm::vec2 h = size * 0.5f;
    const glm::vec3 up(0, 1, 0);
    const std::uint32_t a = b.Add({-h.x, 0, -h.y}, up, {0, 0});
    b.Add({h.x, 0, -h.y}, up, {1, 0});
    b.Add({h.x, 0, h.y}, up, {1, 1});
    b.Add({-h.x, 0, h.y}, up, {0, 1});
    b.Quad(a, a + 1, a + 2, a + 3, up);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Mesh::Disc(float radius, int segments) {
    Builder b;
    AddDiscAt(b, radius, 0.0f, {0, 1, 0}, segments);
    return b.Finish("Disc");
}

}  // namespace engine
