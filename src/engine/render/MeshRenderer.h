#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform. A renderer without
// a mesh draws nothing (that is how a drawing is hidden but kept).
class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }

    // The material as given; edits show on every renderer that shares it.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    // This renderer's own material: the first call makes a private copy of a
    // shared one, so that fading one enemy's cone leaves the others alone.
    Material& material();

    // Spheres (centre, radius) the mesh is cut open around: what of it lies in
    // front of a sphere, inside the sphere's circle as the camera sees it, is
    // not drawn. Walls that stand between the camera and a character get one
    // per hidden character for the frame. At most kMaxCutouts; more are ignored.
    static constexpr int kMaxCutouts = 4;
    void ClearCutouts() { _cutoutCount = 0; }
    void AddCutout(const glm::vec3& centre, float radius);
    std::span<const glm::vec4> cutouts() const {
        return {_cutouts.data(), static_cast<std::size_t>(_cutoutCount)};
    }

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    std::array<glm::vec4, kMaxCutouts> _cutouts{};
    int _cutoutCount = 0;
};

}  // namespace engine
