#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Runs the world in a window for `frames` frames, then writes the screenshot; nullopt when no GL
// context can be had, else whether the run succeeded.
std::optional<bool> RunWindowed(World& world, int frames, const std::filesystem::path& screenshot) {
    AppOptions options;
    options.frames = frames;
    options.screenshotPath = screenshot;
    options.silentAudio = true;
    App app(options);
    if (!app.Init(world)) {
        return std::nullopt;
    }
    while (app.RunFrame()) {
    }
    app.Shutdown();
    return app.Succeeded();
}

// Renders a red unlit box under a tilted camera through the real window path
// and reads the PNG back. Needs a GL context: SDL's offscreen driver gives
// one through EGL without any display; where it cannot, the test is skipped.
TEST(ScreenshotTest, BoxInTheMiddleOverTheClearColour) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto path = std::filesystem::temp_directory_path() / "duskveil_screenshot_test.png";
    std::filesystem::remove(path);

    World world;
    auto& camera = world.CreateObject("Main Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 10, -6});
    camera.transform().LookAt({0, 0, 0});
    camera.SetClearColor({0, 0, 1, 1});
    world.CreateObject("box").AddComponent<MeshRenderer>(
        Mesh::Box({2, 2, 2}), std::make_shared<Material>(glm::vec4(1, 0, 0, 1), false));
    // A lit green box to the right (+x) must appear right of the centre.
    auto& right = world.CreateObject("right");
    right.transform().SetPosition({3, 0, 0});
    right.AddComponent<MeshRenderer>(Mesh::Box(), std::make_shared<Material>(glm::vec4(0, 1, 0, 1), true));

    if (!RunWindowed(world, 3, path)) {
        GTEST_SKIP() << "no GL context with SDL_VIDEODRIVER=" << std::getenv("SDL_VIDEODRIVER");
    }

    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << path;
    auto at = [&](int x, int y) { return glm::ivec4(glm::make_vec4(pixels + (y * w + x) * 4)); };
    const glm::ivec4 centre = at(w / 2, h / 2);
    const glm::ivec4 corner = at(2, 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 50);
    EXPECT_LT(centre.b, 50);
    EXPECT_LT(corner.r, 20);
    EXPECT_GT(corner.b, 230);
    bool greenOnTheRight = false;
    for (int x = w / 2; x < w && !greenOnTheRight; ++x) {
        greenOnTheRight = at(x, h / 2).g > 100 && at(x, h / 2).r < 50;
    }
    EXPECT_TRUE(greenOnTheRight);
    stbi_image_free(pixels);
}

// /dev/full takes the file open and then refuses the bytes; an unchecked writer (stb's own) says it
// succeeded. The run must end with a failure, and the log must say which file.
TEST(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Image image;
    image.width = 2;
    image.height = 2;
    image.rgba.assign(16, 200);
    const auto good = std::filesystem::temp_directory_path() / "duskveil_screenshot_write_test.png";
    EXPECT_TRUE(screenshot::WritePng(image, good));
    EXPECT_GT(std::filesystem::file_size(good), 8u);
    std::filesystem::remove(good);
    EXPECT_FALSE(screenshot::WritePng(image, "/dev/full"));
    EXPECT_FALSE(screenshot::WritePng(image, "/no/such/folder/shot.png"));

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    World world;
    world.CreateObject("Main Camera").AddComponent<Camera>();
    const std::optional<bool> succeeded = RunWindowed(world, 2, "/dev/full");
    if (!succeeded) {
        GTEST_SKIP() << "no GL context with SDL_VIDEODRIVER=" << std::getenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(*succeeded);
}

}  // namespace
}  // namespace engine
