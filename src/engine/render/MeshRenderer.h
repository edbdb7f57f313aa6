#pragma once

#include <memory>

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

  protected:
    bool WantsUpdates() const override { return false; }

  private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace engine
