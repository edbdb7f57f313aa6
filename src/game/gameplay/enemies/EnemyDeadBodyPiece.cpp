/*
 * Gathers, when the body wakes, the renderers that carry its colour, and later gives them all one
 * shared material. The list is filled in Awake alone, so SetMaterial has nothing to colour before
 * that.
 */
#include "game/gameplay/enemies/EnemyDeadBodyPiece.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/enemies/EnemySkinable.h"
#include "game/gameplay/looks/TintedPart.h"

namespace duskveil {

void EnemyDeadBodyPiece::Awake() {
    DeadBodyPiece::Awake();
    // The parts that wear the colour are marked; a body without marks wears it everywhere.
    const auto tinted = gameObject().GetComponentsInChildren<TintedPart>(true);
    if (tinted.empty()) {
        for (engine::MeshRenderer* renderer :
             gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            _renderers.emplace_back(renderer);
        }
    } else {
        for (TintedPart* part : tinted) {
            // Takes the renderers on the marked object itself, not those below it; a child that
            // should be coloured needs a mark of its own.
            for (engine::MeshRenderer* renderer : part->gameObject().GetComponents<engine::MeshRenderer>()) {
                _renderers.emplace_back(renderer);
            }
        }
    }
    _skin = gameObject().GetComponentInChildren<EnemySkinable>(true);
}

void EnemyDeadBodyPiece::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    if (material == nullptr) {
        return;
    }
    for (const auto& renderer : _renderers) {
        // A renderer destroyed since Awake yields null here and is passed over.
        if (engine::MeshRenderer* r = renderer.Get()) {
            r->SetSharedMaterial(material);
        }
    }
}

}  // namespace duskveil
