#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshPoint.h"
#include "engine/nav/NavMeshSettings.h"

namespace engine {

struct NavMeshBake;

// A baked navigation mesh and the queries on it. Distances to the mesh are
// measured in the floor plane; heights only pick between stacked floors.
// Query points further than settings().querySnapDistance from the mesh are
// not on it.
class NavMesh {
  public:
    // Nothing, with the reason in *error (when given), if the input leaves no walkable area.
    static std::unique_ptr<NavMesh> Build(const NavMeshBuildInput& input, std::string* error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& settings() const { return _settings; }
    int polygonCount() const;
    // The walkable area in square units (the polygons' area in the floor plane)
    // and the number of islands (parts that no walk joins).
    float walkableArea() const;
    int islandCount() const;

    // The straight-path corners from the mesh point nearest `from` to the one
    // nearest `to`; nothing when either is off the mesh or `to` cannot be reached.
    std::optional<std::vector<glm::vec3>> FindPath(const glm::vec3& from, const glm::vec3& to) const;
    // The nearest point on the mesh within maxDistance.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;
    bool IsOnMesh(const glm::vec3& point, float tolerance = 0.05f) const;
    // Whether a walk from a can end at b (both snapped to the mesh).
    bool IsReachable(const glm::vec3& a, const glm::vec3& b) const;
    // The first mesh edge a straight walk from `from` towards `to` meets; nothing
    // when the walk stays on the mesh (or `from` is off it).
    std::optional<NavMeshHit> Raycast(const glm::vec3& from, const glm::vec3& to) const;

    // ---- for agents -----------------------------------------------------
    std::optional<NavMeshPoint> Locate(const glm::vec3& point, float maxDistance) const;
    // Slides from a mesh point towards a target, stopping along the mesh's edges.
    NavMeshPoint MoveAlongSurface(const NavMeshPoint& from, const glm::vec3& to) const;
    // A path between two mesh points; partial when the end lies on another island.
    std::optional<NavMeshPath> ComputePath(const NavMeshPoint& start, const NavMeshPoint& end) const;

  private:
    struct Detour;
    explicit NavMesh(const NavMeshSettings& settings);
    bool Init(NavMeshBake bake, std::string* error);
    void LabelIslands();
    int IslandOf(std::uint64_t polygon) const;

    NavMeshSettings _settings;
    std::unique_ptr<Detour> _detour;
    std::vector<int> _islandOfPolygon;  // by polygon index in the tile
};

}  // namespace engine
