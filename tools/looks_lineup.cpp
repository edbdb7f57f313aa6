// Draws the hero, every enemy build, their weapons, the dead bodies and the
// signs in rows under the game camera and writes the picture as PNG, to check
// that the looks read at phone size. Run with SDL_VIDEODRIVER=offscreen.
// With --behind-wall it draws instead a guard 1.5 units behind a 2.5-unit wall
// in front of the hero, in a world's palette, to check that the wall opens
// round the guard (--see-through=false shows the scene without that).
//
//   looks_lineup --out lineup.png [--content content]
//   looks_lineup --behind-wall [--world Offices] [--see-through=false] --out wall.png

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/app/App.h"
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
#include "game/gameplay/looks/LookEffects.h"
#include "game/gameplay/looks/LookTemplates.h"
#include "game/gameplay/looks/SeeThroughWalls.h"
#include "game/gameplay/looks/SoftShadows.h"

namespace {

using duskveil::EnemyModelID;
using duskveil::EnemySkinId;
using duskveil::EnemyWeapons;
using duskveil::HeroColorId;

// The controllers are shared by the figures, while the flags and numbers that choose a pose are
// set on each figure's own Animator.
struct Controllers {
    std::shared_ptr<const engine::AnimatorController> hero;
    std::shared_ptr<const engine::AnimatorController> enemy;
};

// Yaw is in degrees. Seen from the cameras below, 0 faces away up the picture, 90 to the right and
// 180 towards the viewer.
engine::GameObject& Place(engine::World& world, const char* name, glm::vec3 at, float yaw) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.transform().SetRotation(engine::math::EulerDegrees(0.0f, yaw, 0.0f));
    return o;
}

// Sets parameters and nothing more; the pose itself comes about while the app runs its frames. A
// null flag leaves the figure in the state its controller starts in. The flag must name a bool of
// the controller that is passed in.
void Animate(engine::GameObject& model, const std::shared_ptr<const engine::AnimatorController>& controller,
             const char* flag, float attackId) {
    auto& animator = model.AddComponent<engine::Animator>(controller);
    animator.SetFloat("AttackId", attackId);
    if (flag != nullptr) {
        animator.SetBool(flag, true);
    }
}

void BuildScene(engine::World& world, const Controllers& c, float zoom, float aimZ) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    // The game camera's tilt and height; zoom moves it closer along its view.
    const glm::vec3 target{0.0f, 0.0f, aimZ};
    // 14 up and 8.08 back is the slope of the 60 degree tilt set below, so the target stays in the
    // middle of the picture at any zoom. Change the tilt and this offset has to change with it. A
    // zoom of 2 halves the offset to 7 and 4.04.
    camera.transform().SetPosition(target + (glm::vec3(0.0f, 14.0f, -8.08f)) / zoom);
    camera.transform().SetRotation(engine::math::EulerDegrees(60.0f, 0.0f, 0.0f));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetFieldOfView(40.0f);
    cam.SetClearColor({0.09f, 0.08f, 0.12f, 1.0f});
    engine::GameObject& light = world.CreateObject("Light");
    light.transform().SetRotation(engine::math::EulerDegrees(55.0f, -30.0f, 0.0f));
    light.AddComponent<engine::DirectionalLight>();

    engine::GameObject& floor = world.CreateObject("Floor");
    // The box is 0.1 thick, so its centre at -0.05 puts the top at height 0, where the figures
    // stand.
    floor.transform().SetPosition({0.0f, -0.05f, 0.0f});
    floor.transform().SetLocalScale({8.0f, 0.1f, 14.0f});
    floor.AddComponent<engine::MeshRenderer>(
        engine::Mesh::Box(glm::vec3(1.0f)),
        std::make_shared<engine::Material>(glm::vec4(0.5f, 0.52f, 0.56f, 1.0f)));

    // Row 1, facing the camera: the hero and the three builds standing.
    engine::GameObject& hero = Place(world, "Hero", {-1.8f, 0.0f, 3.0f}, 180.0f);
    duskveil::CharacterLook heroLook = duskveil::BuildHeroLook(hero);
    duskveil::HeroWeaponLooks weapons = duskveil::BuildHeroWeaponLooks(*heroLook.rightHand);
    weapons.Get(duskveil::WeaponNames::WEAPON_KATANA)->SetActive(true);
    // These arrays are read by index in later rows too: row 2 takes the same builds, and the
    // bodies in row 4 take the builds and colours from here and the skins from row 2. A new order
    // here changes those rows as well.
    const EnemyModelID builds[] = {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL};
    const HeroColorId colors[] = {HeroColorId::RED, HeroColorId::BLUE, HeroColorId::GREEN};
    for (int i = 0; i < 3; ++i) {
        // Steps of 1.2 from -0.6 give x of -0.6, 0.6 and 1.8, which continues the row from the
        // hero at -1.8.
        engine::GameObject& e = Place(world, "Enemy", {-0.6f + 1.2f * i, 0.0f, 3.0f}, 180.0f);
        duskveil::BuildEnemyLook(e, builds[i], colors[i], EnemySkinId::NORMAL, EnemyWeapons::Hammer, i == 0);
    }

    // Row 2, walking to the right: armed guards in the other skins and colours.
    const EnemyWeapons arms[] = {EnemyWeapons::Ak47, EnemyWeapons::Uzi, EnemyWeapons::Gun};
    const EnemySkinId skins[] = {EnemySkinId::FISHER, EnemySkinId::RUNNER, EnemySkinId::NORMAL};
    const HeroColorId colors2[] = {HeroColorId::CYAN, HeroColorId::PINK, HeroColorId::RED};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& e = Place(world, "Enemy", {-1.8f + 1.2f * i, 0.0f, 1.0f}, 90.0f);
        auto look = duskveil::BuildEnemyLook(e, builds[i], colors2[i], skins[i], arms[i], true);
        Animate(*look.model, c.enemy, "IsWalking", 0.0f);
        // Set after Animate, because that call is what adds the Animator. The guard with the Ak47
        // gets walk 1, the ones with the Uzi and the Gun walk 0.
        look.model->GetComponent<engine::Animator>()->SetFloat("WalkId",
                                                               arms[i] == EnemyWeapons::Ak47 ? 1.0f : 0.0f);
    }
    // Fills the free fourth place at the right end and walks left, towards the guards.
    engine::GameObject& walker = Place(world, "Hero", {1.8f, 0.0f, 1.0f}, -90.0f);
    Animate(*duskveil::BuildHeroLook(walker).model, c.hero, "IsWalking", 1.0f);

    // Row 3: a guard shooting, one cowering, one at its task, one alerted; their signs.
    struct Acting {
        const char* flag;
        float attackId;
        EnemyWeapons weapon;
        duskveil::SignKind sign;
        float yaw;
    };
    // One entry for each figure, from left to right. The two attacking ones differ in their attack
    // number, which goes with the weapon: 3 with the Ak47, 0 with the Hammer.
    const Acting acting[] = {
        {"IsAttacking", 3.0f, EnemyWeapons::Ak47, duskveil::SignKind::ATTENTION, 45.0f},
        {"IsFear", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::FEAR, 0.0f},
        {"IsQuest", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::QUESTION, -45.0f},
        {"IsAttacking", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::ATTENTION, -90.0f},
    };
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& e = Place(world, "Enemy", {-1.8f + 1.2f * i, 0.0f, -1.0f}, acting[i].yaw);
        // Four figures share three colours, so the index wraps round and the last one is CYAN
        // again like the first.
        auto look = duskveil::BuildEnemyLook(e, EnemyModelID::MEDIUM, colors2[i % 3], EnemySkinId::NORMAL,
                                             acting[i].weapon, i != 1 && i != 2);
        Animate(*look.model, c.enemy, acting[i].flag, acting[i].attackId);
        // Made a child of the figure's sign anchor, so that the sign goes where the figure goes.
        engine::GameObject& sign = world.CreateObject("Sign", look.signAnchor);
        duskveil::BuildSign(sign, acting[i].sign);
    }

    // Row 4: the dead bodies as the death code places them (0.7 scale).
    duskveil::RegisterLookTemplates(world);
    for (int i = 0; i < 4; ++i) {
        // The first three are the enemy builds and the fourth is the hero's body, which is left as
        // its template makes it: the colour and skin below are for enemies.
        engine::GameObject* body = world.Instantiate(i < 3 ? duskveil::DeadBodyTemplatePath(builds[i])
                                                           : duskveil::look_paths::kHeroDeadBody);
        body->transform().SetPosition({-1.8f + 1.2f * i, 0.0f, -3.0f});
        // Turned by 0, 30, 60 and 90 degrees, so the bodies are seen from different sides.
        body->transform().SetRotation(engine::math::EulerDegrees(0.0f, 30.0f * i, 0.0f));
        body->transform().SetLocalScale(glm::vec3(0.7f));
        if (i < 3) {
            duskveil::ApplyBodyMaterial(*body, duskveil::LookMaterial(colors[i]));
            duskveil::ApplyEnemySkin(*body, skins[i]);
        }
    }
}

// The hero on the floor, a wall ahead of him and a guard 1.5 units behind it, under the game
// camera (60 degree tilt, 15 units back), in the palette of a world.
void BuildBehindWallScene(engine::World& world, const Controllers& c, const duskveil::WorldPalette& palette,
                          bool seeThrough) {
    const glm::vec3 hero{0.0f, 0.0f, -3.0f};
    engine::GameObject& camera = world.CreateObject("Main Camera");
    // 0.866 and 0.5 are the sine and cosine of the 60 degree tilt, so the camera looks straight at
    // the hero's position. It ends up 12.99 high at z -10.5.
    camera.transform().SetPosition(hero + glm::vec3(0.0f, 15.0f * 0.866f, -15.0f * 0.5f));
    camera.transform().SetRotation(engine::math::EulerDegrees(60.0f, 0.0f, 0.0f));
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.SetMain(true);
    cam.SetFieldOfView(50.0f);
    engine::GameObject& light = world.CreateObject("Light");
    light.transform().SetRotation(engine::math::EulerDegrees(55.0f, -30.0f, 0.0f));
    light.AddComponent<engine::DirectionalLight>();

    const auto looks = duskveil::LevelMaterials::For(palette);
    engine::GameObject& root = world.CreateObject("Level");
    root.AddComponent<duskveil::LevelAmbience>(palette);
    engine::GameObject& floor = world.CreateObject("Floor", &root);
    floor.transform().SetPosition({0.0f, -0.05f, 0.0f});
    floor.AddComponent<engine::MeshRenderer>(engine::Mesh::Box({12.0f, 0.1f, 16.0f}), looks.floor);
    // SeeThroughWalls is handed this parent and not the single pieces, so the wall and the crate
    // are put under it. The floor is its sibling and stays out.
    engine::GameObject& walls = world.CreateObject("Walls", &root);
    engine::GameObject& wall = world.CreateObject("Wall", &walls);
    // One size for the collider, the mesh and the shadow ring, which have to agree. With a depth
    // of 0.5 around z 0 the wall's faces lie at -0.25 and 0.25.
    const glm::vec3 size{6.0f, 2.5f, 0.5f};
    // Raised by half its height, 1.25, so that it stands on the floor. The crate below is lifted
    // by 0.5 for the same reason.
    wall.transform().SetPosition({0.0f, size.y * 0.5f, 0.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize(size);
    wall.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(size), looks.wall);
    engine::GameObject& crate = world.CreateObject("Crate", &walls);
    crate.transform().SetPosition({2.2f, 0.5f, -1.6f});
    crate.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(1.0f));
    crate.AddComponent<engine::MeshRenderer>(engine::Mesh::Box(glm::vec3(1.0f)), looks.obstacle);
    // Each entry repeats the floor position, the footprint in x and z and the height of the wall
    // or the crate. The crate's numbers are written out again here, so moving or resizing it means
    // changing both places.
    duskveil::soft_shadows::AddRings(
        root, {{{0, 0, 0}, {size.x, size.z}, 0.0f, size.y}, {{2.2f, 0, -1.6f}, {1, 1}, 0, 1}},
        palette.shadow);
    root.AddComponent<duskveil::SeeThroughWalls>().SetWalls(walls);
    // The component is added in either case and merely switched on or off, so the pictures with
    // and without it come from the same scene.
    root.GetComponent<duskveil::SeeThroughWalls>()->SetEnabled(seeThrough);

    // Yaw 0 turns him to the wall, and the guard's 180 turns that one to the hero.
    engine::GameObject& heroObject = Place(world, "Hero", hero, 0.0f);
    Animate(*duskveil::BuildHeroLook(heroObject).model, c.hero, nullptr, 0.0f);
    // 0.25 is the wall's back face and 1.5 the distance behind it, so the guard stands at z 1.75.
    // The camera's line to his feet passes that face at a height of about 1.59, below the wall's
    // top at 2.5, so without an opening the wall hides his lower part.
    engine::GameObject& guard = Place(world, "Enemy", {0.0f, 0.0f, 0.25f + 1.5f}, 180.0f);
    auto look = duskveil::BuildEnemyLook(guard, EnemyModelID::MEDIUM, HeroColorId::RED, EnemySkinId::NORMAL,
                                         EnemyWeapons::Ak47, true);
    Animate(*look.model, c.enemy, nullptr, 0.0f);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws the characters' looks in a row and writes a PNG"};
    std::filesystem::path out = "lineup.png";
    std::filesystem::path content = "content";
    // Frames the scene runs before the picture. The poses are only requested while the scene is
    // built, so the animators need some frames to reach them.
    int frames = 14;
    // Zoom and aim apply to the lineup; the scene behind the wall has a fixed camera and ignores
    // them.
    float zoom = 1.0f;
    float aimZ = -0.42f;
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--content", content, "Content folder");
    cli.add_option("--frames", frames, "Frames to run before the picture");
    cli.add_option("--zoom", zoom, "Camera closer by this factor (1: the game's distance)");
    cli.add_option("--aim-z", aimZ, "Floor depth the camera looks at");
    bool behindWall = false;
    bool seeThrough = true;
    std::string worldName = "Warehouse";
    cli.add_flag("--behind-wall", behindWall, "Draw a guard behind a wall instead of the lineup");
    // An option with a value and not a flag, because it is on by default and has to be turned off
    // with --see-through=false.
    cli.add_option("--see-through", seeThrough, "With --behind-wall: open the wall round the guard");
    cli.add_option("--world", worldName, "With --behind-wall: the world whose palette to use");
    CLI11_PARSE(cli, argc, argv);

    auto library = engine::AnimatorControllerLoader::LoadFolder(content / "anim");
    if (!library.Ok()) {
        return 1;
    }
    // The content's anim folder must provide controllers named exactly Hero and Enemy; at() throws
    // if one is missing and does not add an empty one.
    Controllers controllers{library.controllers.at("Hero"), library.controllers.at("Enemy")};
    engine::World world;
    if (behindWall) {
        duskveil::WorldPalettes palettes;
        // LoadFile reports through its return value: an empty text means the palettes were read.
        // They are loaded for this scene alone, as the lineup sets its own colours and light.
        if (const std::string error = palettes.LoadFile(duskveil::WorldPalettes::DefaultPath(content));
            !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        BuildBehindWallScene(world, controllers, palettes.Find(worldName), seeThrough);
    } else {
        BuildScene(world, controllers, zoom, aimZ);
    }

    // The scene is complete before the app starts. RunApp gets the number of frames and the path
    // of the picture, and what it returns becomes the exit code.
    engine::AppOptions options;
    options.frames = frames;
    options.screenshotPath = out;
    options.silentAudio = true;
    options.vsync = false;
    return engine::RunApp(options, world);
}
