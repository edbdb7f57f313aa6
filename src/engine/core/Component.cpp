/*
 * Reaches the transform and the world through the owning object, and tells the world when the
 * enabled flag changes.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return _owner->transform();
}

World& Component::world() const {
    return _owner->world();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _owner->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_owner != nullptr) {
        world().StructureChanged();
    }
    // Before Awake, or while the world is constructing, the flag is stored but no enable-state
    // call is made from here.
    if (_awoken && !_destroyed && _owner->activeInHierarchy() && !world().Constructing()) {
        world().CallEnableState(*this, enabled);
    }
}

}  // namespace engine
