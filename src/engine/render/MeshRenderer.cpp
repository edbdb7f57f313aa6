#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (_material == nullptr) {
        _material = std::make_shared<Material>();
    } else if (!_ownsMaterial) {
        _material = std::make_shared<Material>(*_material);
    }
    _ownsMaterial = true;
    return *_material;
}

}  // namespace engine
