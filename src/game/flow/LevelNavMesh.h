#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildInput.h"

namespace engine {
class NavMesh;
}

namespace duskveil {

// The level's navigation mesh: baked from the level's floor and solid boxes, handed to the
// NavigationSystem when the level root wakes, and taken back when the level goes (only if the
// system still holds this level's mesh, since the next level may already have set its own).
// The bake starts on a thread of its own as soon as the component is made, so it runs while
// the rest of the level is built; Awake waits for it.
class LevelNavMesh : public engine::Component {
  public:
    explicit LevelNavMesh(engine::NavMeshBuildInput input);
    ~LevelNavMesh() override;

    const engine::NavMeshBuildInput& input() const { return _input; }
    // The mesh this level gave the navigation system; null when the bake failed.
    engine::NavMesh* mesh() const { return _mesh; }
    // Why the bake failed; empty when it did not.
    const std::string& error() const { return _error; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

  private:
    struct Bake {
        std::unique_ptr<engine::NavMesh> mesh;
        std::string error;
    };

    engine::NavMeshBuildInput _input;
    std::future<Bake> _bake;  // after _input, which it reads: waited for before _input goes
    engine::NavMesh* _mesh = nullptr;
    // Kept here only in a world without a navigation system (tools that only check levels).
    std::unique_ptr<engine::NavMesh> _ownMesh;
    std::string _error;
};

}  // namespace duskveil
