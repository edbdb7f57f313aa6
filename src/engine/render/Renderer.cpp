/*
 * Turns a world into OpenGL draw calls, with the GL objects held in Impl. Render clears the
 * screen, DrawWorld walks the objects into lists and draws opaque meshes, decals, translucent
 * meshes and particles, and DrawUi paints flat lists on top. Upload and TextureFor make a GPU copy
 * when something is first drawn and refresh it by version; Sweep, late in the frame, frees the
 * copies whose data is gone. Particles and UI share one vertex buffer, refilled for each use.
 * Passes build on GL state set by earlier ones, so their order matters.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MipLevels.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

namespace {

// The weak pointer lets the mesh die while its entry waits for Sweep. A vao of 0 means the GL
// objects have yet to be made.
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    std::uint64_t version = 0;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    // The buffers' storage in bytes: an edit that fits is written into it.
    GLsizeiptr vertexBytes = 0;
    GLsizeiptr indexBytes = 0;
};

// An id of 0 marks an entry that TextureFor has just added and that has no GL texture yet.
struct GpuTexture {
    std::weak_ptr<const Texture> owner;
    std::uint64_t version = 0;
    GLuint id = 0;
};

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// One mesh to draw this frame. meshRef keeps the mesh alive, but material and cutouts point at
// what the renderer component holds, so an item must not be read after the frame. DrawWorld clears
// the lists before it fills them again.
struct DrawItem {
    const Mesh* mesh;
    std::shared_ptr<const Mesh> meshRef;
    const Material* material;
    glm::mat4 model;
    float depth;  // along the camera's forward, for sorting translucent items
    int order;    // in the walk of the world, which breaks ties of depth
    std::span<const glm::vec4> cutouts;
};

// How one draw is shaded, beyond its mesh and placement.
struct Shading {
    glm::vec4 color{1.0f};
    bool lit = false;
    const std::shared_ptr<const Texture>* texture = nullptr;
    const Material* material = nullptr;  // top colour and world tiling, when there is one
    std::span<const glm::vec4> cutouts;
};

// These defaults light the world when the walk finds no enabled DirectionalLight. The vector
// points from the surface towards the light; normalising divides it by about 1.137, which gives
// roughly (0.26, 0.88, -0.40).
struct Light {
    glm::vec3 toLight{glm::normalize(glm::vec3(0.3f, 1.0f, -0.45f))};
    glm::vec3 color{0.8f};
    glm::vec3 ambient{0.35f};
};

}  // namespace

struct Renderer::Impl {
    ShaderProgram meshProgram;
    ShaderProgram spriteProgram;
    std::string error;
    bool ok = false;
    ParticleFeed particleFeed;
    RenderStats stats;

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
    GLuint whiteTexture = 0;
    GLuint spriteVao = 0;
    GLuint spriteVbo = 0;
    // Shared by the decals that have no mesh of their own. It lives as long as Impl, so Sweep
    // never finds it expired.
    std::shared_ptr<Mesh> decalQuad = Mesh::Quad();
    std::vector<BillboardParticle> particles;
    std::vector<SpriteVertex> spriteVertices;
    // Per-frame lists, kept for their storage so a frame allocates nothing.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> translucent;
    std::vector<const Decal*> decals;
    std::vector<float> interleaved;

    Impl();
    ~Impl();

    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    void Sweep();

    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model, const Shading& shading);
    void DrawItemMesh(const DrawItem& item);
    void DrawDecal(const Decal& decal);
    void DrawSprites(const glm::mat4& matrix, GLint first, GLsizei count);
    void DrawWorld(const World& world, const Camera& camera, float aspect);
    void DrawParticles(const World& world, const Camera& camera, const glm::mat4& viewProjection);
    void DrawUi(const UiDrawList& ui, glm::ivec2 size);
};

Renderer::Impl::Impl() {
    // The && stops at the first failure: if the mesh shader does not build, the sprite shader is
    // not tried, and the message below is the mesh shader's. The GL objects further down are made
    // either way, so the destructor need not ask which case it was.
    ok = meshProgram.Build("mesh shader", shaders::kMeshVertex, shaders::kMeshFragment) &&
         spriteProgram.Build("sprite shader", shaders::kSpriteVertex, shaders::kSpriteFragment);
    if (!ok) {
        error = !meshProgram.error().empty() ? meshProgram.error() : spriteProgram.error();
        log::Error("Renderer: " + error);
    }
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // A single white texel, bound for draws that have no texture of their own, particles included.
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    // The buffer must be bound before the attribute pointers are set, because each pointer records
    // the buffer bound at that moment. Later uploads refill this same buffer, so the vertex array
    // never needs setting up again.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
}

Renderer::Impl::~Impl() {
    for (auto& [key, m] : meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [key, t] : textures) {
        glDeleteTextures(1, &t.id);
    }
    glDeleteTextures(1, &whiteTexture);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteVbo);
}

GpuMesh& Renderer::Impl::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // Adds an empty entry for a mesh not seen before. The reference handed back stays good while
    // other meshes are added, since an unordered_map does not move its elements when it grows;
    // only erasing the entry in Sweep ends it.
    GpuMesh& gpu = meshes[mesh.get()];
    // A new mesh may reuse a freed one's address: the owner check tells them apart.
    const bool sameOwner = !gpu.owner.expired() && gpu.owner.lock() == mesh;
    if (sameOwner && gpu.version == mesh->version()) {
        return gpu;
    }
    // Done once per entry; a new mesh at a reused address takes over these objects. Each vertex is
    // 8 floats, 32 bytes: position at byte 0, normal at 12, texture coordinate at 24. The index
    // buffer is bound while the vertex array is, which makes it part of that array's state.
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    // A mesh edited more than once is a per-frame mesh (cones): tell the driver.
    const GLenum usage = sameOwner ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& uv = mesh->uvs();
    interleaved.clear();
    interleaved.reserve(v.size() * 8);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Normals and texture coordinates may be fewer than the vertices: the rest get a normal
        // pointing up and a coordinate of (0, 0).
        const glm::vec3 normal = i < n.size() ? n[i] : glm::vec3(0, 1, 0);
        const glm::vec2 tex = i < uv.size() ? uv[i] : glm::vec2(0.0f);
        interleaved.insert(interleaved.end(),
                           {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z, tex.x, tex.y});
    }
    // Binding the vertex array brings back its index buffer, which the index uploads below rely
    // on. The vertex buffer binding is not part of that state and has to be made separately.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    const auto vertexBytes = static_cast<GLsizeiptr>(interleaved.size() * sizeof(float));
    const auto indexBytes = static_cast<GLsizeiptr>(mesh->triangles().size() * sizeof(std::uint32_t));
    // The same mesh edited again (a cone) writes into the buffers it has while
    // it fits, instead of making the driver allocate new storage each frame.
    if (sameOwner && vertexBytes <= gpu.vertexBytes && indexBytes <= gpu.indexBytes) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, interleaved.data());
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, mesh->triangles().data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, vertexBytes, interleaved.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh->triangles().data(), usage);
        // The size of the storage, not of the latest mesh data, so the branch above leaves it
        // alone. Four vertices reserve 128 bytes; an edit down to three writes 96 of them, and a
        // return to four still fits without new storage.
        gpu.vertexBytes = vertexBytes;
        gpu.indexBytes = indexBytes;
    }
    gpu.indexCount = static_cast<GLsizei>(mesh->triangles().size());
    gpu.owner = mesh;
    gpu.version = mesh->version();
    return gpu;
}

namespace {

// Every smaller level of the bound texture, down to 1x1, from its pixels.
void UploadMipLevels(const Texture& texture) {
    const std::uint8_t* pixels = texture.pixels().data();
    int width = texture.width();
    int height = texture.height();
    Image level;  // each level is halved from the one before; the full size is read in place
    // Stops after the 1x1 level has been made: an 8x2 texture gives 4x1, 2x1 and 1x1 as levels 1
    // to 3. A texture that is 1x1 already gets no further levels.
    for (GLint index = 1; width > 1 || height > 1; ++index) {
        // From the second round on, pixels points into level itself. That works because HalfSize
        // finishes its result in a new image before the assignment replaces the old one; halving
        // in place would overwrite pixels still to be read.
        level = HalfSize(pixels, width, height);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.rgba.data());
        pixels = level.rgba.data();
        width = level.width;
        height = level.height;
    }
}

}  // namespace

GLuint Renderer::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (texture == nullptr) {
        return whiteTexture;
    }
    // Keyed by address like the meshes, so the owner check is needed here too before the version
    // can be compared.
    GpuTexture& gpu = textures[texture.get()];
    const bool sameOwner = !gpu.owner.expired() && gpu.owner.lock() == texture;
    if (sameOwner && gpu.version == texture->version()) {
        return gpu.id;
    }
    // A texture whose pixels went to the GPU already is never uploaded again (it cannot change).
    if (gpu.id != 0 && sameOwner && texture->pixels().empty()) {
        gpu.owner = texture;
        // Taking over the version lets the next call return at the first check.
        gpu.version = texture->version();
        return gpu.id;
    }
    if (gpu.id == 0) {
        glGenTextures(1, &gpu.id);
    }
    // An id taken over from a freed texture still carries that one's filter and wrap settings, so
    // they are all set again along with the pixels.
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    const GLint filter = texture->filter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool repeat = texture->wrap() == Texture::Wrap::Repeat;
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only repeating textures get smaller levels below, so only they may use a mipmapped filter.
    // With one on a texture that lacks its levels, GL treats the texture as incomplete and its
    // image is not sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    repeat && filter == GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (repeat) {
        UploadMipLevels(*texture);
    }
    // Must come after the smaller levels are made, since they are computed from the texture's
    // pixels. The version is read after this call, so the entry holds the one that the next lookup
    // will compare.
    texture->Uploaded();
    gpu.owner = texture;
    gpu.version = texture->version();
    return gpu.id;
}

// Frees the GL objects of entries whose owner has expired. The map's keys may be dangling by then,
// so they are never dereferenced. The draw lists still hold this frame's meshes, so a mesh
// released elsewhere goes at the earliest once a later DrawWorld has cleared them.
void Renderer::Impl::Sweep() {
    std::erase_if(meshes, [](const auto& entry) {
        GpuMesh m = entry.second;
        if (!m.owner.expired()) {
            return false;
        }
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        return true;
    });
    std::erase_if(textures, [](const auto& entry) {
        if (!entry.second.owner.expired()) {
            return false;
        }
        GLuint id = entry.second.id;
        glDeleteTextures(1, &id);
        return true;
    });
}

void Renderer::Impl::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const glm::mat4& model,
                              const Shading& shading) {
    // Upload may bind another vertex array or none at all, depending on whether the copy was
    // current, so the right one is bound again before drawing. The mesh program must already be in
    // use, which DrawWorld sees to.
    const GpuMesh& gpu = Upload(mesh);
    if (gpu.indexCount == 0) {
        return;
    }
    const Material* material = shading.material;
    const bool hasTop = material != nullptr && material->HasProperty(Material::kTopColor);
    meshProgram.Set("uModel", model);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: with
    // a scale of (2, 1, 1), a normal's x is halved rather than doubled.
    meshProgram.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    meshProgram.Set("uColor", shading.color);
    // Uniforms keep their value from one draw to the next, so each is set every time, with a
    // neutral value where there is no material or cutout. Otherwise a decal would inherit the
    // tiling or cutouts of the mesh drawn before it.
    meshProgram.Set("uTopColor", hasTop ? material->GetColor(Material::kTopColor) : shading.color);
    meshProgram.Set("uHasTopColor", hasTop ? 1.0f : 0.0f);
    meshProgram.Set("uWorldTiling", material != nullptr ? material->worldTiling() : 0.0f);
    meshProgram.Set("uLit", shading.lit ? 1.0f : 0.0f);
    meshProgram.Set("uCutoutCount", static_cast<int>(shading.cutouts.size()));
    meshProgram.Set("uCutouts", shading.cutouts.data(), static_cast<int>(shading.cutouts.size()));
    glBindTexture(GL_TEXTURE_2D, TextureFor(shading.texture != nullptr ? *shading.texture : nullptr));
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    stats.drawCalls += 1;
    stats.triangles += gpu.indexCount / 3;
}

void Renderer::Impl::DrawItemMesh(const DrawItem& item) {
    Shading shading;
    shading.color = item.material->color();
    shading.lit = item.material->lit();
    // Points at the material's own shared pointer instead of copying it, so the material has to
    // outlive this call.
    shading.texture = &item.material->texture();
    shading.material = item.material;
    shading.cutouts = item.cutouts;
    DrawMesh(item.meshRef, item.model, shading);
}

void Renderer::Impl::DrawDecal(const Decal& decal) {
    const Transform& t = decal.transform();
    const glm::vec3 scale = t.lossyScale();
    // A side near zero would also make the model matrix singular, and DrawMesh has to invert it.
    if (std::abs(scale.x) < 1e-4f || std::abs(scale.z) < 1e-4f) {
        return;  // scaled away with its look
    }
    // Only the turn about the y axis is used, so a decal stays flat however its object is tilted.
    // Size and scale multiply: a size of 2 at a scale of 0.5 stretches the mesh by 1. The small
    // lift, with the polygon offset set in DrawWorld, keeps it from flickering against the floor.
    const glm::mat4 model =
        glm::scale(glm::translate(glm::mat4(1.0f), t.position() + glm::vec3(0, 0.002f, 0)) *
                       glm::mat4_cast(glm::angleAxis(glm::radians(t.eulerAngles().y), glm::vec3(0, 1, 0))),
                   glm::vec3(decal.size().x * scale.x, 1.0f, decal.size().y * scale.z));
    Shading shading;
    shading.color = decal.color();
    shading.texture = &decal.texture();
    if (decal.mesh() != nullptr) {
        DrawMesh(decal.mesh(), model, shading);
    } else {
        DrawMesh(decalQuad, model, shading);
    }
}

void Renderer::Impl::DrawWorld(const World& world, const Camera& camera, float aspect) {
    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * view;
    // What the walk finds besides the lists; captured as one pointer, so the
    // walk's callback fits in place and allocates nothing.
    struct Found {
        glm::mat4 view;
        Light light;
        bool haveLight = false;
        int order = 0;
    } found{view, {}, false, 0};
    opaque.clear();
    translucent.clear();
    decals.clear();
    world.ForEachObject([this, &found](GameObject& o) {
        if (!o.activeInHierarchy() || o.components().empty()) {
            return;
        }
        for (const auto& c : o.components()) {
            if (!c->enabled()) {
                continue;
            }
            if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
                if (r->mesh() == nullptr || r->sharedMaterial() == nullptr) {
                    continue;
                }
                const glm::mat4 model = o.transform().localToWorldMatrix();
                // The last column of the model matrix is the object's origin, so depth is measured
                // there and not at the mesh's nearest point. Large translucent meshes that overlap
                // are ordered by their origins alone.
                const float depth = (found.view * model[3]).z;
                DrawItem item{r->mesh().get(), r->mesh(),   r->sharedMaterial().get(), model, depth,
                              found.order++,   r->cutouts()};
                (r->sharedMaterial()->IsTranslucent() ? translucent : opaque).push_back(std::move(item));
            } else if (auto* d = dynamic_cast<Decal*>(c.get())) {
                decals.push_back(d);
            } else if (auto* l = dynamic_cast<DirectionalLight*>(c.get()); l != nullptr && !found.haveLight) {
                // The first enabled light in the walk wins and later ones are ignored. Its forward
                // is the way the light travels, hence the minus sign to point back towards it.
                found.haveLight = true;
                found.light = {-o.transform().forward(), l->color(), l->ambient()};
            }
        }
    });
    const Light& light = found.light;
    // Back to front, ties in the walk's order (a stable order without the
    // buffer std::stable_sort allocates).
    std::sort(translucent.begin(), translucent.end(), [](const DrawItem& a, const DrawItem& b) {
        // Depths 5, 9 and 5 with orders 0, 1 and 2 are drawn as orders 1, 0, 2. Without the
        // tie-break, items of equal depth could swap between frames and flicker.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });

    meshProgram.Use();
    meshProgram.Set("uViewProjection", viewProjection);
    meshProgram.Set("uToLight", glm::normalize(light.toLight));
    meshProgram.Set("uLightColor", light.color);
    meshProgram.Set("uAmbient", light.ambient);
    meshProgram.Set("uCameraPosition", camera.transform().position());
    meshProgram.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);

    // All of this is set anew each frame because the later passes change it: particles and UI turn
    // culling off, the UI turns the depth test off, and blending is left on.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : opaque) {
        DrawItemMesh(item);
    }

    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending keeps an opaque framebuffer opaque: a source
    // alpha of 0.5 over 1 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5
    // = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here to the end of the particles, depth is tested but not written: opaque meshes still
    // hide what lies behind them, while blended surfaces do not cut holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls decals slightly towards the viewer in depth, so they win over the floor they lie on.
    glPolygonOffset(-1.0f, -1.0f);
    for (const Decal* d : decals) {
        DrawDecal(*d);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const DrawItem& item : translucent) {
        DrawItemMesh(item);
    }
    // Switches to the sprite program, so no DrawMesh call may follow without using the mesh
    // program again.
    DrawParticles(world, camera, viewProjection);
    glDepthMask(GL_TRUE);
}

void Renderer::Impl::DrawSprites(const glm::mat4& matrix, GLint first, GLsizei count) {
    spriteProgram.Set("uMatrix", matrix);
    glDrawArrays(GL_TRIANGLES, first, count);
    stats.drawCalls += 1;
    stats.triangles += count / 3;
}

void Renderer::Impl::DrawParticles(const World& world, const Camera& camera,
                                   const glm::mat4& viewProjection) {
    particles.clear();
    // A feed replaces the walk entirely: with one set, the world's ParticleSystem components are
    // not read. Either way the particles are appended to the list cleared above.
    if (particleFeed) {
        particleFeed(world, particles);
    } else {
        world.ForEachObject([this](GameObject& o) {
            if (!o.activeInHierarchy()) {
                return;
            }
            o.ForEachComponent<ParticleSystem>([this](const ParticleSystem& system) {
                if (system.enabled()) {
                    for (const Particle& p : system.particles()) {
                        particles.push_back({p.position, p.color, p.size});
                    }
                }
            });
        });
    }
    // Set before the early return, so a frame without particles reports 0.
    stats.particles = static_cast<int>(particles.size());
    if (particles.empty()) {
        return;
    }
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    spriteVertices.clear();
    for (const BillboardParticle& p : particles) {
        // The size is the full side of the square, so each corner lies half of it from the centre
        // along the camera's axes: a size of 2 reaches 1 unit each way.
        const glm::vec3 r = right * (p.size * 0.5f);
        const glm::vec3 u = up * (p.size * 0.5f);
        const SpriteVertex corners[4] = {{p.position - r + u, {0, 0}, p.color},
                                         {p.position + r + u, {1, 0}, p.color},
                                         {p.position + r - u, {1, 1}, p.color},
                                         {p.position - r - u, {0, 1}, p.color}};
        // Two triangles that share the diagonal from corner 0 to corner 2. Ten particles make 60
        // vertices and 20 triangles, drawn in one call, unsorted, in the order they were gathered.
        for (int i : {0, 1, 2, 0, 2, 3}) {
            spriteVertices.push_back(corners[i]);
        }
    }
    glDisable(GL_CULL_FACE);
    spriteProgram.Use();
    spriteProgram.Set("uTexture", 0);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVertices.size() * sizeof(SpriteVertex)),
                 spriteVertices.data(), GL_STREAM_DRAW);
    DrawSprites(viewProjection, 0, static_cast<GLsizei>(spriteVertices.size()));
}

void Renderer::Impl::DrawUi(const UiDrawList& ui, glm::ivec2 size) {
    if (ui.empty()) {
        return;
    }
    spriteVertices.clear();
    for (const UiVertex& v : ui.vertices()) {
        // The UI is flat, so z is 0. The whole list goes up in one buffer with its order kept, so
        // each batch's firstVertex can serve directly as an offset into it.
        spriteVertices.push_back({glm::vec3(v.position, 0.0f), v.uv, v.color});
    }
    // With no depth test, what is drawn later covers what came before: batches within a list, and
    // the overlay over the UI.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    spriteProgram.Use();
    spriteProgram.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVertices.size() * sizeof(SpriteVertex)),
                 spriteVertices.data(), GL_STREAM_DRAW);
    // Pixels, top-left origin, y down.
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), static_cast<float>(size.y), 0.0f);
    for (const UiDrawList::Batch& batch : ui.batches()) {
        if (batch.scissor) {
            const UiRect& s = *batch.scissor;
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rows from the bottom, so the rectangle's lower edge is measured
            // from there: on a screen 600 high, y 100 with height 50 gives 600 - 150 = 450.
            glScissor(static_cast<GLint>(s.x), static_cast<GLint>(size.y - (s.y + s.height)),
                      static_cast<GLsizei>(s.width), static_cast<GLsizei>(s.height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A first use may upload the texture in the middle of this loop. That changes the texture
        // binding, which is set here anyway, but not the vertex array bound above.
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
        DrawSprites(pixels, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    }
    // The last batch may have left its clipping on, which would cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

Renderer::Renderer() : _impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

bool Renderer::ok() const {
    return _impl->ok;
}
const std::string& Renderer::error() const {
    return _impl->error;
}
void Renderer::SetParticleFeed(ParticleFeed feed) {
    _impl->particleFeed = std::move(feed);
}
const RenderStats& Renderer::stats() const {
    return _impl->stats;
}

void Renderer::Render(const World& world, glm::ivec2 size, const UiDrawList* ui, const UiDrawList* overlay) {
    Impl& r = *_impl;
    r.stats = {};
    // A window can report a size of 0, and the aspect ratio below divides by the height.
    size = glm::max(size, glm::ivec2(1));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys both the scissor test and the depth mask, so they are reset first; otherwise
    // part of the screen, or the whole depth buffer, could keep the last frame's contents.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Camera* camera = Camera::FindMain(world);
    const glm::vec4 clear = camera != nullptr ? camera->clearColor() : glm::vec4(0, 0, 0, 1);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without working shaders the frame is still cleared, but nothing is drawn and the counts stay
    // at 0.
    if (!r.ok) {
        return;
    }
    if (camera != nullptr) {
        r.DrawWorld(world, *camera, static_cast<float>(size.x) / static_cast<float>(size.y));
    }
    if (ui != nullptr) {
        r.DrawUi(*ui, size);
    }
    if (overlay != nullptr) {
        r.DrawUi(*overlay, size);
    }
    glBindVertexArray(0);
    // Runs after the last draw, since it erases entries that Upload and TextureFor hand out by
    // reference or id.
    r.Sweep();
    // Hand the frame's commands to the driver now. A window's swap does it
    // too, but on a surface that has nothing to swap (SDL's offscreen driver
    // draws into a pbuffer, where a swap does nothing) the driver would
    // otherwise keep queueing every frame's commands and grow without end.
    glFlush();
}

}  // namespace engine
