#pragma once

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/flow/level_format/ObjectId.h"

namespace duskveil {

// The objects built for a level, by their map object id, so that links between map objects
// (a task's face target, a key's carrier) become links between built objects.
class LevelObjectIndex {
  public:
    void Add(ObjectId id, engine::GameObject& object) {
        _objects[id] = engine::Ref<engine::GameObject>(&object);
    }
    engine::GameObject* Find(ObjectId id) const {
        const auto it = _objects.find(id);
        return it == _objects.end() ? nullptr : it->second.Get();
    }

  private:
    std::unordered_map<ObjectId, engine::Ref<engine::GameObject>> _objects;
};

}  // namespace duskveil
