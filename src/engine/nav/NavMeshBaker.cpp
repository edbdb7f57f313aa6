/*
 * Turns walkable floors and box obstacles into Detour tile data by way of Recast. BakeNavMesh
 * checks the settings, gathers the floors into one triangle list and sizes the grid; a small map
 * is then baked as a single tile, a large one by BakeTiled as many. Both routes go through
 * BakeTile, whose stages each consume the result of the one before and end in ToDetour. A failing
 * step writes its reason through Fail and returns nothing. Threads share the detail mesh of a
 * single tile, or take whole tiles of a large map.
 */
#include "engine/nav/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

// Recast reports failures through its context's log; keep the last error line.
class BakeContext : public rcContext {
  public:
    // Logging has to be switched on in the base class, or doLog is not called and lastError stays
    // empty.
    BakeContext() : rcContext(true) {}
    std::string lastError;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) {
            lastError.assign(msg, static_cast<std::size_t>(len));
        }
    }
};

// Recast's objects must go back through its own free functions, not delete. With the function as a
// template argument, the deleter needs no stored state.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Detour's standard query filter passes a polygon when its flags share a bit with the filter's, so
// a polygon with no flag at all cannot be walked.
constexpr unsigned short kWalkFlag = 1;

// All floors in one list, three indices per triangle. Points are not shared between floors, even
// where their outlines touch.
struct FloorSoup {
    std::vector<float> verts;  // x, y, z per point
    std::vector<int> tris;
};

// Returns false so that a bool function can report and leave in one statement; `error` may be
// null.
bool Fail(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
    return false;
}

bool ValidateSettings(const NavMeshSettings& s, std::string* error) {
    // Written as !(x > 0) so that NaN is refused as well. MakeConfig divides by both sizes.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) {
        return Fail(error, "navigation mesh settings: cell size and cell height must be positive");
    }
    if (!(s.agentHeight > 0.0f) || !(s.agentRadius >= 0.0f) || !(s.maxClimb >= 0.0f)) {
        return Fail(error,
                    "navigation mesh settings: agent height must be positive, agent radius and max climb "
                    "not negative");
    }
    return true;
}

bool CollectFloors(const NavMeshBuildInput& input, FloorSoup& soup, std::string* error) {
    if (input.floors.empty()) {
        return Fail(error, "navigation mesh is empty: the input has no walkable floor");
    }
    for (std::size_t f = 0; f < input.floors.size(); ++f) {
        const NavMeshFloor& floor = input.floors[f];
        const std::vector<int> tris = floor.Triangulate();
        // One bad floor fails the whole bake instead of leaving a hole in the mesh.
        if (tris.empty()) {
            return Fail(error, "navigation mesh input: floor " + std::to_string(f) +
                                   " has fewer than 3 points, no area or crosses itself");
        }
        // Taken before this floor's points are added: after a first floor of 4 points the base is
        // 4, and triangle 0, 1, 2 of the second becomes 4, 5, 6.
        const int base = static_cast<int>(soup.verts.size() / 3);
        for (const glm::vec3& p : floor.outline) {
            soup.verts.insert(soup.verts.end(), {p.x, p.y, p.z});
        }
        for (int i : tris) {
            soup.tris.push_back(base + i);
        }
    }
    return true;
}

// Converts the settings from world units into the cell counts Recast works in. Border and tile
// size stay 0 here; BakeTiled fills them in for its tiles.
rcConfig MakeConfig(const NavMeshSettings& s, const FloorSoup& soup) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Height rounds up and climb rounds down, so the grid never grants more than the settings
    // allow. With cells 0.25 high, a height of 1.8 takes 8 cells and a climb of 0.4 takes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    // A hair under the radius before rounding up, so 0.35 / 0.1 erodes 4 cells
    // and not 5 (and 0.35 / 0.2 erodes 2).
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize - 1e-4f));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 0.8f;
    // Region sizes are set in world units (0.8 and 2 units across), so a
    // coarser cell drops and merges the same pieces of floor.
    const auto cells = [&s](float units) { return static_cast<int>(std::lround(units / s.cellSize)); };
    // Areas are counted in cells. A cell size of 0.2 gives 4 x 4 = 16 and 10 x 10 = 100; a size of
    // 0.4 gives 4 and 25.
    cfg.minRegionArea = cells(0.8f) * cells(0.8f);
    cfg.mergeRegionArea = cells(2.0f) * cells(2.0f);
    // The most vertices a Detour polygon can hold; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(soup.verts.data(), static_cast<int>(soup.verts.size() / 3), cfg.bmin, cfg.bmax);
    // Room below the floors and headroom above them, so spans never touch the grid's ends.
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += s.agentHeight + 1.0f;
    // Comes after the bounds are final, since the grid's width and height are derived from their x
    // and z extent.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Obstacles close the floor under their footprint rather than being voxelised:
// a voxelised box leaves a walkable top and, when tall, a walkable floor cell
// inside its shell. Marking keeps a wall solid at any height.
void MarkObstacles(BakeContext& ctx, const NavMeshBuildInput& input, const NavMeshSettings& s,
                   rcCompactHeightfield& chf) {
    // Walls thinner than a cell would slip between cell centres and leave gaps.
    const float minHalf = s.cellSize * 0.75f;
    for (const NavMeshBox& box : input.obstacles) {
        NavMeshBox grown = box;
        // Widens thin sides to one and a half cells and leaves the height alone: with cells of
        // 0.2, a wall 0.1 thick is marked as 0.3.
        grown.size.x = std::max(box.size.x, 2.0f * minHalf);
        grown.size.z = std::max(box.size.z, 2.0f * minHalf);
        float verts[12];
        const auto corners = grown.Footprint(box.bottom());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            verts[i * 3 + 0] = corners[i].x;
            verts[i * 3 + 1] = corners[i].y;
            verts[i * 3 + 2] = corners[i].z;
        }
        // The range starts an agent's height below the box, so floor with too little room beneath
        // it closes too. For an agent of 1.8, a box whose bottom is at 1.5 closes floor at 0
        // (range from -0.3), while one at 2.5 leaves it open (from 0.7).
        rcMarkConvexPolyArea(&ctx, verts, 4, box.bottom() - s.agentHeight, box.top(), RC_NULL_AREA, chf);
    }
}

bool HasWalkableSpan(const rcCompactHeightfield& chf) {
    return std::any_of(chf.areas, chf.areas + chf.spanCount,
                       [](unsigned char a) { return a != RC_NULL_AREA; });
}

// Names the stage that failed and adds Recast's own last error, if it logged one.
std::string Stage(const BakeContext& ctx, const char* stage) {
    std::string text = std::string("navigation mesh build failed while ") + stage;
    if (!ctx.lastError.empty()) {
        text += ": " + ctx.lastError;
    }
    return text;
}

// A run of another mesh's polygons, borrowing its arrays (and freeing none of them).
class PolyRun {
  public:
    // The vertices are passed whole because polygons index into the full array; the per-polygon
    // arrays start at `first`. A polygon takes 2 * nvp entries, its vertices and then its
    // neighbours, so with nvp 6 a run from polygon 10 starts at entry 120. `whole` must outlive
    // the run.
    PolyRun(const rcPolyMesh& whole, int first, int count) {
        const auto nvp = static_cast<std::size_t>(whole.nvp);
        const auto at = static_cast<std::size_t>(first);
        _mesh.verts = whole.verts;
        _mesh.polys = whole.polys + at * 2 * nvp;
        _mesh.regs = whole.regs + at;
        _mesh.flags = whole.flags + at;
        _mesh.areas = whole.areas + at;
        _mesh.nverts = whole.nverts;
        _mesh.npolys = count;
        _mesh.maxpolys = count;
        _mesh.nvp = whole.nvp;
        rcVcopy(_mesh.bmin, whole.bmin);
        rcVcopy(_mesh.bmax, whole.bmax);
        _mesh.cs = whole.cs;
        _mesh.ch = whole.ch;
        _mesh.borderSize = whole.borderSize;
        _mesh.maxEdgeError = whole.maxEdgeError;
    }
    ~PolyRun() {
        // rcPolyMesh frees the arrays it still holds when destroyed; these belong to the whole
        // mesh, so they are let go first.
        _mesh.verts = nullptr;
        _mesh.polys = nullptr;
        _mesh.regs = nullptr;
        _mesh.flags = nullptr;
        _mesh.areas = nullptr;
    }
    PolyRun(const PolyRun&) = delete;
    PolyRun& operator=(const PolyRun&) = delete;
    const rcPolyMesh& mesh() const { return _mesh; }

  private:
    rcPolyMesh _mesh;
};

// The detail mesh. Each polygon's part depends on that polygon and the heightfield alone, so on
// several threads runs of polygons of about equal extent are built apart and joined in order:
// the same mesh, byte for byte, as one call over all of them builds.
bool BuildDetail(BakeContext& ctx, const rcPolyMesh& pmesh, const rcCompactHeightfield& chf,
                 const rcConfig& cfg, unsigned threads, rcPolyMeshDetail& out) {
    constexpr int kFewestPolygonsPerRun = 16;
    // Two runs per thread let a thread that finishes early take another, and the polygon count
    // limits the split: 4 threads and 100 polygons give min(8, 6) = 6 runs.
    const int runs = std::min<int>(static_cast<int>(threads) * 2, pmesh.npolys / kFewestPolygonsPerRun);
    if (threads <= 1 || runs <= 1) {
        return rcBuildPolyMeshDetail(&ctx, pmesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, out);
    }
    // A polygon's share of the work: the cells of its bounds.
    const auto nvp = static_cast<std::size_t>(pmesh.nvp);
    std::vector<double> extent(static_cast<std::size_t>(pmesh.npolys));
    double total = 0.0;
    for (int i = 0; i < pmesh.npolys; ++i) {
        const unsigned short* poly = pmesh.polys + static_cast<std::size_t>(i) * 2 * nvp;
        int minX = std::numeric_limits<int>::max(), maxX = 0, minZ = std::numeric_limits<int>::max(),
            maxZ = 0;
        // Polygons with fewer than nvp vertices are padded with RC_MESH_NULL_IDX, which ends the
        // list.
        for (std::size_t j = 0; j < nvp && poly[j] != RC_MESH_NULL_IDX; ++j) {
            const unsigned short* v = pmesh.verts + static_cast<std::size_t>(poly[j]) * 3;
            minX = std::min<int>(minX, v[0]);
            maxX = std::max<int>(maxX, v[0]);
            minZ = std::min<int>(minZ, v[2]);
            maxZ = std::max<int>(maxZ, v[2]);
        }
        // Both ends of the bounds count: x from 3 to 5 and z from 7 to 7 give 3 * 1 = 3 cells.
        extent[static_cast<std::size_t>(i)] =
            static_cast<double>(maxX - minX + 1) * static_cast<double>(maxZ - minZ + 1);
        total += extent[static_cast<std::size_t>(i)];
    }
    // Holds the first polygon of each run, closed by npolys, so run i covers firsts[i] up to but
    // not including firsts[i + 1].
    std::vector<int> firsts{0};
    double sum = 0.0;
    for (int i = 0; i < pmesh.npolys && static_cast<int>(firsts.size()) < runs; ++i) {
        sum += extent[static_cast<std::size_t>(i)];
        // Cuts after the polygon that brings the sum up to the next equal share. With extents 10,
        // 1, 1, 4 and 2 runs the share is 8, so the first polygon stands alone and the other three
        // form the second run. The second test keeps the last run from being empty.
        if (sum >= total * static_cast<double>(firsts.size()) / runs && i + 1 < pmesh.npolys) {
            firsts.push_back(i + 1);
        }
    }
    firsts.push_back(pmesh.npolys);
    const std::size_t parts = firsts.size() - 1;
    std::vector<rcPolyMeshDetail*> details(parts, nullptr);
    // One char per run and not vector<bool>, whose packed bits threads could not write side by
    // side without a data race.
    std::vector<char> built(parts, 0);
    ParallelFor(parts, std::min<unsigned>(threads, static_cast<unsigned>(parts)), [&](std::size_t i) {
        // Each run logs to its own context, because lastError in a shared one would be written by
        // several threads at once.
        BakeContext own;
        const PolyRun run(pmesh, firsts[i], firsts[i + 1] - firsts[i]);
        details[i] = rcAllocPolyMeshDetail();
        built[i] = details[i] != nullptr && rcBuildPolyMeshDetail(&own, run.mesh(), chf, cfg.detailSampleDist,
                                                                  cfg.detailSampleMaxError, *details[i]);
    });
    // Merging is reached only when all runs were built, so it meets no null or half-made part.
    // Joining in run order keeps detail mesh i belonging to polygon i, which Detour relies on.
    const bool ok = std::all_of(built.begin(), built.end(), [](char b) { return b != 0; }) &&
                    rcMergePolyMeshDetails(&ctx, details.data(), static_cast<int>(parts), out);
    // The parts are freed on success and failure alike; the merge has copied what it needs into
    // `out`.
    for (rcPolyMeshDetail* detail : details) {
        rcFreePolyMeshDetail(detail);
    }
    return ok;
}

std::optional<std::vector<unsigned char>> ToDetour(const rcConfig& cfg, const NavMeshSettings& s,
                                                   rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh,
                                                   int tileX, int tileY, std::string* error) {
    // Detour indexes a tile's vertices with 16 bits. Checking here gives a reason the user can act
    // on, rather than the general failure further down.
    if (pmesh.nverts >= std::numeric_limits<unsigned short>::max()) {
        Fail(error, "navigation mesh build failed: too many vertices for one tile; use a larger cell size");
        return std::nullopt;
    }
    // Recast leaves the flags for the caller to fill, and without them queries would find no
    // polygon to walk on.
    for (int i = 0; i < pmesh.npolys; ++i) {
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    // Taken from the polygon mesh, not from cfg: Recast has already trimmed the border off these
    // bounds, while cfg's still include it.
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.tileX = tileX;
    params.tileY = tileY;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Fail(error, "navigation mesh build failed while creating the Detour tile");
        return std::nullopt;
    }
    // Detour allocated the data, so it is copied into a vector and handed back with dtFree.
    std::vector<unsigned char> bytes(data, data + size);
    dtFree(data);
    return bytes;
}

// One tile through the whole Recast pipeline. `empty` tells a tile with
// nothing walkable (an error only when it is the whole mesh) from a failure.
std::optional<std::vector<unsigned char>> BakeTile(const NavMeshBuildInput& input, const NavMeshSettings& s,
                                                   const FloorSoup& soup, const rcConfig& cfg, int tileX,
                                                   int tileY, unsigned threads, bool& empty,
                                                   std::string* error) {
    // Reset at the start, so that leaving at a failed stage is not mistaken for an empty tile.
    empty = false;
    BakeContext ctx;
    HeightfieldPtr hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Fail(error, Stage(ctx, "creating the heightfield"));
        return std::nullopt;
    }
    // Each floor triangle enters as walkable; the filters, obstacles and erosion that follow can
    // then take area away.
    const std::vector<unsigned char> areas(soup.tris.size() / 3, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                              soup.tris.data(), areas.data(), static_cast<int>(areas.size()), *hf,
                              cfg.walkableClimb)) {
        Fail(error, Stage(ctx, "rasterising the floors"));
        return std::nullopt;
    }
    // The first filter can make low spans walkable again, so the headroom filter runs after it;
    // the other way round, spans too low for the agent could be reopened.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    CompactPtr chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        Fail(error, Stage(ctx, "compacting the heightfield"));
        return std::nullopt;
    }
    // The later stages read the compact form, so the solid heightfield's memory is released early.
    hf.reset();
    MarkObstacles(ctx, input, s, *chf);
    // Eroding after the obstacles are marked keeps agents a radius away from walls too.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        Fail(error, Stage(ctx, "eroding by the agent radius"));
        return std::nullopt;
    }
    if (!HasWalkableSpan(*chf)) {
        empty = true;
        Fail(error, "navigation mesh is empty: no walkable area left after eroding by the agent radius");
        return std::nullopt;
    }
    // Monotone partitioning bakes a 40 x 40 level several times faster than
    // watershed regions; its long thin polygons cost paths nothing, since the
    // corners come from the mesh's outline, not from polygon centres.
    if (!rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Fail(error, Stage(ctx, "building regions"));
        return std::nullopt;
    }
    ContoursPtr cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        Fail(error, Stage(ctx, "tracing contours"));
        return std::nullopt;
    }
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        Fail(error, Stage(ctx, "building polygons"));
        return std::nullopt;
    }
    // Spans can remain walkable and still give no polygon, when the regions they form are below
    // the minimum area and are dropped.
    if (pmesh->npolys == 0) {
        empty = true;
        Fail(error, "navigation mesh is empty: every walkable area left is smaller than the minimum region");
        return std::nullopt;
    }
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !BuildDetail(ctx, *pmesh, *chf, cfg, threads, *dmesh)) {
        Fail(error, Stage(ctx, "building the detail mesh"));
        return std::nullopt;
    }
    return ToDetour(cfg, s, *pmesh, *dmesh, tileX, tileY, error);
}

// A large map: tiles of kTileCells cells a side, each with a border of cells
// around it that Recast needs to erode and partition its edges as a whole
// map would; several threads take tiles off one list.
std::optional<NavMeshBake> BakeTiled(const NavMeshBuildInput& input, NavMeshSettings s, const FloorSoup& soup,
                                     std::string* error) {
    // `s` is a copy, so the caller's settings keep their cell size. The grid has to be worked out
    // again below because the cells may now be larger.
    s.cellSize = std::max(s.cellSize, kLargeMapCellSize);
    const rcConfig whole = MakeConfig(s, soup);
    // Rounds up so a partly filled last tile is kept: with 64 cells a tile, a grid 130 wide gives
    // (130 + 63) / 64 = 3.
    const int tilesX = (whole.width + kTileCells - 1) / kTileCells;
    const int tilesY = (whole.height + kTileCells - 1) / kTileCells;
    const float tileSize = static_cast<float>(kTileCells) * whole.cs;
    // Holds a tile's place and its outcome. The list is complete before the threads start and each
    // job writes to its own entry, so no lock is needed.
    struct Job {
        int x, y;
        std::optional<std::vector<unsigned char>> data;
        bool empty = false;
        std::string error;
    };
    std::vector<Job> jobs;
    for (int y = 0; y < tilesY; ++y) {
        for (int x = 0; x < tilesX; ++x) {
            jobs.push_back({x, y, std::nullopt, false, {}});
        }
    }
    const auto bake = [&](Job& job) {
        rcConfig cfg = whole;
        cfg.tileSize = kTileCells;
        // Erosion eats walkableRadius cells inwards from the grid's edge; the three extra keep
        // that loss clear of the tile itself. A radius of 4 cells gives a border of 7.
        cfg.borderSize = cfg.walkableRadius + 3;
        cfg.width = cfg.height = kTileCells + cfg.borderSize * 2;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // Widens the tile by the border on x and z and keeps the map's full height range. With 64
        // cells of 0.25 and a border of 7, tile 1 runs from 16 - 1.75 = 14.25 to 32 + 1.75 = 33.75
        // past the origin, which is 78 cells, or 64 + 2 * 7.
        cfg.bmin[0] = whole.bmin[0] + static_cast<float>(job.x) * tileSize - border;
        cfg.bmin[2] = whole.bmin[2] + static_cast<float>(job.y) * tileSize - border;
        cfg.bmax[0] = whole.bmin[0] + static_cast<float>(job.x + 1) * tileSize + border;
        cfg.bmax[2] = whole.bmin[2] + static_cast<float>(job.y + 1) * tileSize + border;
        // Each tile gets one thread, since the tiles themselves are already spread over the
        // threads.
        job.data = BakeTile(input, s, soup, cfg, job.x, job.y, 1, job.empty, &job.error);
    };
    ParallelFor(jobs.size(), s.bakeOnThreads ? WorkerThreads(jobs.size()) : 1,
                [&](std::size_t i) { bake(jobs[i]); });
    NavMeshBake out;
    out.tiled = true;
    rcVcopy(out.origin, whole.bmin);
    out.tileSize = tileSize;
    out.maxTiles = tilesX * tilesY;
    // Gathered in grid order once all jobs are done, so the order of the tiles and the error
    // reported do not depend on which thread finished first. Tiles with nothing walkable are left
    // out.
    for (Job& job : jobs) {
        if (job.data) {
            out.tiles.push_back({job.x, job.y, std::move(*job.data)});
        } else if (!job.empty) {
            Fail(error, job.error);
            return std::nullopt;
        }
    }
    if (out.tiles.empty()) {
        Fail(error, "navigation mesh is empty: no walkable area left after eroding by the agent radius");
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<NavMeshBake> BakeNavMesh(const NavMeshBuildInput& input, std::string* error) {
    FloorSoup soup;
    if (!ValidateSettings(input.settings, error) || !CollectFloors(input, soup, error)) {
        return std::nullopt;
    }
    const rcConfig cfg = MakeConfig(input.settings, soup);
    // The grid's cell count at the requested cell size picks the route: 1000 by 800 cells is
    // 800000, and goes to tiles if largeMapCells is below that.
    if (static_cast<long>(cfg.width) * static_cast<long>(cfg.height) > input.settings.largeMapCells) {
        return BakeTiled(input, input.settings, soup, error);
    }
    bool empty = false;
    // The grid here is the whole map without a border, and the threads serve to build its detail
    // mesh.
    std::optional<std::vector<unsigned char>> tile =
        BakeTile(input, input.settings, soup, cfg, 0, 0, input.settings.bakeOnThreads ? WorkerThreads(4) : 1,
                 empty, error);
    if (!tile) {
        return std::nullopt;
    }
    // A single tile sits at 0, 0; the origin, tile size and tile count are filled in on the tiled
    // route alone.
    NavMeshBake out;
    out.tiles.push_back({0, 0, std::move(*tile)});
    return out;
}

}  // namespace engine
