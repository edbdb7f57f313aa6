// Frame time of a level-sized scene: 200 wall boxes, 40 characters (capsules)
// and 40 vision cones rebuilt every frame, drawn offscreen through the real
// window path. Skips when no GL context can be made.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AllocationsPerIteration.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

// A cone's sector rebuilt as the vision cones rebuild theirs: into the mesh's own storage.
void RebuildCone(engine::Mesh& mesh, float phase, std::vector<glm::vec3>& vertices,
                 std::vector<std::uint32_t>& triangles) {
    // The fan has 62 vertices, the apex at index 0 and 61 rim points, because 60 slices need both
    // their edges.
    constexpr int kRays = 60;
    // assign here and clear below keep the vectors' capacity, so once they have grown a rebuild
    // reuses their storage.
    vertices.assign(1, glm::vec3(0.0f));
    for (int i = 0; i <= kRays; ++i) {
        // 90.0f * i is a float product, so the division keeps its fraction: i = 0 gives -45
        // degrees, 30 gives 0 (straight along +z) and 60 gives 45.
        const float a = glm::radians(-45.0f + 90.0f * i / kRays);
        // The radius stays between 3 and 4, and since phase moves the ripple, each frame has new
        // vertex data to send.
        const float r = 4.0f - std::abs(std::sin(a * 7 + phase));  // clipped by walls
        vertices.emplace_back(std::sin(a) * r, 0.01f, std::cos(a) * r);
    }
    triangles.clear();
    for (std::uint32_t i = 0; i < kRays; ++i) {
        // Slice i joins the apex to rim points i + 1 and i + 2; the last one, i = 59, uses 60 and
        // 61, the end of the vertex list.
        triangles.insert(triangles.end(), {0, i + 1, i + 2});
    }
    mesh.AssignVertices(vertices);
    mesh.AssignTriangles(triangles);
    mesh.RecalculateNormals();
}

void BM_RenderLevel(benchmark::State& state) {
    // The final 0 leaves a driver already set in the environment in place. This has to come before
    // the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = engine::Window::Create({"bench", {414, 896}, false, false}, error);
    if (window == nullptr) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    // Declared after the window, so the renderer and the world are destroyed before it.
    engine::Renderer renderer;
    engine::World world;
    auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 14, -9});
    camera.transform().LookAt({0, 0, 0});

    auto wallMesh = engine::Mesh::Box({1, 2, 1});
    auto wall = std::make_shared<engine::Material>(glm::vec4(0.6f, 0.6f, 0.65f, 1));
    for (int i = 0; i < 200; ++i) {
        auto& o = world.CreateObject("wall");
        // The integer division picks the row: i = 45 is column 5 of row 2, so x = -5 and z = -6.
        o.transform().SetPosition({(i % 20) - 10.0f, 1, (i / 20) * 2.0f - 10.0f});
        o.AddComponent<engine::MeshRenderer>(wallMesh, wall);
    }
    auto body = engine::Mesh::Capsule(0.3f, 1.6f);
    auto skin = std::make_shared<engine::Material>(glm::vec4(0.8f, 0.3f, 0.2f, 1));
    auto coneColour = std::make_shared<engine::Material>(glm::vec4(1, 1, 0, 0.35f), false);
    std::vector<std::shared_ptr<engine::Mesh>> cones;
    for (int i = 0; i < 40; ++i) {
        auto& c = world.CreateObject("character");
        c.transform().SetPosition({(i % 8) * 2.5f - 9.0f, 0.8f, (i / 8) * 4.0f - 9.0f});
        c.AddComponent<engine::MeshRenderer>(body, skin);
        auto& cone = world.CreateObject("cone");
        // Multiplying by (1, 0, 1) drops the height: character 13 stands at (3.5, 0.8, -5), its
        // cone at (3.5, 0, -5).
        cone.transform().SetPosition(c.transform().position() * glm::vec3(1, 0, 1));
        // The capsule mesh is shared, but each cone owns a mesh, so 40 separate meshes are
        // rewritten every frame.
        cones.push_back(std::make_shared<engine::Mesh>("View Mesh"));
        cone.AddComponent<engine::MeshRenderer>(cones.back(), coneColour);
    }
    const glm::ivec2 size = window->drawableSize();
    float phase = 0.0f;
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    for (int warm = 0; warm < 3; ++warm) {  // buffers and GPU copies at their size
        for (auto& mesh : cones) {
            RebuildCone(*mesh, phase, vertices, triangles);
        }
        renderer.Render(world, size);
        window->Swap();
    }
    // Created after the warm-up, when the two scratch vectors have already grown to their full
    // size.
    bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        phase += 0.05f;
        for (auto& mesh : cones) {
            RebuildCone(*mesh, phase, vertices, triangles);
        }
        renderer.Render(world, size);
        window->Swap();
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_RenderLevel)->Unit(benchmark::kMillisecond);

}  // namespace
