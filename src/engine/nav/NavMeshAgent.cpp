/*
 * Walks an object along a path of mesh corners, one Step per frame. SetDestination snaps the
 * wanted point to the mesh and marks a path as pending; the next Step first catches up with moves
 * made from outside, then plans, advances and turns. _location is the agent's place on the mesh,
 * and the transform takes x and z from it while keeping its own height. ClearPath drops the route
 * and Halt the motion, so code that abandons a path calls both.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {
namespace {

// Closer than this counts as there: far below what a frame of walking covers.
constexpr float kArrived = 1e-4f;
// A transform that drifted further than this from the agent was moved by someone else.
constexpr float kMovedOutside = 1e-3f;
// Asking again for a point this close to the current request is the same request.
constexpr float kSameDestination = 1e-3f;

}  // namespace

NavigationSystem* NavMeshAgent::System() const {
    return world().GetService<NavigationSystem>();
}

void NavMeshAgent::OnEnable() {
    NavigationSystem* system = System();
    if (system == nullptr) {
        log::Warning("NavMeshAgent on '" + gameObject().name() + "': the world has no NavigationSystem");
        return;
    }
    system->Register(*this);
    // With no mesh yet, the agent stays unplaced until OnNavMeshChanged or a later Step places it.
    if (const NavMesh* mesh = system->navMesh()) {
        Place(*mesh, transform().position());
    }
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* system = System()) {
        system->Unregister(*this);
    }
    _placed = false;
    _mesh = nullptr;
    ClearPath(0.0f);
    Halt();
}

void NavMeshAgent::OnNavMeshChanged(const NavMesh* mesh) {
    // _location and _target were found on the old mesh, so the path is dropped rather than planned
    // again; the destination must be set anew.
    _placed = false;
    _mesh = nullptr;
    ClearPath(0.0f);
    Halt();
    if (mesh != nullptr) {
        Place(*mesh, transform().position());
    }
}

bool NavMeshAgent::Place(const NavMesh& mesh, const glm::vec3& position) {
    const auto found = mesh.Locate(position, mesh.settings().querySnapDistance);
    if (!found) {
        _placed = false;
        return false;
    }
    _mesh = &mesh;
    _placed = true;
    _location = *found;
    transform().SetPosition({found->position.x, position.y, found->position.z});
    return true;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationSystem* system = System();
    if (!IsActiveAndEnabled() || system == nullptr || system->navMesh() == nullptr) {
        return false;
    }
    // Dropped before placing, since the corners start from the old spot; a Warp that finds no mesh
    // point still loses the path.
    ClearPath(0.0f);
    Halt();
    return Place(*system->navMesh(), position);
}

bool NavMeshAgent::SetDestination(const glm::vec3& point) {
    if (!_placed || _mesh == nullptr) {
        return false;
    }
    // Compared with the point as asked, not the snapped _destination: a point 0.5 off the mesh
    // would otherwise look new on each call.
    if ((_pathPending || _hasPath) && glm::distance(point, _requested) <= kSameDestination) {
        return true;
    }
    const auto target = _mesh->Locate(point, _mesh->settings().querySnapDistance);
    if (!target) {
        return false;
    }
    _requested = point;
    _target = *target;
    _destination = target->position;
    // An old path keeps its own distance until the new one is planned; without one, infinity keeps
    // callers from reading 0 as arrival.
    if (!_hasPath) {
        _remainingDistance = kUnknown;
    }
    // Planned at the system's next frame; until then the agent keeps walking its old path.
    _pathPending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    ClearPath(0.0f);
    Halt();
}

std::vector<glm::vec3> NavMeshAgent::RemainingCorners() const {
    std::vector<glm::vec3> out;
    if (!_hasPath) {
        return out;
    }
    out.push_back(_location.position);
    for (std::size_t i = _nextCorner; i < _corners.size(); ++i) {
        out.push_back(_corners[i]);
    }
    return out;
}

void NavMeshAgent::Step(const NavMesh& mesh, float delta) {
    if (!_placed && !Place(mesh, transform().position())) {
        return;
    }
    FollowExternalMoves(mesh);
    if (_pathPending) {
        Plan(mesh);
    }
    if (delta <= 0.0f) {
        return;  // paused: keep the velocity it had
    }
    Advance(mesh, delta);
    Turn(delta);
}

// Game code (or physics) may move the object; the agent follows, keeping to
// the mesh, and plans its path again from where it now stands.
void NavMeshAgent::FollowExternalMoves(const NavMesh& mesh) {
    const glm::vec3 position = transform().position();
    const float moved = math::FlatDistance(position, _location.position);
    if (moved <= kMovedOutside) {
        return;
    }
    // A long move is taken as a jump and looked up afresh; a short one slides from the old place,
    // so the mesh's edges still block it.
    if (moved > mesh.settings().querySnapDistance) {
        if (!Place(mesh, position)) {
            return;
        }
    } else {
        _location = mesh.MoveAlongSurface(_location, position);
        transform().SetPosition({_location.position.x, position.y, _location.position.z});
    }
    if (_hasPath) {
        _pathPending = true;
    }
}

void NavMeshAgent::Plan(const NavMesh& mesh) {
    // Cleared first, so a failed plan is not tried again each frame.
    _pathPending = false;
    const auto path = mesh.ComputePath(_location, _target);
    if (!path || path->corners.empty()) {
        ClearPath(kUnknown);
        Halt();
        return;
    }
    _corners = path->corners;
    _nextCorner = 1;  // the first corner is where the agent stands
    _hasPath = true;
    _pathStatus = path->complete ? PathStatus::Complete : PathStatus::Partial;
    _remainingDistance = PathLengthFrom(_location.position);
}

void NavMeshAgent::Advance(const NavMesh& mesh, float delta) {
    if (!_hasPath) {
        Halt();
        return;
    }
    _remainingDistance = PathLengthFrom(_location.position);
    const float toStop = _remainingDistance - stoppingDistance;
    if (isStopped || toStop <= kArrived) {
        Halt();
        return;
    }
    float speedNow = math::MoveTowards(_currentSpeed, speed, acceleration * delta);
    if (autoBraking) {
        // The fastest speed from which braking at `acceleration` still stops in time.
        speedNow = std::min(speedNow, std::sqrt(2.0f * acceleration * toStop));
    }
    _currentSpeed = std::max(speedNow, 0.0f);
    const glm::vec3 before = _location.position;
    // Capping the step at toStop keeps a long frame from carrying the agent past the stopping
    // distance.
    const glm::vec3 aim = WalkAlongPath(std::min(_currentSpeed * delta, toStop));
    _location = mesh.MoveAlongSurface(_location, aim);
    const glm::vec3 position = transform().position();
    transform().SetPosition({_location.position.x, position.y, _location.position.z});
    // Measured from the move the mesh allowed, so an agent held by an edge reports its real
    // velocity.
    _velocity = math::Flat(_location.position - before) / delta;
    _remainingDistance = PathLengthFrom(_location.position);
    // Zeroing the velocity here also makes Turn leave the facing alone in the arrival frame; the
    // path itself stays set.
    if (_remainingDistance - stoppingDistance <= kArrived) {
        Halt();
    }
}

void NavMeshAgent::Turn(float delta) {
    const glm::vec3 heading = math::Flat(_velocity);
    if (!updateRotation || glm::dot(heading, heading) < 1e-8f) {
        return;
    }
    const glm::quat facing = math::LookRotation(heading);
    transform().SetRotation(math::RotateTowards(transform().rotation(), facing, angularSpeed * delta));
}

// Adds the way to the next corner and the legs after it: standing at (0, 0) with (3, 0) and (3, 4)
// ahead gives 3 + 4 = 7.
float NavMeshAgent::PathLengthFrom(const glm::vec3& position) const {
    if (_corners.empty()) {
        return 0.0f;
    }
    if (_nextCorner >= _corners.size()) {
        return math::FlatDistance(position, _corners.back());
    }
    float length = math::FlatDistance(position, _corners[_nextCorner]);
    for (std::size_t i = _nextCorner + 1; i < _corners.size(); ++i) {
        length += math::FlatDistance(_corners[i - 1], _corners[i]);
    }
    return length;
}

// Finds the point `distance` further along the corners and moves _nextCorner past those reached.
// With legs of 3 and 4 ahead, walking 5 uses up the first and ends 2 into the second.
glm::vec3 NavMeshAgent::WalkAlongPath(float distance) {
    glm::vec3 point = _location.position;
    while (_nextCorner < _corners.size()) {
        const glm::vec3& corner = _corners[_nextCorner];
        const float toCorner = math::FlatDistance(point, corner);
        if (toCorner > distance) {
            return point + (corner - point) * (distance / toCorner);
        }
        distance -= toCorner;
        point = corner;
        ++_nextCorner;
    }
    return point;
}

void NavMeshAgent::Halt() {
    _currentSpeed = 0.0f;
    _velocity = glm::vec3(0.0f);
}

// `remaining` is what remainingDistance() reports afterwards: 0 for no destination, kUnknown for a
// path that could not be found.
void NavMeshAgent::ClearPath(float remaining) {
    _corners.clear();
    _nextCorner = 0;
    _hasPath = false;
    _pathPending = false;
    _pathStatus = PathStatus::Invalid;
    _remainingDistance = remaining;
}

}  // namespace engine
