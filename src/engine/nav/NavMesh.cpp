/*
 * Bakes a navigation mesh, loads it into Detour and answers position, path, ray and reachability
 * queries on it. Build bakes, then runs Init, then LabelIslands, which needs the tile bases that
 * Init fills in. Queries on world points first snap them with Locate to a position and its polygon
 * reference, and the later steps work from that pair. The queries share one Detour query object
 * with its own working memory, so calls on the same mesh must not overlap between threads, even
 * though they are const.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/MathUtil.h"
#include "engine/nav/NavMeshBaker.h"

namespace engine {
namespace {

// Size of the search's node pool; a search that uses it up can stop short of the goal, which
// ComputePath then reports as incomplete.
constexpr int kQueryNodes = 4096;
// A longer corridor is cut to its first polygons, so its last one is not the goal and the path
// counts as incomplete.
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
constexpr int kMaxSlideVisits = 32;
// Queries ignore height except to choose between floors, so they reach far up and down.
constexpr float kVerticalReach = 50.0f;

glm::vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Finds the representative of i's group, pointing each node it stops at to its grandparent so
// later walks are shorter. With the chain 3 to 2 to 1 to 0, Root(3) links 3 to 1, stays 0 for node
// 1, and returns 0.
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
    // Detour reads these buffers in place. When the outer vector grows, the inner ones are moved
    // and keep their storage, so the pointers Detour holds stay valid.
    std::vector<std::vector<unsigned char>> tiles;
    std::vector<int> tileBase;  // per tile slot: index of its first polygon among all
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;

    Detour() = default;
    // A copy would hold the same raw pointers and free them a second time.
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    const dtNavMesh& Mesh() const { return *mesh; }
    // Calls visit(tile, slot) for every tile in the mesh.
    template <class F>
    void ForEachTile(F&& visit) const {
        for (int slot = 0; slot < Mesh().getMaxTiles(); ++slot) {
            const dtMeshTile* tile = Mesh().getTile(slot);
            // Detour hands out a slot even when no tile is loaded in it; the missing header tells
            // them apart.
            if (tile != nullptr && tile->header != nullptr) {
                visit(*tile, slot);
            }
        }
    }
    // The index of a polygon among all the mesh's polygons.
    int PolygonIndex(dtPolyRef ref) const {
        // With tile bases 0 and 40, polygon 3 of slot 1 gets index 43. A slot outside the table
        // gives -1.
        unsigned int salt = 0, slot = 0, poly = 0;
        mesh->decodePolyId(ref, salt, slot, poly);
        return slot < tileBase.size() ? tileBase[slot] + static_cast<int>(poly) : -1;
    }
};

NavMesh::NavMesh(const NavMeshSettings& settings)
    : _settings(settings), _detour(std::make_unique<Detour>()) {}

// Defined here because unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshBuildInput& input, std::string* error) {
    std::optional<NavMeshBake> bake = BakeNavMesh(input, error);
    if (!bake) {
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh(new NavMesh(input.settings));
    if (!mesh->Init(std::move(*bake), error)) {
        return nullptr;
    }
    mesh->LabelIslands();
    return mesh;
}

bool NavMesh::Init(NavMeshBake bake, std::string* error) {
    Detour& d = *_detour;
    const auto fail = [error] {
        if (error != nullptr) {
            *error = "navigation mesh build failed while loading the Detour tile";
        }
        return false;
    };
    if (d.mesh == nullptr || d.query == nullptr) {
        return fail();
    }
    // The tiles' bytes belong to us (flags 0), not to Detour.
    if (!bake.tiled) {
        // An untiled bake must hold at least one tile. Detour takes the mesh parameters from that
        // tile's header, so none are filled in here.
        d.tiles.push_back(std::move(bake.tiles.front().data));
        if (dtStatusFailed(d.mesh->init(d.tiles.back().data(), static_cast<int>(d.tiles.back().size()), 0))) {
            return fail();
        }
    } else {
        dtNavMeshParams params{};
        std::copy(bake.origin, bake.origin + 3, params.orig);
        params.tileWidth = bake.tileSize;
        params.tileHeight = bake.tileSize;
        params.maxTiles = bake.maxTiles;
        // Up to 16384 polygons per tile take 14 bits of a reference. Where references have 32
        // bits, 18 remain for tile and salt, and Detour insists on 10 for the salt, so init fails
        // above 256 tiles.
        params.maxPolys = 1 << 14;
        if (dtStatusFailed(d.mesh->init(&params))) {
            return fail();
        }
        for (NavMeshTile& tile : bake.tiles) {
            // Moved into our own list before Detour gets the pointer, because bake and its tiles
            // are gone when Init returns.
            d.tiles.push_back(std::move(tile.data));
            if (dtStatusFailed(d.mesh->addTile(d.tiles.back().data(), static_cast<int>(d.tiles.back().size()),
                                               0, 0, nullptr))) {
                return fail();
            }
        }
    }
    if (dtStatusFailed(d.query->init(d.mesh, kQueryNodes))) {
        return fail();
    }
    // A polygon passes when it shares at least one flag with this mask, so one with no flags set
    // is still refused.
    d.filter.setIncludeFlags(0xffff);
    d.tileBase.assign(static_cast<std::size_t>(d.Mesh().getMaxTiles()), 0);
    int count = 0;
    d.ForEachTile([&](const dtMeshTile& tile, int slot) {
        // A running sum: tiles of 40 and 25 polygons get bases 0 and 40, which makes the indices
        // run from 0 to 64 without gaps.
        d.tileBase[static_cast<std::size_t>(slot)] = count;
        count += tile.header->polyCount;
    });
    return true;
}

// Islands are the polygon groups joined by links; two points are reachable
// from each other exactly when their polygons share one. Knowing this up
// front spares a path search that would flood a whole island to say no.
void NavMesh::LabelIslands() {
    const Detour& d = *_detour;
    const int count = polygonCount();
    std::vector<int> parent(static_cast<std::size_t>(count));
    std::iota(parent.begin(), parent.end(), 0);
    d.ForEachTile([&](const dtMeshTile& tile, int slot) {
        const int base = d.tileBase[static_cast<std::size_t>(slot)];
        for (int i = 0; i < tile.header->polyCount; ++i) {
            for (unsigned int link = tile.polys[i].firstLink; link != DT_NULL_LINK;
                 link = tile.links[link].next) {
                const int other = d.PolygonIndex(tile.links[link].ref);
                if (other >= 0) {
                    // Merges the two groups whichever way the link points, so a one-way link joins
                    // them as well.
                    parent[Root(parent, base + i)] = Root(parent, other);
                }
            }
        }
    });
    _islandOfPolygon.resize(parent.size());
    for (int i = 0; i < count; ++i) {
        // Stores the final representative, so IslandOf is a plain lookup. The labels are polygon
        // indices and need not be consecutive: two islands may be labelled 0 and 57.
        _islandOfPolygon[i] = Root(parent, i);
    }
}

int NavMesh::IslandOf(std::uint64_t polygon) const {
    const int index = _detour->PolygonIndex(static_cast<dtPolyRef>(polygon));
    return index >= 0 && static_cast<std::size_t>(index) < _islandOfPolygon.size() ? _islandOfPolygon[index]
                                                                                   : -1;
}

int NavMesh::polygonCount() const {
    int count = 0;
    _detour->ForEachTile([&count](const dtMeshTile& tile, int) { count += tile.header->polyCount; });
    return count;
}

float NavMesh::walkableArea() const {
    double area = 0.0;
    _detour->ForEachTile([&area](const dtMeshTile& tile, int) {
        for (int i = 0; i < tile.header->polyCount; ++i) {
            const dtPoly& poly = tile.polys[i];
            // A fan from the first corner; polygons are convex.
            const float* a = &tile.verts[poly.verts[0] * 3];
            for (int k = 1; k + 1 < poly.vertCount; ++k) {
                const float* b = &tile.verts[poly.verts[k] * 3];
                const float* c = &tile.verts[poly.verts[k + 1] * 3];
                // Half the cross product on x and z, so slopes count by their footprint. Corners
                // (0,0), (4,0) and (4,3) give 0.5 * |4 * 3 - 4 * 0| = 6.
                area += 0.5 * std::abs((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2]));
            }
        }
    });
    return static_cast<float>(area);
}

int NavMesh::islandCount() const {
    std::vector<int> roots(_islandOfPolygon);
    // unique only merges equal neighbours, so the copied labels are sorted first.
    std::sort(roots.begin(), roots.end());
    return static_cast<int>(std::unique(roots.begin(), roots.end()) - roots.begin());
}

std::optional<NavMeshPoint> NavMesh::Locate(const glm::vec3& point, float maxDistance) const {
    const float extents[3] = {maxDistance, kVerticalReach, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        _detour->query->findNearestPoly(glm::value_ptr(point), extents, &_detour->filter, &ref, nearest);
    // Detour reports success even when no polygon lies in the box, and then leaves the reference
    // 0.
    if (dtStatusFailed(status) || ref == 0) {
        return std::nullopt;
    }
    const glm::vec3 found = ToVec(nearest);
    // With maxDistance 1, a hit 0.9 away on both x and z fits the box but is about 1.27 away and
    // is refused. The small slack absorbs rounding.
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
    // The last polygon visited is where the move ended; returning it lets the next move start
    // there without another Locate.
    NavMeshPoint out{ToVec(result), visited[visitedCount - 1]};
    float height = 0.0f;
    // moveAlongSurface does not put its result on the surface's height, so the height is looked up
    // separately; if that fails, the result's own y stays.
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
    // Both conditions matter to callers: an incomplete path still returns corners, leading to the
    // closest polygon the search reached.
    path.complete = polys[polyCount - 1] == end.polygon && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    float endPos[3] = {end.position.x, end.position.y, end.position.z};
    if (!path.complete) {
        // The corridor ends short of the goal, so the path aims at the point of its last polygon
        // nearest to it.
        _detour->query->closestPointOnPoly(polys[polyCount - 1], glm::value_ptr(end.position), endPos,
                                           nullptr);
    }
    std::vector<float> points(kMaxCorners * 3);
    int cornerCount = 0;
    // Pulls the polygon corridor tight into the corner points where the route bends, including its
    // start and end.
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
    // Sharing an island is not enough, as the node and polygon limits can still cut the search
    // short.
    if (!path || !path->complete) {
        return std::nullopt;
    }
    // A member is not moved implicitly on return; without std::move the corners would be copied.
    return std::move(path->corners);
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    if (auto found = Locate(point, maxDistance)) {
        return found->position;
    }
    return std::nullopt;
}

bool NavMesh::IsOnMesh(const glm::vec3& point, float tolerance) const {
    // The tolerance is horizontal only: a point well above or below the mesh can still count,
    // within kVerticalReach.
    return Locate(point, tolerance).has_value();
}

bool NavMesh::IsReachable(const glm::vec3& a, const glm::vec3& b) const {
    const auto start = Locate(a, _settings.querySnapDistance);
    const auto end = Locate(b, _settings.querySnapDistance);
    // Compares island labels without searching, so the search limits that can make FindPath fail
    // play no part.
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
    // Detour sets t to FLT_MAX when the ray reaches its end without meeting a wall. Nullopt
    // therefore means no hit as well as no start on the mesh.
    if (dtStatusFailed(status) || t == FLT_MAX) {
        return std::nullopt;
    }
    NavMeshHit hit;
    // t is the fraction of the way to the wall: from x 2 towards x 10, t 0.25 gives x 4. The
    // height stays that of the start.
    hit.position = start->position + (end - start->position) * t;
    hit.normal = ToVec(normal);
    // Measured from the snapped start, which may lie up to querySnapDistance away from the point
    // passed in.
    hit.distance = math::FlatDistance(start->position, hit.position);
    return hit;
}

}  // namespace engine
