#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/BillboardParticle.h"

namespace engine {

class UiDrawList;
class World;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
};

// Draws a world into the current OpenGL context's default framebuffer:
//   1. clear to the main camera's clear colour (Camera::FindMain)
//   2. opaque MeshRenderers, lit by the first DirectionalLight plus ambient
//      (Shaders.h), each cut open around its renderer's cutouts
//   3. Decals on the floor (blended, no depth writes): marks and soft shadows
//   4. translucent MeshRenderers ("_Color" alpha below 1), back to front
//   5. particles, as camera-facing squares: those of every enabled
//      ParticleSystem, or what a feed set with SetParticleFeed returns
//   6. the UI draw list, in screen pixels, over everything
// Meshes and textures are plain data; the renderer keeps one GPU copy of
// each, refreshed when its version changes and freed once the data is gone.
// It needs a current GL 3.3 core context (or GLES 3.0) for its whole life.
class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // False when the shaders did not build (the message is in error()).
    bool ok() const;
    const std::string& error() const;

    void SetParticleFeed(ParticleFeed feed);

    // The UI draws over the world, the overlay (a full-screen video of a platform service)
    // over the UI.
    void Render(const World& world, glm::ivec2 framebufferSize, const UiDrawList* ui = nullptr,
                const UiDrawList* overlay = nullptr);
    const RenderStats& stats() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
