#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "game/frame/GameHost.h"
#include "game/frame/WindowShot.h"

namespace duskveil {
namespace {

// The whole game through the real window path: after a second the first level
// waits in the lobby, with the coin bar of the UI drawn over the floor. Colours
// are checked by region, not pixel by pixel, so drivers may differ.
TEST(StartScreenshot, LobbyShowsTheFloorAndTheCoinBar) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto dir = std::filesystem::path(::testing::TempDir()) / "duskveil-start-screenshot";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto path = dir / "start.png";

    GameHostOptions options;
    options.contentDir = DUSKVEIL_CONTENT_DIR;
    options.dataDir = dir;
    std::string error;
    auto host = GameHost::Create(options, &error);
    ASSERT_TRUE(host) << error;

    if (!testing::RunInWindow(host->world(), path, 60)) {
        GTEST_SKIP() << "no GL context with SDL_VIDEODRIVER=" << std::getenv("SDL_VIDEODRIVER");
    }

    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << path;
    auto any = [&](int x0, int y0, int x1, int y1, auto&& test) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = pixels + (y * w + x) * 4;
                if (test(p[0], p[1], p[2])) {
                    return true;
                }
            }
        }
        return false;
    };
    // The coin icon, gold, in the top-left corner.
    EXPECT_TRUE(any(0, 0, w / 4, h / 12, [](int r, int g, int b) { return r > 200 && g > 140 && b < 90; }));
    // The floor, a mid grey, fills the middle of the screen (not the clear colour).
    EXPECT_TRUE(any(w / 4, h / 3, 3 * w / 4, h / 2,
                    [](int r, int g, int b) { return r > 70 && g > 70 && b > 60 && std::abs(r - g) < 30; }));
    // The hero, yellow, stands in the lower middle, with the level ahead of him filling the screen.
    EXPECT_TRUE(any(w / 4, h / 2, 3 * w / 4, 9 * h / 10,
                    [](int r, int g, int b) { return r > 180 && g > 150 && b < 80; }));
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace duskveil
