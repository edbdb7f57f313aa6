// Writes the game's sprite atlas (every sprite the screens use, drawn by code at start-up) as a
// PNG over a checkerboard, to look at the icons, the world pictures, the weapons and the skins
// without starting the game.
//
//   sprite_atlas --out atlas.png [--content content]

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/PlayerDataContent.h"
#include "game/ui/toolkit/GameSprites.h"

int main(int argc, char** argv) {
    CLI::App cli{"Writes the game's sprite atlas as a PNG"};
    std::filesystem::path out = "atlas.png";
    std::filesystem::path content = "content";
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--content", content, "content folder (the skins' pictures come from its catalogue)");
    CLI11_PARSE(cli, argc, argv);

    const auto skins = duskveil::PlayerDataContent::LoadSkins(content / "data" / "skins.json");
    if (!skins.Ok()) {
        std::fprintf(stderr, "%s\n", skins.error.c_str());
        return 1;
    }
    const duskveil::HeroSkinsSettings catalogue(*skins.value);
    const auto started = std::chrono::steady_clock::now();
    const auto atlas = duskveil::GameSprites::Create(&catalogue);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("atlas %d x %d, painted in %.0f ms\n", atlas->texture()->width(), atlas->texture()->height(),
                ms);
    const engine::Texture& texture = *atlas->texture();
    engine::Image image{texture.width(), texture.height(), texture.pixels()};
    // Transparent pixels over a grey checkerboard, so white sprites show.
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const float a = p[3] / 255.0f;
            const float back = ((x / 16 + y / 16) % 2 == 0) ? 90.0f : 60.0f;
            for (int k = 0; k < 3; ++k) {
                p[k] = static_cast<std::uint8_t>(p[k] * a + back * (1.0f - a));
            }
            p[3] = 255;
        }
    }
    return engine::screenshot::WritePng(image, out) ? 0 : 1;
}
