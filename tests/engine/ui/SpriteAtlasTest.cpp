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

// A 4x4 atlas whose right half (a late picture) is still being painted.
struct LateAtlas {
    std::shared_ptr<Texture> texture =
        std::make_shared<Texture>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0));
    std::shared_ptr<SpriteAtlas> atlas = std::make_shared<SpriteAtlas>(
        texture, std::vector<SpriteFrame>{{.name = "early", .position = {0, 0}, .size = {2, 4}},
                                          {.name = "late", .position = {2, 0}, .size = {2, 4}, .late = true}});
    std::promise<std::vector<PixelPatch>> painter;

    static std::vector<PixelPatch> Painted() {
        return {{.position = {2, 0}, .size = {2, 4}, .rgba = std::vector<std::uint8_t>(2 * 4 * 4, 255)}};
    }
    explicit LateAtlas(std::launch launch) {
        atlas->SetLatePixels(launch == std::launch::deferred ? std::async(std::launch::deferred, Painted)
                                                             : painter.get_future(),
                             texture);
    }
    void Paint() { painter.set_value(Painted()); }
    int AlphaAt(int x, int y) const { return texture->pixels()[(y * 4 + x) * 4 + 3]; }
};

TEST(SpriteAtlas, LatePixelsLandWhenReadyWithoutWaitingForThem) {
    LateAtlas late(std::launch::async);
    EXPECT_FALSE(late.atlas->FinishLatePixels(false)) << "still being painted";
    EXPECT_EQ(late.AlphaAt(3, 3), 0);
    late.Paint();
    const std::uint64_t before = late.texture->version();
    EXPECT_TRUE(late.atlas->FinishLatePixels(false));
    EXPECT_EQ(late.AlphaAt(3, 3), 255);
    EXPECT_EQ(late.AlphaAt(1, 3), 0) << "the patch stays in its rectangle";
    EXPECT_GT(late.texture->version(), before);
}

// Whatever draws a late picture first waits for it: it is never shown blank. (Painted on
// demand here, as without threads, so that nothing else can have finished it.)
TEST(SpriteAtlas, DrawingALatePictureWaitsForItsPixels) {
    LateAtlas late(std::launch::deferred);
    testing::UITestScene scene;
    auto& early = scene.Add<Sprite>("Early", {0, 0}, {40, 40});
    early.SetAtlas(late.atlas);
    early.SetSpriteName("early");
    scene.Frame();
    EXPECT_EQ(late.AlphaAt(3, 0), 0) << "an early picture drawn does not wait for the late ones";
    auto& picture = scene.Add<Sprite>("Late", {0, 0}, {40, 40});
    picture.SetAtlas(late.atlas);
    picture.SetSpriteName("late");
    scene.Frame();
    EXPECT_EQ(late.AlphaAt(3, 0), 255);
}

}  // namespace
}  // namespace engine::ui
