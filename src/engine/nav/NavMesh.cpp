#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshBaker.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxSlideVisits = 32;
// Queries ignore height except to choose between floors, so they reach far up and down.
constexpr float kVerticalReach = 50.0f;

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

int Root(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

// Detour objects stay out of the header; the query keeps pointers into the
// mesh, and the mesh into the tile bytes, so they go in this order.
struct NavMesh::Detour {
    std::vector<unsigned char> tile;
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;

    Detour() = default;
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    const dtMeshTile* Tile() const { return static_cast<const dtNavMesh*>(mesh)->getTileAt(0, 0, 0); }
};

NavMesh::NavMesh(const NavMeshSettings& settings)
    : _settings(settings), _detour(std::make_unique<Detour>()) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshBuildInput& input, std::string* error) {
    std::optional<std::vector<unsigned char>> tile = BakeNavMeshTile(input, error);
    if (!tile) {
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh(new NavMesh(input.settings));
    if (!mesh->Init(std::move(*tile), error)) {
        return nullptr;
    }
    mesh->LabelIslands();
    return mesh;
}

bool NavMesh::Init(std::vector<unsigned char> tile, std::string* error) {
    Detour& d = *_detour;
    d.tile = std::move(tile);
    // The tile's bytes belong to us (flags 0), not to Detour.
    if (d.mesh == nullptr || d.query == nullptr ||
        dtStatusFailed(d.mesh->init(d.tile.data(), static_cast<int>(d.tile.size()), 0)) ||
        dtStatusFailed(d.query->init(d.mesh, kQueryNodes))) {
        if (error != nullptr) {
            *error = "navigation mesh build failed while loading the Detour tile";
        }
        return false;
    }
    d.filter.setIncludeFlags(0xffff);
    return true;
}

// Islands are the polygon groups joined by links; two points are reachable
// from each other exactly when their polygons share one. Knowing this up
// front spares a path search that would flood a whole island to say no.
void NavMesh::LabelIslands() {
    const dtMeshTile* tile = _detour->Tile();
    const int count = tile->header->polyCount;
    std::vector<int> parent(static_cast<std::size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < count; ++i) {
        for (unsigned int link = tile->polys[i].firstLink; link != DT_NULL_LINK;
             link = tile->links[link].next) {
            unsigned int salt = 0, tileIndex = 0, polyIndex = 0;
            _detour->mesh->decodePolyId(tile->links[link].ref, salt, tileIndex, polyIndex);
            parent[Root(parent, i)] = Root(parent, static_cast<int>(polyIndex));
        }
    }
    _islandOfPolygon.resize(parent.size());
    for (int i = 0; i < count; ++i) {
        _islandOfPolygon[i] = Root(parent, i);
    }
}

int NavMesh::IslandOf(std::uint64_t polygon) const {
    unsigned int salt = 0, tileIndex = 0, polyIndex = 0;
    _detour->mesh->decodePolyId(static_cast<dtPolyRef>(polygon), salt, tileIndex, polyIndex);
    return polyIndex < _islandOfPolygon.size() ? _islandOfPolygon[polyIndex] : -1;
}

int NavMesh::polygonCount() const {
    return _detour->Tile()->header->polyCount;
}

std::optional<NavMeshPoint> NavMesh::Locate(const glm::vec3& point, float maxDistance) const {
    const float extents[3] = {maxDistance, kVerticalReach, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        _detour->query->findNearestPoly(glm::value_ptr(point), extents, &_detour->filter, &ref, nearest);
    if (dtStatusFailed(status) || ref == 0) {
        return std::nullopt;
    }
    const glm::vec3 found = ToVec(nearest);
    if (math::FlatDistance(point, found) > maxDistance + 1e-4f) {
        return std::nullopt;  // inside the search square but beyond its inscribed circle
    }
    return NavMeshPoint{found, ref};
}

NavMeshPoint NavMesh::MoveAlongSurface(const NavMeshPoint& from, const glm::vec3& to) const {
    dtPolyRef visited[kMaxSlideVisits];
    int visitedCount = 0;
    float result[3];
    const dtStatus status = _detour->query->moveAlongSurface(
        static_cast<dtPolyRef>(from.polygon), glm::value_ptr(from.position), glm::value_ptr(to),
        &_detour->filter, result, visited, &visitedCount, kMaxSlideVisits);
    if (dtStatusFailed(status) || visitedCount == 0) {
        return from;
    }
    NavMeshPoint out{ToVec(result), visited[visitedCount - 1]};
    float height = 0.0f;
    if (dtStatusSucceed(_detour->query->getPolyHeight(visited[visitedCount - 1], result, &height))) {
        out.position.y = height;
    }
    return out;
}

std::optional<NavMeshPath> NavMesh::ComputePath(const NavMeshPoint& start, const NavMeshPoint& end) const {
    std::vector<dtPolyRef> polys(kMaxPathPolygons);
    int polyCount = 0;
    const dtStatus status =
        _detour->query->findPath(static_cast<dtPolyRef>(start.polygon), static_cast<dtPolyRef>(end.polygon),
                                 glm::value_ptr(start.position), glm::value_ptr(end.position),
                                 &_detour->filter, polys.data(), &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) {
        return std::nullopt;
    }
    NavMeshPath path;
    path.complete = polys[polyCount - 1] == end.polygon && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    float endPos[3] = {end.position.x, end.position.y, end.position.z};
    if (!path.complete) {
        _detour->query->closestPointOnPoly(polys[polyCount - 1], glm::value_ptr(end.position), endPos,
                                           nullptr);
    }
    std::vector<float> points(kMaxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(_detour->query->findStraightPath(glm::value_ptr(start.position), endPos, polys.data(),
                                                        polyCount, points.data(), nullptr, nullptr,
                                                        &cornerCount, kMaxCorners))) {
        return std::nullopt;
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(ToVec(&points[static_cast<std::size_t>(i) * 3]));
    }
    return path;
}

std::optional<std::vector<glm::vec3>> NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    const auto start = Locate(from, _settings.querySnapDistance);
    const auto end = Locate(to, _settings.querySnapDistance);
    if (!start || !end || IslandOf(start->polygon) != IslandOf(end->polygon)) {
        return std::nullopt;
    }
    auto path = ComputePath(*start, *end);
    if (!path || !path->complete) {
        return std::nullopt;
    }
    return std::move(path->corners);
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    if (auto found = Locate(point, maxDistance)) {
        return found->position;
    }
    return std::nullopt;
}

bool NavMesh::IsOnMesh(const glm::vec3& point, float tolerance) const {
    return Locate(point, tolerance).has_value();
}

bool NavMesh::IsReachable(const glm::vec3& a, const glm::vec3& b) const {
    const auto start = Locate(a, _settings.querySnapDistance);
    const auto end = Locate(b, _settings.querySnapDistance);
    return start && end && IslandOf(start->polygon) == IslandOf(end->polygon);
}

std::optional<NavMeshHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    const auto start = Locate(from, _settings.querySnapDistance);
    if (!start) {
        return std::nullopt;
    }
    const glm::vec3 end{to.x, start->position.y, to.z};
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef visited[kMaxCorners];
    int visitedCount = 0;
    const dtStatus status = _detour->query->raycast(
        static_cast<dtPolyRef>(start->polygon), glm::value_ptr(start->position), glm::value_ptr(end),
        &_detour->filter, &t, normal, visited, &visitedCount, kMaxCorners);
    if (dtStatusFailed(status) || t == FLT_MAX) {
        return std::nullopt;
    }
    NavMeshHit hit;
    hit.position = start->position + (end - start->position) * t;
    hit.normal = ToVec(normal);
    hit.distance = math::FlatDistance(start->position, hit.position);
    return hit;
}

}  // namespace engine
