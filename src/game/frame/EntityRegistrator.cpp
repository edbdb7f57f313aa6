/*
 * Finds the "Level" and "World" objects by name at each call and adds or removes the entities
 * beneath them in the current ECS engine. A missing object is skipped, and without an engine
 * neither method does anything. Removal sits between Deinitialize and Cleanup, so the first pass
 * still sees the entities.
 */
#include "game/frame/EntityRegistrator.h"

#include "engine/core/World.h"
#include "engine/ecs/Engine.h"

namespace duskveil {

void EntityRegistrator::Register() {
    engine::ecs::Engine* ecs = engine::ecs::Engine::Current();
    if (ecs == nullptr) {
        return;
    }
    if (engine::GameObject* level = world().Find("Level")) {
        ecs->AddEntitiesUnder(*level);
    }
    if (engine::GameObject* levelWorld = world().Find("World")) {
        ecs->AddEntitiesUnder(*levelWorld);
    }
    ecs->Initialize();
}

void EntityRegistrator::UnRegister() {
    engine::ecs::Engine* ecs = engine::ecs::Engine::Current();
    if (ecs == nullptr) {
        return;
    }
    ecs->Deinitialize();
    if (engine::GameObject* level = world().Find("Level")) {
        ecs->RemoveEntitiesUnder(*level);
    }
    if (engine::GameObject* levelWorld = world().Find("World")) {
        ecs->RemoveEntitiesUnder(*levelWorld);
    }
    ecs->Cleanup();
}

}  // namespace duskveil
