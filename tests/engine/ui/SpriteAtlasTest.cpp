#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "UITestScene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

// A 4x4 atlas whose left half (batch 0) and right half (batch 1) are still being painted.
struct LateAtlas {
    std::shared_ptr<Texture> texture =
        std::make_shared<Texture>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0));
    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>(
        texture, std::vector<SpriteFrame>{
                     {.name = "first", .position = {0, 0}, .size = {2, 4}, .border = {}, .batch = 0},
                     {.name = "second", .position = {2, 0}, .size = {2, 4}, .border = {}, .batch = 1}});
    std::promise<std::vector<PixelPatch>> first;
    std::promise<std::vector<PixelPatch>> second;

    static std::vector<PixelPatch> Half(int x) {
        return {{.position = {x, 0}, .size = {2, 4}, .rgba = std::vector<std::uint8_t>(2 * 4 * 4, 255)}};
    }
    // `launch` deferred: the second half is painted only when something waits for it, as
    // without threads, so that nothing but the wait can have finished it.
    explicit LateAtlas(std::launch launch) {
        std::vector<std::future<std::vector<PixelPatch>>> batches;
        batches.push_back(first.get_future());
        batches.push_back(launch == std::launch::deferred
                              ? std::async(std::launch::deferred, [] { return Half(2); })
                              : second.get_future());
        atlas->SetLatePixels(std::move(batches), texture);
    }
    int AlphaAt(int x, int y) const { return texture->pixels()[(y * 4 + x) * 4 + 3]; }
};

TEST(SpriteAtlas, PaintedBatchesLandWithoutWaitingForTheOthers) {
    LateAtlas late(std::launch::async);
    EXPECT_FALSE(late.atlas->TakePaintedPixels()) << "still being painted";
    late.second.set_value(LateAtlas::Half(2));
    const std::uint64_t before = late.texture->version();
    EXPECT_FALSE(late.atlas->TakePaintedPixels()) << "the first half is still being painted";
    EXPECT_EQ(late.AlphaAt(3, 3), 255);
    EXPECT_EQ(late.AlphaAt(1, 3), 0) << "a patch stays in its rectangle";
    EXPECT_GT(late.texture->version(), before) << "the renderer must upload it again";
    late.first.set_value(LateAtlas::Half(0));
    EXPECT_TRUE(late.atlas->TakePaintedPixels());
    EXPECT_EQ(late.AlphaAt(0, 0), 255);
}

// Whatever draws a picture first waits for its batch: it is never shown blank.
TEST(SpriteAtlas, DrawingAPictureWaitsForItsOwnBatchOnly) {
    LateAtlas late(std::launch::deferred);
    late.first.set_value(LateAtlas::Half(0));
    testing::UITestScene scene;
    auto& first = scene.Add<Sprite>("First", {0, 0}, {40, 40});
    first.SetAtlas(late.atlas);
    first.SetSpriteName("first");
    scene.Frame();
    EXPECT_EQ(late.AlphaAt(0, 0), 255);
    EXPECT_EQ(late.AlphaAt(3, 0), 0) << "drawing the first half does not wait for the second";
    auto& second = scene.Add<Sprite>("Second", {0, 0}, {40, 40});
    second.SetAtlas(late.atlas);
    second.SetSpriteName("second");
    scene.Frame();
    EXPECT_EQ(late.AlphaAt(3, 0), 255);
}

}  // namespace
}  // namespace engine::ui
