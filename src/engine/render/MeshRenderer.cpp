/*
 * Tracks whether a renderer's material is shared or its own, copying a shared one before it is
 * handed out for editing, and fills the list of cutouts.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& MeshRenderer::material() {
    // With no material set, a default one is made.
    if (_material == nullptr) {
        _material = std::make_shared<Material>();
    } else if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
    }
    _ownsMaterial = true;
    return *_material;
}

void MeshRenderer::AddCutout(const glm::vec3& centre, float radius) {
    if (_cutoutCount < kMaxCutouts && radius > 0.0f) {
        _cutouts[static_cast<std::size_t>(_cutoutCount++)] = glm::vec4(centre, radius);
    }
}

}  // namespace engine
