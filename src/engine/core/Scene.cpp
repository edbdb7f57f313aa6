/*
 * Moves ownership of root objects into and out of a scene's list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because unique_ptr needs the complete GameObject to delete the roots.
Scene::~Scene() = default;

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == _roots.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    // The slot is already empty, so erasing it destroys nothing.
    _roots.erase(it);
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    _roots.push_back(std::move(root));
}

}  // namespace engine
