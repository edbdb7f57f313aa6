#include "game/flow/LevelNavMesh.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"

namespace duskveil {

LevelNavMesh::LevelNavMesh(engine::NavMeshBuildInput input) : _input(std::move(input)) {}

LevelNavMesh::~LevelNavMesh() = default;

void LevelNavMesh::Awake() {
    std::unique_ptr<engine::NavMesh> mesh = engine::NavMesh::Build(_input, &_error);
    if (!mesh) {
        engine::log::Error("[Level] The navigation mesh cannot be built: " + _error);
        return;
    }
    _mesh = mesh.get();
    if (auto* navigation = world().GetService<engine::NavigationSystem>()) {
        navigation->SetNavMesh(std::move(mesh));
    } else {
        _ownMesh = std::move(mesh);
    }
}

void LevelNavMesh::OnDestroy() {
    auto* navigation = world().GetService<engine::NavigationSystem>();
    if (navigation != nullptr && _mesh != nullptr && navigation->navMesh() == _mesh) {
        navigation->SetNavMesh(nullptr);
    }
    _mesh = nullptr;
    _ownMesh.reset();
}

}  // namespace duskveil
