/*
 * Bakes a level's navigation mesh from box input and lends it to the world's navigation system.
 * The constructor starts the bake through a future, Awake collects the result and hands the mesh
 * over, and OnDestroy withdraws it.
 */
#include "game/flow/LevelNavMesh.h"

#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"

namespace duskveil {

LevelNavMesh::LevelNavMesh(engine::NavMeshBuildInput input) : _input(std::move(input)) {
    const auto bake = [this] {
        Bake out;
        out.mesh = engine::NavMesh::Build(_input, &out.error);
        return out;
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // Without threads nothing runs here; the bake happens on the calling thread when Awake calls
    // get().
    _bake = std::async(std::launch::deferred, bake);
#else
    try {
        _bake = std::async(std::launch::async, bake);
    } catch (const std::system_error&) {
        _bake = std::async(std::launch::deferred, bake);  // no thread to be had: bake on waking
    }
#endif
}

LevelNavMesh::~LevelNavMesh() {
    // Awake's get() leaves the future invalid, so this waits only when the component never woke;
    // the bake still reads _input through this.
    if (_bake.valid()) {
        _bake.wait();
    }
}

void LevelNavMesh::Awake() {
    if (!_bake.valid()) {
        return;
    }
    Bake baked = _bake.get();
    _error = std::move(baked.error);
    std::unique_ptr<engine::NavMesh> mesh = std::move(baked.mesh);
    if (!mesh) {
        engine::log::Error("[Level] The navigation mesh cannot be built: " + _error);
        return;
    }
    // The raw pointer is taken before ownership moves away, so OnDestroy can compare it.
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
