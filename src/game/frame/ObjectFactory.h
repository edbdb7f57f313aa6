#pragma once

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/frame/A.h"

namespace duskveil {

// Builds views and other objects from their templates by resource path.
class ObjectFactory {
  public:
    // The T on the new object's root, else the first T below it; nullptr,
    // with an assertion naming the path, when no template has that path.
    template <class T>
    static T* Create(engine::World& world, std::string_view path, engine::GameObject* parent) {
        engine::GameObject* object = world.Instantiate(path, parent);
        A::Assert(object == nullptr, "Can't load template at path: {0}", std::string(path));
        if (object == nullptr) {
            return nullptr;
        }
        if (T* onRoot = object->GetComponent<T>()) {
            return onRoot;
        }
        return object->GetComponentInChildren<T>(true);
    }
};

}  // namespace duskveil
