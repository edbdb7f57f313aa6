#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPoint.h"

namespace engine {

class NavMesh;
class NavigationSystem;

// Walks its object over the level's navigation mesh towards a destination.
// The NavigationSystem moves it once per frame: it accelerates to `speed`,
// brakes so as to stop at `stoppingDistance` short of the path's end, keeps
// to the mesh and turns the object to face where it goes. Height is left to
// the object: the agent moves it in the floor plane only.
class NavMeshAgent : public Component {
  public:
    enum class PathStatus { Complete, Partial, Invalid };

    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second squared, speeding up and braking
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;     // slow down before the end instead of stopping dead
    bool updateRotation = true;  // face the direction of motion
    bool isStopped = false;      // keeps the path but stands still

    // Placed on the mesh: enabled while a mesh exists and the object stood near enough to it.
    bool isOnNavMesh() const { return _placed; }
    // Asks for a path to the mesh point nearest `point`; it is planned at the
    // navigation system's next frame, pathPending() until then. False when the
    // agent is not on the mesh or the point is too far from it. Asking again for
    // the destination already pending or walked changes nothing, so callers may
    // repeat the request every frame.
    bool SetDestination(const glm::vec3& point);
    // Puts the agent (and its object) at the mesh point nearest `position`, dropping any path.
    bool Warp(const glm::vec3& position);
    void ResetPath();

    const glm::vec3& destination() const { return _destination; }
    bool pathPending() const { return _pathPending; }
    bool hasPath() const { return _hasPath; }
    PathStatus pathStatus() const { return _pathStatus; }
    // Along the path from the agent to its end; infinity while it is not known
    // (a first path still pending, or none could be found), 0 with no destination.
    float remainingDistance() const { return _remainingDistance; }
    const glm::vec3& velocity() const { return _velocity; }
    // The corners still ahead, for debug drawing.
    std::vector<glm::vec3> RemainingCorners() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

  private:
    friend class NavigationSystem;

    static constexpr float kUnknown = std::numeric_limits<float>::infinity();

    NavigationSystem* System() const;
    void OnNavMeshChanged(const NavMesh* mesh);
    bool Place(const NavMesh& mesh, const glm::vec3& position);
    void Step(const NavMesh& mesh, float delta);
    void FollowExternalMoves(const NavMesh& mesh);
    void Plan(const NavMesh& mesh);
    void Advance(const NavMesh& mesh, float delta);
    void Turn(float delta);
    float PathLengthFrom(const glm::vec3& position) const;
    glm::vec3 WalkAlongPath(float distance);
    void Halt();
    void ClearPath(float remaining);

    const NavMesh* _mesh = nullptr;  // the system's mesh this agent is placed on
    bool _placed = false;
    NavMeshPoint _location;
    glm::vec3 _requested{0.0f};  // the point asked for, before snapping to the mesh
    NavMeshPoint _target;
    glm::vec3 _destination{0.0f};
    bool _pathPending = false;
    bool _hasPath = false;
    PathStatus _pathStatus = PathStatus::Invalid;
    std::vector<glm::vec3> _corners;
    std::size_t _nextCorner = 0;
    float _remainingDistance = 0.0f;
    float _currentSpeed = 0.0f;
    glm::vec3 _velocity{0.0f};
};

}  // namespace engine
