/*
 * Checks mesh geometry through the vertex and index lists: winding, size and the rebuild of a
 * changing mesh. The built-in shapes come from a table of factories, so one loop applies the same
 * winding test to each of them. The last test fills a mesh by hand, in the order clear, vertices,
 * triangles, normals.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    bool closed;  // faces point away from the centre; open shapes face up
};

// Back faces are culled, so a triangle wound the wrong way is a hole in the picture.
TEST(MeshTest, EveryTriangleOfTheBuiltInShapesFacesOutwards) {
    const Shape shapes[] = {
        {"Box",
         [] {
             return Mesh::Box({1, 2, 3});
         },
         true},
        {"Cylinder", [] { return Mesh::Cylinder(); }, true},
        {"Capsule", [] { return Mesh::Capsule(0.4f, 1.8f, 16); }, true},
        {"Sphere", [] { return Mesh::Sphere(); }, true},
        {"Quad",
         [] {
             return Mesh::Quad({2, 1});
         },
         false},
        {"Disc", [] { return Mesh::Disc(); }, false},
    };
    for (const Shape& shape : shapes) {
        const auto mesh = shape.make();
        ASSERT_GT(mesh->triangleCount(), 0u) << shape.name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << shape.name;
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        int wrong = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges points out of the front side: (0,0,0), (0,0,1),
            // (1,0,0) gives (0,1,0), which is up.
            const glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // For a closed shape around the origin the centroid itself points outwards. On a flat
            // shape through the origin it would lie in the plane and tell nothing, so up is used
            // instead.
            const glm::vec3 outward = shape.closed ? centroid : glm::vec3(0, 1, 0);
            // Zero counts as wrong too, so a triangle without area fails.
            wrong += glm::dot(n, outward) <= 0.0f ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << shape.name;
    }
}

TEST(MeshTest, ShapesHaveTheRequestedExtent) {
    auto extent = [](const Mesh& m) {
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : m.vertices()) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return hi - lo;
    };
    const glm::vec3 box = extent(*Mesh::Box({1, 2, 3}));
    EXPECT_NEAR(box.y, 2.0f, 1e-5f);
    EXPECT_NEAR(box.z, 3.0f, 1e-5f);
    EXPECT_NEAR(extent(*Mesh::Capsule(0.4f, 1.8f)).y, 1.8f, 1e-5f);
    // Twice the radius is 0.8. The tolerance is looser than for the height, as a ring of straight
    // segments need not reach the full circle on this axis.
    EXPECT_NEAR(extent(*Mesh::Capsule(0.4f, 1.8f)).x, 0.8f, 1e-2f);
    EXPECT_NEAR(extent(*Mesh::Quad({2, 1})).y, 0.0f, 1e-6f);
}

// The vision cone's fan: origin, then the points of rays swept left to right.
TEST(MeshTest, DynamicFanRebuiltEachFrameChangesVersionAndGetsUpNormals) {
    Mesh mesh("View Mesh");
    const auto before = mesh.version();
    mesh.Clear();
    mesh.SetVertices({{0, 0, 0}, {-1, 0, 1}, {0, 0, 1.4f}, {1, 0, 1}});
    // Four vertices allow indices 0 to 3, so the triangle with 9 must be dropped, leaving two. The
    // sweep winds them upwards: (-1,0,1) cross (0,0,1.4) is (0,1.4,0).
    mesh.SetTriangles({0, 1, 2, 0, 2, 3, 0, 3, 9});  // the last refers past the vertices
    mesh.RecalculateNormals();
    EXPECT_GT(mesh.version(), before);
    EXPECT_EQ(mesh.triangleCount(), 2u);
    for (const glm::vec3& n : mesh.normals()) {
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
