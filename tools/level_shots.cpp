// Draws every level of the level list into one PNG contact sheet: for each level the whole map
// seen from straight above and the game camera's view of the start, as the game shows it
// before the first touch (without the screens). Each level runs in the real game, headless on
// its virtual clock, so the camera, the palettes and the characters are the game's own.
// Run with SDL_VIDEODRIVER=offscreen on a machine without a display.
//
//   level_shots --out levels.png [--content content] [--columns 4] [--frames 90] [--levels 11-20]

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/app/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/TextRasterizer.h"
#include "game/flow/LevelsPreset.h"
#include "game/flow/level_format/LevelMapParser.h"
#include "game/frame/GameHost.h"

namespace {

constexpr glm::ivec2 kGameView{414, 896};  // a portrait phone, drawn at half size on the sheet
// The straight-down picture is a square of this side. It equals half of the game view's 896, so
// both pictures of a level have the same height on the sheet.
constexpr int kTopView = 448;
constexpr int kGap = 8;
// Height of the strip above the pictures that holds the level's line of text.
constexpr int kLabel = 30;
constexpr float kTopFieldOfView = 30.0f;

// Starts inside out, with min at the largest float and max at the lowest, so the first corner
// taken in replaces both. A map without floors would leave it that way.
struct Bounds {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
};

// The floor's extent on the map, corners of turned rectangles included.
Bounds FloorBounds(const duskveil::LevelMap& map) {
    Bounds b;
    for (const duskveil::FloorSpec& floor : map.floors) {
        const glm::quat turn = engine::math::EulerDegrees(0.0f, floor.yaw, 0.0f);
        for (float sx : {-0.5f, 0.5f}) {
            for (float sz : {-0.5f, 0.5f}) {
                // The corner is turned about the floor's own centre before it is moved to its
                // place. A floor of 4 by 2 at the origin with a yaw of 90 has its corners at x of
                // plus or minus 1 and z of plus or minus 2, so the bounds become 2 wide and 4
                // deep.
                const glm::vec3 corner =
                    floor.center + turn * glm::vec3(floor.size.x * sx, 0.0f, floor.size.y * sz);
                b.min = glm::min(b.min, glm::vec2(corner.x, corner.z));
                b.max = glm::max(b.max, glm::vec2(corner.x, corner.z));
            }
        }
    }
    return b;
}

// The main camera straight above the floor's centre, high enough for the whole level (and its
// walls) to fit the square view, the top of the map at the top.
void LookFromAbove(engine::Camera& camera, const Bounds& floor) {
    const glm::vec2 centre = (floor.min + floor.max) * 0.5f;
    // The view is square, so the longer side decides. The added 2 leaves one unit free at both
    // ends of that side.
    const float extent = std::max(floor.max.x - floor.min.x, floor.max.y - floor.min.y) + 2.0f;
    // Half the extent divided by the tangent of half the view angle is the distance at which the
    // extent just fills the picture. For a floor 22 long the extent is 24 and 12 / tan(15) gives
    // about 44.8; the extra 2.5 keeps that same fit for things 2.5 units above the floor.
    const float height = extent * 0.5f / std::tan(glm::radians(kTopFieldOfView * 0.5f)) + 2.5f;
    camera.SetFieldOfView(kTopFieldOfView);
    camera.transform().SetPosition({centre.x, height, centre.y});
    camera.transform().SetRotation(engine::math::EulerDegrees(90.0f, 0.0f, 0.0f));
}

// Walls cut open for the game camera would look broken from above.
void ClearCutouts(engine::World& world) {
    for (engine::MeshRenderer* renderer : world.FindObjectsOfType<engine::MeshRenderer>()) {
        renderer->ClearCutouts();
    }
}

// The pixels are read back straight after the render, at the same size, because the next render
// draws over them.
engine::Image Draw(engine::Renderer& renderer, engine::World& world, glm::ivec2 size) {
    renderer.Render(world, size);
    return engine::screenshot::ReadFramebuffer(size.x, size.y);
}

// Copies `from`, shrunk by a whole factor (box filter), to `at` on the sheet.
void Paste(engine::Image& sheet, const engine::Image& from, glm::ivec2 at, int shrink) {
    // A block that would reach past the right or bottom edge is left out, so a size that is no
    // multiple of the factor loses its last columns or rows.
    for (int y = 0; y + shrink <= from.height; y += shrink) {
        for (int x = 0; x + shrink <= from.width; x += shrink) {
            glm::vec4 sum(0.0f);
            for (int dy = 0; dy < shrink; ++dy) {
                for (int dx = 0; dx < shrink; ++dx) {
                    sum += glm::vec4(from.At(x + dx, y + dy));
                }
            }
            const glm::ivec2 p = at + glm::ivec2(x, y) / shrink;
            // Guards the right and bottom edges alone, so the caller must not pass a negative
            // position.
            if (p.x < sheet.width && p.y < sheet.height) {
                std::uint8_t* out = &sheet.rgba[(static_cast<std::size_t>(p.y) * sheet.width + p.x) * 4];
                for (int k = 0; k < 4; ++k) {
                    // The mean is cut down to a whole number: 10, 11, 11 and 11 add up to 43 and
                    // give 10. With a factor of 1 the pixel is copied unchanged. Alpha is averaged
                    // like the colours.
                    out[k] = static_cast<std::uint8_t>(sum[k] / static_cast<float>(shrink * shrink));
                }
            }
        }
    }
}

void Label(engine::Image& sheet, engine::ui::TextRasterizer& text, const std::string& line, glm::ivec2 at) {
    const auto image = text.Rasterize(line, 20, {235, 235, 240});
    if (image == nullptr) {
        return;
    }
    const auto& pixels = image->pixels();
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const glm::ivec2 p = at + glm::ivec2(x, y);
            // Text that runs over the right or bottom edge of the sheet is cut there instead of
            // being written outside the pixel buffer.
            if (p.x >= sheet.width || p.y >= sheet.height) {
                continue;
            }
            const std::size_t i = (static_cast<std::size_t>(y) * image->width() + x) * 4;
            const float a = pixels[i + 3] / 255.0f;
            std::uint8_t* out = &sheet.rgba[(static_cast<std::size_t>(p.y) * sheet.width + p.x) * 4];
            for (int k = 0; k < 3; ++k) {
                // Blends by the text's alpha: 235 at alpha 128 over a background of 24 gives 129.
                // The sheet's own alpha is not touched and stays opaque.
                out[k] = static_cast<std::uint8_t>(pixels[i + k] * a + out[k] * (1.0f - a));
            }
        }
    }
}

// Both pictures are filled in only when ShootLevel returns true; without a main camera it stops
// with just the game view taken.
struct Shot {
    engine::Image top;
    engine::Image game;
};

// One level in a game of its own, started at that level and run until the camera has settled.
bool ShootLevel(engine::Renderer& renderer, const std::filesystem::path& content,
                const std::filesystem::path& list, int levelNumber, int frames, const duskveil::LevelMap& map,
                Shot& shot, std::string& error) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("duskveil_level_shots_" + std::to_string(levelNumber));
    // Emptied before the start as well as after the end, so that files left by a run that stopped
    // midway cannot change how this level starts. The level number in the name keeps the levels'
    // folders apart.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    duskveil::GameHostOptions options;
    options.contentDir = content;
    options.levelList = list;
    options.dataDir = data;
    options.startLevel = levelNumber;
    options.headless = true;
    options.deviceLanguage = "en";
    auto host = duskveil::GameHost::Create(options, &error);
    if (!host) {
        return false;
    }
    // Fixed steps of a sixtieth of a second: the default 90 frames are 1.5 seconds of game time,
    // however long they take to compute.
    for (int i = 0; i < frames; ++i) {
        host->Frame(1.0f / 60.0f);
    }
    engine::World& world = host->world();
    // Has to come before the view from above, which moves this same main camera and closes the
    // wall openings that belong in the game's picture.
    shot.game = Draw(renderer, world, kGameView);
    engine::Camera* camera = engine::Camera::FindMain(world);
    if (camera == nullptr) {
        error = "no main camera";
        return false;
    }
    LookFromAbove(*camera, FloorBounds(map));
    // No game frame runs between this and the render below, so nothing in the game's update can
    // open the walls again.
    ClearCutouts(world);
    shot.top = Draw(renderer, world, {kTopView, kTopView});
    // The game goes first because the folder is its data folder. The world and the camera were
    // reached through it and must not be used from here on.
    host.reset();
    std::filesystem::remove_all(data);
    return true;
}

}  // namespace

// Once the arguments are parsed, returns 0 only if each chosen level was drawn and the PNG was
// written. A level that fails does not stop the others, and the sheet is still saved.
int main(int argc, char** argv) {
    CLI::App cli{"Draws every level of the level list to one PNG contact sheet"};
    std::filesystem::path out = "levels.png";
    std::filesystem::path content = "content";
    int columns = 4;
    int frames = 90;
    std::string range;
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--levels", range, "Only these levels of the list, e.g. 11-20 or 7");
    cli.add_option("--content", content, "Content folder");
    std::filesystem::path list;
    cli.add_option("--list", list, "Level list to draw (default: the content's)");
    cli.add_option("--columns", columns, "Levels side by side")->check(CLI::PositiveNumber);
    cli.add_option("--frames", frames, "Frames each level runs before its pictures")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    duskveil::LevelsPreset levels;
    // Decided after parsing, since the default path depends on --content.
    if (list.empty()) {
        list = duskveil::LevelsPreset::DefaultPath(content);
    }
    const auto loaded = levels.LoadFile(list);
    if (!loaded.Ok()) {
        for (const std::string& e : loaded.errors) {
            std::fprintf(stderr, "%s\n", e.c_str());
        }
        return 1;
    }
    std::string error;
    engine::WindowOptions windowOptions;
    windowOptions.title = "level_shots";
    // 862 by 896, large enough for either picture: 448 by 448 from above and 414 by 896 from the
    // game camera.
    windowOptions.size = {kTopView + kGameView.x, kGameView.y};
    windowOptions.vsync = false;
    windowOptions.resizable = false;
    auto window = engine::Window::Create(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "level_shots: no window (%s); try SDL_VIDEODRIVER=offscreen\n", error.c_str());
        return 1;
    }
    engine::Renderer renderer;
    if (!renderer.ok()) {
        std::fprintf(stderr, "level_shots: %s\n", renderer.error().c_str());
        return 1;
    }
    engine::ui::TextRasterizer text;

    int first = 1;
    int last = levels.LevelsNumber();
    if (!range.empty()) {
        const std::size_t dash = range.find('-');
        try {
            // Without a dash the position is npos and substr takes the whole text, so "7" gives 7
            // for both ends.
            first = std::stoi(range.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        } catch (const std::exception&) {
            // Text that is no number, or a missing end as in "11-", makes stoi throw. The 0 then
            // fails the range test below, so one message serves for both kinds of bad input.
            first = 0;
        }
        if (first < 1 || last < first || last > levels.LevelsNumber()) {
            std::fprintf(stderr, "level_shots: --levels %s: give levels from 1 to %d, e.g. 1-%d\n", range.c_str(),
                         levels.LevelsNumber(), levels.LevelsNumber());
            return 1;
        }
    }
    const int count = last - first + 1;
    // Rounded up: 10 levels in 4 columns need (10 + 3) / 4 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // 8 + 448 + 8 + 207 + 8 = 679 wide and 30 + 448 + 8 = 486 high. The game view counts at half
    // width because it is pasted with a shrink factor of 2.
    const glm::ivec2 tile{kGap + kTopView + kGap + kGameView.x / 2 + kGap, kLabel + kTopView + kGap};
    engine::Image sheet{columns * tile.x, rows * tile.y + kGap, {}};
    // Sets all four channels to 24 for a dark grey; the loop below then makes the alpha opaque.
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 24);
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = 255;
    }
    const std::filesystem::path folder = list.parent_path();
    int failures = 0;
    for (int n = first; n <= last; ++n) {
        // Level numbers count from 1 here and on the command line, the list's index from 0.
        const auto info = levels.GetLevelInfo(n - 1);
        const duskveil::Biom& biom = levels.bioms[static_cast<std::size_t>(info->biomIndex)];
        // Map paths are taken relative to the level list's folder. This copy of the map serves the
        // floor's bounds; the game is given the list and the level number instead.
        const auto map =
            duskveil::LevelMapParser::LoadFile(folder / biom.levelsScenes[info->levelIndexInBiom]);
        std::printf("level_shots: %d/%d %s\n", n - first + 1, count, info->levelName.c_str());
        std::fflush(stdout);
        Shot shot;
        // The order matters: a map that failed to load is never dereferenced and no game is
        // started for it.
        if (!map.Ok() || !ShootLevel(renderer, content, list, n, frames, *map.map, shot, error)) {
            std::fprintf(stderr, "level_shots: level %d (%s) could not be drawn: %s\n", n,
                         info->levelName.c_str(), map.Ok() ? error.c_str() : map.ErrorText().c_str());
            ++failures;
            continue;
        }
        const int slot = n - first;
        // The place follows from the level number, so a failed level leaves its tile empty and the
        // rest do not move up. With --levels 11-20 and 4 columns, level 16 has slot 5 and goes to
        // column 1, row 1, at (679, 486).
        const glm::ivec2 at{(slot % columns) * tile.x, (slot / columns) * tile.y};
        Label(sheet, text, std::to_string(n) + "  " + info->levelName + "  (" + biom.biomName + ")",
              at + glm::ivec2(kGap, 4));
        Paste(sheet, shot.top, at + glm::ivec2(kGap, kLabel), 1);
        Paste(sheet, shot.game, at + glm::ivec2(kGap + kTopView + kGap, kLabel), 2);
    }
    if (!engine::screenshot::WritePng(sheet, out)) {
        return 1;
    }
    std::printf("level_shots: %d level(s) drawn to %s\n", count - failures, out.string().c_str());
    return failures == 0 ? 0 : 1;
}
