#pragma once

namespace engine {

// How the navigation mesh is baked and how far queries reach. The defaults
// suit indoor levels of 10 to 40 units across walked by characters of about
// 0.35 radius and 1.8 height.
struct NavMeshSettings {
    float agentRadius = 0.35f;  // the mesh keeps this far from walls and floor edges
    float agentHeight = 1.8f;   // obstacles lower than this overhead still block
    float maxClimb = 0.4f;      // floors this close in height join up
    float cellSize = 0.1f;      // horizontal voxel size: smaller is finer and slower
    // A map whose grid at cellSize would have more cells than this bakes at a
    // cell of at least 0.2, in tiles baked on several threads: the agent
    // radius still erodes 0.4 and the walkable area stays within about a
    // percent (faces off the coarse grid close the cell they cross), at a
    // quarter of the cells.
    long largeMapCells = 400000;
    // Whether a bake may share its work with other threads. The mesh is the same either way.
    bool bakeOnThreads = true;
    float cellHeight = 0.1f;    // vertical voxel size
    // How far a query point may lie from the mesh and still count as on it. Characters
    // stand in the margin the agent radius keeps clear of walls, so this reaches past it.
    float querySnapDistance = 1.0f;
};

}  // namespace engine
