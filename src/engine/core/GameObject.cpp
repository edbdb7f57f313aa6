/*
 * Maintains the object tree: a parent owns its children through unique_ptr, the scene owns the
 * roots, and raw parent pointers lead back up. A move passes ownership from DetachChild or
 * DetachRoot to AdoptChild or AdoptRoot. Whether the whole chain above is active is cached in each
 * object and refreshed downwards on a switch or move, before the world is told.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : _world(&world), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

// Relies on the parent's cached flag, so _parent must be set and the parent refreshed first.
void GameObject::RefreshActiveInHierarchy() {
    const bool active = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;  // so is every object below
    }
    _activeInHierarchy = active;
    for (auto& child : _children) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    const bool parentActive = _parent == nullptr || _parent->activeInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    _world->StructureChanged();
    // Under an inactive parent the effective state is false before and after, so there is no
    // change to announce.
    if (parentActive && !_world->Constructing()) {
        _world->OnActiveChanged(*this, active);
    }
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o != nullptr; o = o->_parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // recursive walks endless.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
        return;
    }
    // Read before the detach, which changes the parent these values depend on.
    const bool wasActive = activeInHierarchy();
    const glm::vec3 worldPos = _transform.position();
    const glm::quat worldRot = _transform.rotation();

    std::unique_ptr<GameObject> self =
        _parent != nullptr ? _parent->DetachChild(*this) : _scene->DetachRoot(*this);
    if (!self) {
        return;
    }
    if (parent != nullptr) {
        parent->AdoptChild(std::move(self));
        if (&parent->scene() != _scene) {
            SetSceneRecursively(parent->scene());
        }
    } else {
        _parent = nullptr;
        _scene->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
    }
    // The net change is what counts: a child moved between two inactive parents can turn active
    // while detached, yet nothing is reported.
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !_world->Constructing()) {
        _world->OnActiveChanged(*this, nowActive);
    }
}

bool GameObject::SendMessage(std::string_view name) {
    bool handled = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // The pointer survives growth of the vector, since the components themselves stay where
        // they are on the heap. The loop also reaches a component added by a handler.
        Component* c = _components[i].get();
        if (c->IsActiveAndEnabled() && c->OnMessage(name)) {
            handled = true;
        }
    }
    return handled;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before the world hears of the component, so that the owner can already be reached from
    // there.
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    _world->OnComponentAttached(ref);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& p) { return p.get() == &child; });
    if (it == _children.end()) {
        return nullptr;
    }
    // Moved out first, as erasing the slot would otherwise destroy the child.
    std::unique_ptr<GameObject> owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    owned->_transform._localChanged = true;  // its world matrix no longer follows this one
    owned->RefreshActiveInHierarchy();
    _world->StructureChanged();
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    child->_transform._localChanged = true;
    child->RefreshActiveInHierarchy();
    _children.push_back(std::move(child));
    _world->StructureChanged();
}

void GameObject::SetSceneRecursively(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->SetSceneRecursively(scene);
    }
}

}  // namespace engine
