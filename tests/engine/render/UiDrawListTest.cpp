/*
 * Checks how UI rectangles are grouped into batches, how a texture takes a partial update, and how
 * a renderer gets a material of its own. The three tests share no state: each builds its objects
 * and reads the result back without drawing anything.
 */
#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(UiDrawListTest, QuadsBatchByTextureAndScissorInPaintersOrder) {
    auto atlas = std::make_shared<Texture>(4, 4, std::vector<std::uint8_t>(64, 255));
    UiDrawList list;
    list.AddRect({0, 0, 10, 10}, glm::vec4(1));
    list.AddRect({10, 0, 10, 10}, glm::vec4(1));
    list.AddRect({0, 10, 10, 10}, glm::vec4(1), atlas);
    list.PushScissor({0, 0, 100, 50});
    list.PushScissor({50, 20, 100, 100});
    // Nested scissors intersect: x from 50 to 100 and y from 20 to 50 remain, a clip of 50 by 30.
    list.AddRect({60, 30, 5, 5}, glm::vec4(1), atlas);
    list.PopScissor();
    list.PopScissor();
    // Texture and scissor match the second batch, but joining it would draw this quad before the
    // clipped one, so it opens a fourth.
    list.AddRect({0, 0, 1, 1}, glm::vec4(1), atlas);

    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].vertexCount, 12u);
    EXPECT_EQ(list.batches()[1].texture, atlas);
    const UiRect clip = *list.batches()[2].scissor;
    EXPECT_EQ(clip.x, 50);
    EXPECT_EQ(clip.y, 20);
    EXPECT_EQ(clip.width, 50);
    EXPECT_EQ(clip.height, 30);
    EXPECT_FALSE(list.batches()[3].scissor.has_value());
    // Five rectangles of two triangles each, so six vertices a rectangle.
    EXPECT_EQ(list.vertices().size(), 30u);
    EXPECT_EQ(list.vertices()[2].position, glm::vec2(10, 10));
}

TEST(TextureTest, UpdateReplacesAClippedRectangleAndBumpsTheVersion) {
    Texture t(2, 2, std::vector<std::uint8_t>(16, 0));
    const std::uint8_t red[8] = {255, 0, 0, 255, 255, 0, 0, 255};
    const auto before = t.version();
    // Columns 1 and 2 are asked for, but the texture ends at column 1, so the one pixel to change
    // is (1, 1), at byte 12.
    t.Update(1, 1, 2, 1, red);  // half of it falls outside
    EXPECT_GT(t.version(), before);
    EXPECT_EQ(t.pixels()[(1 * 2 + 1) * 4], 255);
    EXPECT_EQ(t.pixels()[0], 0);
}

TEST(MeshRendererTest, OwnMaterialIsACopySoFadingOneLeavesTheOthers) {
    World world;
    auto shared = std::make_shared<Material>(glm::vec4(1, 0, 0, 0.5f), false);
    auto& a = world.CreateObject("a").AddComponent<MeshRenderer>(Mesh::Box(), shared);
    auto& b = world.CreateObject("b").AddComponent<MeshRenderer>(Mesh::Box(), shared);
    // Writing through material() must leave the shared one untouched: b keeps alpha 0.5 while a
    // becomes opaque.
    a.material().SetColor("_Color", glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(b.sharedMaterial()->color(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(a.material().color(), glm::vec4(0, 1, 0, 1));
    EXPECT_TRUE(shared->IsTranslucent());
    EXPECT_FALSE(a.material().IsTranslucent());
}

}  // namespace
}  // namespace engine
