/*
 * Gathers the tagged enemies once in Init, then finds the nearest by a linear search and shows or
 * hides the marker by its distance. Init has to run first, and again when enemies are added, since
 * the search reads only the stored list.
 */
#include "game/gameplay/level_objects/Pointer.h"

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace duskveil {

void Pointer::Init() {
    _enemies.clear();
    for (engine::GameObject* enemy : world().FindGameObjectsWithTag("Enemy")) {
        _enemies.emplace_back(enemy);
    }
}

void Pointer::SetPointerEnabled(bool enabled) {
    _shown = enabled;
    if (engine::MeshRenderer* renderer = pointerRenderer.Get()) {
        renderer->SetEnabled(enabled);
    }
}

void Pointer::RecalculateNearestEnemy() {
    if (_enemies.empty()) {
        SetPointerEnabled(false);
        _nearest.Reset();
        return;
    }
    const glm::vec3 here = transform().position();
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : _enemies) {
        engine::GameObject* enemy = ref.Get();
        if (enemy == nullptr) {
            continue;  // died and destroyed
        }
        const glm::vec3 d = enemy->transform().position() - here;
        // Squared, so no root is needed: a hideDistance of 4 hides the marker within 2 units.
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            _nearest = enemy;
            // Runs for each closer candidate; the last call, for the nearest, decides.
            SetPointerEnabled(distance > hideDistance);
        }
    }
}

}  // namespace duskveil
