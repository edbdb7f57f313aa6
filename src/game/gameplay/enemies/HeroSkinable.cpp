/*
 * Switches skins by hiding all collected parts and showing those of the chosen one; the two
 * subclasses then also hand the skin's material to their renderers.
 */
#include "game/gameplay/enemies/HeroSkinable.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/enemies/MainHeroSkinElement.h"

namespace duskveil {

void HeroSkinable::Awake() {
    for (MainHeroSkinElement* element : gameObject().GetComponentsInChildren<MainHeroSkinElement>(true)) {
        _parts.Add(element->IncludeIn, element->gameObject());
    }
    _parts.HideAll();
    // Must be set before the call below, which would otherwise only store the name. That call is
    // virtual, so a subclass applies its material here too.
    _inited = true;
    SetSkin(initialSkin);
}

void HeroSkinable::SetSkin(const std::string& skin) {
    initialSkin = skin;
    if (!_inited) {
        return;
    }
    _parts.HideAll();
    _parts.Show(skin);
}

void HeroSkinable::ApplySkinMaterial(const std::string& skin, engine::MeshRenderer* a,
                                     engine::MeshRenderer* b) const {
    // With no lookup or no material found, the renderers keep what they have.
    if (!MaterialForSkin) {
        return;
    }
    std::shared_ptr<engine::Material> material = MaterialForSkin(skin);
    if (material == nullptr) {
        return;
    }
    for (engine::MeshRenderer* renderer : {a, b}) {
        if (renderer != nullptr) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void HeroSkinableAlive::SetSkin(const std::string& skin) {
    HeroSkinable::SetSkin(skin);
    // Runs even before waking, when the base call has only stored the name.
    ApplySkinMaterial(skin, Body.Get(), Arms.Get());
}

void HeroSkinableDeadPiece::SetSkin(const std::string& skin) {
    HeroSkinable::SetSkin(skin);
    ApplySkinMaterial(skin, PieceTop.Get(), PieceBottom.Get());
}

}  // namespace duskveil
