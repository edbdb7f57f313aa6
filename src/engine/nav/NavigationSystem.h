#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshAgent;

// Holds the loaded level's navigation mesh and walks every enabled agent on
// it once per frame, after the components' Update, so that destinations set
// there are planned and walked in the same frame.
class NavigationSystem : public Subsystem {
  public:
    int Order() const override { return 40; }
    void Frame(World& world, float delta) override;

    // The level loader sets the mesh after building a level and clears it
    // (nullptr) before unloading one. Agents lose their place and path and are
    // put on the new mesh, when there is one, at once.
    void SetNavMesh(std::unique_ptr<NavMesh> mesh);
    NavMesh* navMesh() const { return _mesh.get(); }

  private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    std::unique_ptr<NavMesh> _mesh;
    std::vector<Ref<NavMeshAgent>> _agents;  // enabled agents, in the order they were enabled
};

}  // namespace engine
