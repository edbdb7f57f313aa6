/*
 * Builds small rooms in a world, runs them through the whole App and judges the screenshot it
 * writes. BuildRoom sets up camera, light and floor; a test adds its own objects, then Render
 * plays a few frames and loads the PNG back into a Picture. OnScreen uses the same world's main
 * camera to turn a world point into a pixel, so the world must stay alive and its camera unmoved
 * until the checks are done. When Render gives no picture the test is skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/WorldPalettes.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LevelAmbience.h"
#include "game/gameplay/looks/LevelMaterials.h"
#include "game/gameplay/looks/SeeThroughWalls.h"

namespace duskveil {
namespace {

// Pictures through the real renderer, judged by colour regions. Needs a GL context: SDL's
// offscreen driver gives one without a display; where there is none, the tests are skipped.
struct Picture {
    int width = 0;
    int height = 0;
    // Owned by the struct: Render fills it from stbi_load and the destructor frees it. It stays
    // null when rendering failed, which stbi_image_free accepts.
    unsigned char* pixels = nullptr;
    ~Picture() { stbi_image_free(pixels); }
    // Rows lie one after another at four bytes a pixel, and the alpha byte is dropped. In a
    // picture 100 wide, (3, 2) starts at byte (2 * 100 + 3) * 4 = 812. There is no bounds check,
    // so callers must keep x and y inside the picture.
    glm::ivec3 At(int x, int y) const {
        const unsigned char* p = pixels + (y * width + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // The weights add up to 1, so the result stays on the 0 to 255 scale of the bytes; the
    // thresholds in the cone test are on that scale too.
    static float Luminance(glm::ivec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
};

const glm::vec3 kHero{0.0f, 0.0f, -3.0f};

// A level floor in a world's palette under the game camera (60 degree tilt, 15 units back).
engine::GameObject& BuildRoom(engine::World& world, const WorldPalette& palette) {
    auto& camera = world.CreateObject("Main Camera");
    // 0.866 and 0.5 are the sine and cosine of 60 degrees, so the camera sits at (0, 12.99, -10.5)
    // and its tilt points it straight at kHero. Change the angle and both factors have to change
    // with it.
    camera.transform().SetPosition(kHero + glm::vec3(0.0f, 15.0f * 0.866f, -15.0f * 0.5f));
    camera.transform().SetRotation(engine::math::EulerDegrees(60.0f, 0.0f, 0.0f));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetFieldOfView(50.0f);
    world.CreateObject("Light").AddComponent<engine::DirectionalLight>().transform().SetRotation(
        engine::math::EulerDegrees(55.0f, -30.0f, 0.0f));
    const LevelMaterials looks = LevelMaterials::For(palette);
    auto& root = world.CreateObject("Level");
    root.AddComponent<LevelAmbience>(palette);
    auto& floor = world.CreateObject("Floor", &root);
    // The box is 0.1 thick and centred on its position, so lowering it by half of that puts the
    // walking surface at y = 0.
    floor.transform().SetPosition({0.0f, -0.05f, 0.0f});
    floor.AddComponent<engine::MeshRenderer>(engine::Mesh::Box({14.0f, 0.1f, 24.0f}), looks.floor);
    return root;
}

bool Render(engine::World& world, const std::string& name, Picture& picture) {
    // The last argument 0 keeps a driver already chosen in the environment. It has to be set
    // before the App starts SDL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto path = std::filesystem::temp_directory_path() / ("duskveil_looks_" + name + ".png");
    // A picture left by an earlier run would otherwise be loaded as this run's result if no new
    // one were written.
    std::filesystem::remove(path);
    engine::AppOptions options;
    options.frames = 3;
    options.screenshotPath = path;
    options.silentAudio = true;
    engine::App app(options);
    if (!app.Init(world)) {
        return false;
    }
    while (app.RunFrame()) {
    }
    app.Shutdown();
    int n = 0;
    // Asking for 4 channels forces RGBA whatever the file holds, which is what the stride in
    // Picture::At relies on; n only receives the file's own channel count.
    picture.pixels = stbi_load(path.string().c_str(), &picture.width, &picture.height, &n, 4);
    return picture.pixels != nullptr;
}

// The point is projected at the size of the loaded picture, so the result indexes its pixels
// directly. Fractions are cut off, and the result may lie outside the picture.
glm::ivec2 OnScreen(engine::World& world, const Picture& picture, const glm::vec3& at) {
    const glm::vec3 p =
        engine::Camera::FindMain(world)->WorldToScreenPoint(at, glm::vec2(picture.width, picture.height));
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Red body pixels round the guard's place on screen.
int GuardPixels(engine::World& world, const Picture& picture, const glm::vec3& guard) {
    const glm::ivec2 centre = OnScreen(world, picture, guard + glm::vec3(0.0f, 0.6f, 0.0f));
    int count = 0;
    // The window is 80 by 120 pixels, clipped to the picture so that At is never called out of
    // range. A guard projected far outside leaves an empty range and a count of 0.
    for (int y = std::max(centre.y - 60, 0); y < std::min(centre.y + 60, picture.height); ++y) {
        for (int x = std::max(centre.x - 40, 0); x < std::min(centre.x + 40, picture.width); ++x) {
            const glm::ivec3 c = picture.At(x, y);
            // Red must be strong in itself and more than twice each other channel: (200, 80, 60)
            // counts, (200, 120, 60) does not because 200 is below 240.
            count += (c.r > 120 && c.r > c.g * 2 && c.r > c.b * 2) ? 1 : 0;
        }
    }
    return count;
}

// A guard 1.5 units behind a 2.5-unit wall shows only its head over the wall; the wall opens
// round it and the whole guard shows.
TEST(LevelLooksScreenshot, AGuardBehindAWallShowsThroughIt) {
    WorldPalettes palettes;
    ASSERT_EQ(palettes.LoadFile(WorldPalettes::DefaultPath(DUSKVEIL_CONTENT_DIR)), "");
    const glm::vec3 guardAt{0.0f, 0.0f, 1.75f};
    int pixels[2] = {0, 0};
    // Each pass builds a fresh world with the same contents, so the only difference between the
    // two counts is whether SeeThroughWalls is enabled.
    for (int seeThrough = 0; seeThrough < 2; ++seeThrough) {
        engine::World world;
        engine::GameObject& root = BuildRoom(world, palettes.Find("Warehouse"));
        auto& walls = world.CreateObject("Walls", &root);
        auto& wall = world.CreateObject("Wall", &walls);
        const glm::vec3 size{6.0f, 2.5f, 0.5f};
        // Half the height lifts the centre so that the wall's foot stands on the floor.
        wall.transform().SetPosition({0.0f, size.y * 0.5f, 0.0f});
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size),
                                                LevelMaterials::For(palettes.Find("Warehouse")).wall);
        root.AddComponent<SeeThroughWalls>().SetWalls(walls);
        root.GetComponent<SeeThroughWalls>()->SetEnabled(seeThrough == 1);
        auto& guard = world.CreateObject("Guard");
        guard.transform().SetPosition(guardAt);
        // The camera looks along +z, so half a turn makes the guard face it.
        guard.transform().SetRotation(engine::math::EulerDegrees(0.0f, 180.0f, 0.0f));
        BuildEnemyLook(guard, EnemyModelID::MEDIUM, HeroColorId::RED, EnemySkinId::NORMAL, EnemyWeapons::Ak47,
                       true);
        Picture picture;
        if (!Render(world, seeThrough ? "through" : "hidden", picture)) {
            GTEST_SKIP() << "no GL context";
        }
        pixels[seeThrough] = GuardPixels(world, picture, guardAt);
    }
    // Without this check a count of 0 would make the next threshold 0 as well, and a single red
    // pixel would pass for an opened wall.
    EXPECT_GT(pixels[0], 0) << "the head shows over the wall";
    EXPECT_GT(pixels[1], pixels[0] * 3) << "hidden: " << pixels[0] << ", through the wall: " << pixels[1];
}

// The vision cones stay the clearest thing on the floor in every world: a cone (white at 35 %)
// is well brighter than the floor next to it, and brighter than the floor's pattern varies.
TEST(LevelLooksScreenshot, ConesStandOutOnEveryWorldsFloor) {
    WorldPalettes palettes;
    ASSERT_EQ(palettes.LoadFile(WorldPalettes::DefaultPath(DUSKVEIL_CONTENT_DIR)), "");
    for (const WorldPalette& palette : palettes.palettes) {
        engine::World world;
        BuildRoom(world, palette);
        auto& coneObject = world.CreateObject("Cone");
        // Raised 0.3 above the floor so that the disc, which stands in for a vision cone, does not
        // share the floor's surface.
        coneObject.transform().SetPosition({1.5f, 0.3f, 1.0f});
        coneObject.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Disc(2.0f),
            std::make_shared<engine::Material>(glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), false));
        Picture picture;
        if (!Render(world, "cone_" + palette.biomName, picture)) {
            GTEST_SKIP() << "no GL context";
        }
        // This is the disc's own centre, so the sampled pixel lies within it.
        const glm::ivec2 inCone = OnScreen(world, picture, {1.5f, 0.3f, 1.0f});
        float floorMin = 255.0f;
        float floorMax = 0.0f;
        // Takes 21 samples on the cone's row, round a fifth of the picture's width, where the
        // floor is bare. The leftmost is at width / 5 - 40, so the picture must be at least 200
        // pixels wide.
        for (int dx = -40; dx <= 40; dx += 4) {
            const float l = Picture::Luminance(picture.At(picture.width / 5 + dx, inCone.y));
            floorMin = std::min(floorMin, l);
            floorMax = std::max(floorMax, l);
        }
        const float cone = Picture::Luminance(picture.At(inCone.x, inCone.y));
        // The cone is held against the brightest floor sample, not the average, so a light patch
        // of the pattern cannot rival it.
        EXPECT_GT(cone - floorMax, 35.0f)
            << palette.biomName << ": cone " << cone << ", floor " << floorMin << ".." << floorMax;
        // With a floor of 60..80 the cone must be more than 40 above 80. On a nearly even floor
        // this margin shrinks to almost nothing, and the fixed 35 above decides.
        EXPECT_GT(cone - floorMax, (floorMax - floorMin) * 2.0f) << palette.biomName;
    }
}

}  // namespace
}  // namespace duskveil
