#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangles as plain data; the renderer uploads a mesh when its version
// changes, so code may rebuild one every frame (vision cones do) and headless
// runs may build meshes without any graphics context.
//
// Winding: a triangle (a, b, c) faces the side from which it is seen
// clockwise, the usual convention of a left-handed world (ours: y up, +z
// forward, +x right); its face normal is cross(b - a, c - a). Back faces are
// culled.
class Mesh {
  public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void Clear();
    void SetVertices(std::vector<glm::vec3> vertices);
    // Normals and uvs are optional; missing ones read as up and zero.
    void SetNormals(std::vector<glm::vec3> normals);
    void SetUVs(std::vector<glm::vec2> uvs);
    void SetTriangles(std::vector<std::uint32_t> indices);
    // Copies into the mesh's own storage, keeping its capacity, so a mesh
    // rebuilt every frame (a vision cone) allocates nothing once it reached
    // its size. Otherwise the same as SetVertices and SetTriangles.
    void AssignVertices(std::span<const glm::vec3> vertices);
    void AssignTriangles(std::span<const std::uint32_t> indices);
    // Smooth normals from the triangles (each vertex: the sum of its faces').
    void RecalculateNormals();

    const std::vector<glm::vec3>& vertices() const { return _vertices; }
    const std::vector<glm::vec3>& normals() const { return _normals; }
    const std::vector<glm::vec2>& uvs() const { return _uvs; }
    const std::vector<std::uint32_t>& triangles() const { return _indices; }
    std::size_t triangleCount() const { return _indices.size() / 3; }
    // Changes with every edit; the renderer re-uploads on a change.
    std::uint64_t version() const { return _version; }

    // Shapes centred on the origin. Quad and Disc lie on the floor plane
    // (x, z) facing up, which is what decals and markers need.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = glm::vec3(1.0f));
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Upright (along y); height includes both hemispheres.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24);
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = glm::vec2(1.0f));
    static std::shared_ptr<Mesh> Disc(float radius = 0.5f, int segments = 32);

  private:
    void DropBadIndices();

    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<std::uint32_t> _indices;
    std::uint64_t _version = 1;
};

}  // namespace engine
