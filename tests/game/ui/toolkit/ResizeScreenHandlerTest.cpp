/*
 * Gives the UI root different screen sizes and records what ResizeScreenHandler passes to its
 * OnResize callback. The report comes with a world frame, so the tests set a size, run a frame and
 * then look at what was heard. The last test creates the handler in a world without a UI root and
 * reads the log instead.
 */
#include "game/ui/toolkit/ResizeScreenHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "ToolkitTestScene.h"

namespace duskveil {
namespace {

using toolkit_test::LogCapture;
using toolkit_test::ToolkitTestScene;

struct Heard {
    glm::vec2 size;
    float scale;
};

struct ResizeFixture : ::testing::Test {
    ToolkitTestScene scene;
    // Members are initialised in the order they are declared, so the scene and its UI root exist
    // before the handler is added.
    ResizeScreenHandler& handler = scene.world.CreateObject("Game").AddComponent<ResizeScreenHandler>();
    std::vector<Heard> heard;

    void SetUp() override {
        handler.OnResize([this](glm::vec2 size, float scale) { heard.push_back({size, scale}); });
    }
};

TEST_F(ResizeFixture, TheFirstFrameAlwaysReportsTheSize) {
    EXPECT_EQ(handler.Root(), &scene.root);
    scene.Frame();
    ASSERT_EQ(heard.size(), 1u) << "even though the screen never changed";
    EXPECT_EQ(heard[0].size, glm::vec2(828, 1792));
    EXPECT_FLOAT_EQ(heard[0].scale, 1.0f);
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(heard.size(), 1u) << "an unchanged screen stays quiet";
}

TEST_F(ResizeFixture, AResizeReportsTheSizeInUnitsRoundedUp) {
    struct Case {
        glm::ivec2 pixels;
        glm::vec2 units;
    };
    // Units are pixels scaled to the root's 1792-unit height; widths round up.
    const Case cases[] = {
        {{1080, 1920}, {1008, 1792}}, {{1125, 2436}, {828, 1792}}, {{1000, 1333}, {1345, 1792}}};
    // Uses up the report of the starting size, so that each case below hears its own report alone.
    scene.Frame();
    for (const Case& c : cases) {
        heard.clear();
        scene.root.SetScreenSize(c.pixels);
        scene.Frame();
        ASSERT_EQ(heard.size(), 1u) << c.pixels.x << "x" << c.pixels.y;
        // 1080 * 1792 / 1920 is exactly 1008, 1125 * 1792 / 2436 is about 827.6 and becomes 828,
        // and 1000 * 1792 / 1333 is about 1344.3 and becomes 1345.
        EXPECT_EQ(heard[0].size, c.units) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_FLOAT_EQ(heard[0].scale, c.units.x / 828.0f);
        EXPECT_EQ(handler.Width(), c.units.x);
        EXPECT_EQ(handler.Height(), c.units.y);
    }
}

TEST(ResizeScreenHandler, AMissingUIRootIsAssertedByName) {
    engine::World world;
    LogCapture log;
    auto& handler = world.CreateObject("Game").AddComponent<ResizeScreenHandler>();
    EXPECT_EQ(handler.Root(), nullptr);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], "Can't find `UI Root` on the scene!");
    world.Frame(1.0f / 60);  // and the frame goes on
}

}  // namespace
}  // namespace duskveil
