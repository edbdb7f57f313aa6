/*
 * Builds floor shadows as black decals whose alpha comes from small generated textures. A blob is
 * a flat decal with a round fade, while rings are one mesh made by RingBuilder, whose uv.x looks
 * up a fade strip. The mesh and the strip must agree that 0 is dark and 1 is gone.
 */
#include "game/gameplay/looks/SoftShadows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Decal.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace duskveil::soft_shadows {
namespace {

constexpr int kBlobSize = 64;
constexpr int kFadeWidth = 64;
constexpr int kCornerSteps = 4;

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Black, dense in the middle and fading out to nothing at the rim.
std::shared_ptr<const engine::Texture> BlobTexture() {
    // Built on the first call and then shared by every blob.
    static const std::shared_ptr<const engine::Texture> texture = [] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kBlobSize * kBlobSize * 4), 0);
        for (int y = 0; y < kBlobSize; ++y) {
            for (int x = 0; x < kBlobSize; ++x) {
                // Samples pixel centres mapped to -1..1, so the first column lies at about -0.984.
                // The square's corners are further than 1 from the middle and stay clear.
                const glm::vec2 p((x + 0.5f) / kBlobSize * 2.0f - 1.0f, (y + 0.5f) / kBlobSize * 2.0f - 1.0f);
                const float fade = 1.0f - glm::smoothstep(0.25f, 1.0f, glm::length(p));
                // Only alpha is written; the colour bytes stay zero, which is black. Squaring
                // thins the outer part: at distance 0.625 the fade is 0.5, so alpha is 0.25,
                // stored as 64.
                rgba[static_cast<std::size_t>(y * kBlobSize + x) * 4 + 3] = Byte(fade * fade);
            }
        }
        return std::make_shared<engine::Texture>(kBlobSize, kBlobSize, std::move(rgba));
    }();
    return texture;
}

// Along x: black at 0, gone at 1.
std::shared_ptr<const engine::Texture> FadeTexture() {
    static const std::shared_ptr<const engine::Texture> texture = [] {
        // The four rows are identical, since the texture varies along x only and the rings always
        // read it at v = 0.5.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kFadeWidth * 4 * 4), 0);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < kFadeWidth; ++x) {
                const float t = (x + 0.5f) / kFadeWidth;
                const float fade = 1.0f - glm::smoothstep(0.0f, 1.0f, t);
                rgba[static_cast<std::size_t>(y * kFadeWidth + x) * 4 + 3] = Byte(fade * fade);
            }
        }
        return std::make_shared<engine::Texture>(kFadeWidth, 4, std::move(rgba));
    }();
    return texture;
}

// Gathers the rings of many boxes into shared buffers. Add appends one box as four rounded corners
// and four edge strips, leaving the area under the box itself empty, and Finish hands the buffers
// to a mesh.
class RingBuilder {
  public:
    void Add(const Footprint& box) {
        const glm::quat turn = engine::math::EulerDegrees(0.0f, box.yaw, 0.0f);
        const glm::vec2 half = box.size * 0.5f;
        // Corners in order round the box, each with the outward normals of the edges before and after it.
        const glm::vec3 local[4] = {
            {-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
        const glm::vec3 normals[4] = {
            {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};  // edge k runs from corner k to k+1
        const float reach = Reach(box.height);
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 corner = box.centre + turn * local[k];
            // Adding 3 instead of subtracting 1 keeps the index from going negative: corner 0
            // takes the normal of edge 3.
            const glm::vec3 before = turn * normals[(k + 3) % 4];
            const glm::vec3 after = turn * normals[k];
            const glm::vec3 next = box.centre + turn * local[(k + 1) % 4];
            // The rounded corner: a fan from the corner through a quarter circle.
            const std::uint32_t centre = Vertex(corner, 0.0f);
            std::uint32_t previous = Vertex(corner + before * reach, 1.0f);
            for (int s = 1; s <= kCornerSteps; ++s) {
                // Four steps of 22.5 degrees turn from the normal of the edge before to that of
                // the edge after. The last point is therefore exactly where the straight strip
                // starts, and no gap opens between them.
                const float a = 0.5f * std::numbers::pi_v<float> * s / kCornerSteps;
                const glm::vec3 out = glm::normalize(before * std::cos(a) + after * std::sin(a));
                const std::uint32_t point = Vertex(corner + out * reach, 1.0f);
                Triangle(centre, previous, point);
                previous = point;
            }
            // The strip along the edge to the next corner.
            const std::uint32_t nextInner = Vertex(next, 0.0f);
            const std::uint32_t nextOuter = Vertex(next + after * reach, 1.0f);
            // Here previous is the fan's last point, so these two triangles fill the rectangle
            // between the edge and its outer line, dark at the foot and clear outside.
            Triangle(centre, previous, nextOuter);
            Triangle(centre, nextOuter, nextInner);
        }
    }

    // Moves the buffers out, so a builder serves for one mesh only.
    std::shared_ptr<engine::Mesh> Finish() {
        auto mesh = std::make_shared<engine::Mesh>("Shadow rings");
        // Must be sized before _positions is moved from on the next line.
        std::vector<glm::vec3> normals(_positions.size(), glm::vec3(0, 1, 0));
        mesh->SetVertices(std::move(_positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(_uvs));
        mesh->SetTriangles(std::move(_indices));
        return mesh;
    }

  private:
    std::uint32_t Vertex(const glm::vec3& p, float fade) {
        // The height is dropped, so the rings lie at y = 0 whatever the height of the box's
        // centre.
        _positions.push_back({p.x, 0.0f, p.z});
        _uvs.push_back({fade, 0.5f});
        return static_cast<std::uint32_t>(_positions.size() - 1);
    }

    // Faces up whichever way round the corners were given (back faces are culled).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // All points share one height, so the cross product is vertical and the sign of its y
        // tells the winding; swapping two corners reverses it.
        const glm::vec3 n = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
        if (n.y < 0.0f) {
            std::swap(b, c);
        }
        _indices.insert(_indices.end(), {a, b, c});
    }

    std::vector<glm::vec3> _positions;
    std::vector<glm::vec2> _uvs;
    std::vector<std::uint32_t> _indices;
};

}  // namespace

float Reach(float height) {
    // A height of 1 gives 0.26. Boxes lower than about 0.43 all get 0.18, and those above about
    // 2.71 all get 0.5.
    return std::clamp(0.12f + 0.14f * height, 0.18f, 0.5f);
}

engine::GameObject& AddBlob(engine::GameObject& parent, float radius, float opacity) {
    engine::GameObject& shadow = parent.world().CreateObject("Shadow", &parent);
    auto& decal = shadow.AddComponent<engine::Decal>();
    // The decal takes its full width, hence twice the radius.
    decal.SetSize(glm::vec2(radius * 2.0f));
    decal.SetColor({0.0f, 0.0f, 0.0f, opacity});
    decal.SetTexture(BlobTexture());
    return shadow;
}

std::shared_ptr<engine::Mesh> BuildRings(const std::vector<Footprint>& boxes) {
    RingBuilder builder;
    for (const Footprint& box : boxes) {
        builder.Add(box);
    }
    return builder.Finish();
}

engine::GameObject& AddRings(engine::GameObject& parent, const std::vector<Footprint>& boxes, float opacity) {
    engine::GameObject& shadows = parent.world().CreateObject("Shadows", &parent);
    auto& decal = shadows.AddComponent<engine::Decal>();
    decal.SetMesh(BuildRings(boxes));
    decal.SetColor({0.0f, 0.0f, 0.0f, opacity});
    decal.SetTexture(FadeTexture());
    return shadows;
}

}  // namespace duskveil::soft_shadows
