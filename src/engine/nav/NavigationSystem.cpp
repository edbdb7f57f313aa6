#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"

namespace engine {

void NavigationSystem::Frame(World& world, float delta) {
    (void)world;
    if (!_mesh) {
        return;
    }
    // Stepping an agent only moves its own object, so the list cannot change meanwhile.
    for (const Ref<NavMeshAgent>& ref : _agents) {
        if (NavMeshAgent* agent = ref.Get()) {
            agent->Step(*_mesh, delta);
        }
    }
    std::erase_if(_agents, [](const Ref<NavMeshAgent>& ref) { return !ref; });
}

void NavigationSystem::SetNavMesh(std::unique_ptr<NavMesh> mesh) {
    // The old mesh lives until every agent has let go of it.
    std::unique_ptr<NavMesh> old = std::move(_mesh);
    _mesh = std::move(mesh);
    for (const Ref<NavMeshAgent>& ref : _agents) {
        if (NavMeshAgent* agent = ref.Get()) {
            agent->OnNavMeshChanged(_mesh.get());
        }
    }
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) {
        _agents.emplace_back(&agent);
    }
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    std::erase_if(_agents, [&](const Ref<NavMeshAgent>& ref) { return ref == &agent; });
}

}  // namespace engine
