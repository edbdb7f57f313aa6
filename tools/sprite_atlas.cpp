// Writes the game's sprite atlas (every sprite the screens use, drawn by code at start-up) as a
// PNG over a checkerboard, to look at the icons and the world pictures without starting the game.
//
//   sprite_atlas --out atlas.png

#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/ui/toolkit/GameSprites.h"

int main(int argc, char** argv) {
    CLI::App cli{"Writes the game's sprite atlas as a PNG"};
    std::filesystem::path out = "atlas.png";
    cli.add_option("--out", out, "PNG to write");
    CLI11_PARSE(cli, argc, argv);

    const auto atlas = duskveil::GameSprites::Create();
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
