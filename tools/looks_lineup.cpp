// Draws the hero, every enemy build, their weapons, the dead bodies and the
// signs in rows under the game camera and writes the picture as PNG, to check
// that the looks read at phone size. Run with SDL_VIDEODRIVER=offscreen.
//
//   looks_lineup --out lineup.png [--content content]

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/app/App.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/looks/CharacterLooks.h"
#include "game/gameplay/looks/LookEffects.h"
#include "game/gameplay/looks/LookTemplates.h"

namespace {

using duskveil::EnemyModelID;
using duskveil::EnemySkinId;
using duskveil::EnemyWeapons;
using duskveil::HeroColorId;

struct Controllers {
    std::shared_ptr<const engine::AnimatorController> hero;
    std::shared_ptr<const engine::AnimatorController> enemy;
};

engine::GameObject& Place(engine::World& world, const char* name, glm::vec3 at, float yaw) {
    engine::GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.transform().SetRotation(engine::math::EulerDegrees(0.0f, yaw, 0.0f));
    return o;
}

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
    const EnemyModelID builds[] = {EnemyModelID::BIG, EnemyModelID::MEDIUM, EnemyModelID::SMALL};
    const HeroColorId colors[] = {HeroColorId::RED, HeroColorId::BLUE, HeroColorId::GREEN};
    for (int i = 0; i < 3; ++i) {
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
        look.model->GetComponent<engine::Animator>()->SetFloat("WalkId",
                                                               arms[i] == EnemyWeapons::Ak47 ? 1.0f : 0.0f);
    }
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
    const Acting acting[] = {
        {"IsAttacking", 3.0f, EnemyWeapons::Ak47, duskveil::SignKind::ATTENTION, 45.0f},
        {"IsFear", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::FEAR, 0.0f},
        {"IsQuest", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::QUESTION, -45.0f},
        {"IsAttacking", 0.0f, EnemyWeapons::Hammer, duskveil::SignKind::ATTENTION, -90.0f},
    };
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& e = Place(world, "Enemy", {-1.8f + 1.2f * i, 0.0f, -1.0f}, acting[i].yaw);
        auto look = duskveil::BuildEnemyLook(e, EnemyModelID::MEDIUM, colors2[i % 3], EnemySkinId::NORMAL,
                                             acting[i].weapon, i != 1 && i != 2);
        Animate(*look.model, c.enemy, acting[i].flag, acting[i].attackId);
        engine::GameObject& sign = world.CreateObject("Sign", look.signAnchor);
        duskveil::BuildSign(sign, acting[i].sign);
    }

    // Row 4: the dead bodies as the death code places them (0.7 scale).
    duskveil::RegisterLookTemplates(world);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* body = world.Instantiate(i < 3 ? duskveil::DeadBodyTemplatePath(builds[i])
                                                           : duskveil::look_paths::kHeroDeadBody);
        body->transform().SetPosition({-1.8f + 1.2f * i, 0.0f, -3.0f});
        body->transform().SetRotation(engine::math::EulerDegrees(0.0f, 30.0f * i, 0.0f));
        body->transform().SetLocalScale(glm::vec3(0.7f));
        if (i < 3) {
            duskveil::ApplyBodyMaterial(*body, duskveil::LookMaterial(colors[i]));
            duskveil::ApplyEnemySkin(*body, skins[i]);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Draws the characters' looks in a row and writes a PNG"};
    std::filesystem::path out = "lineup.png";
    std::filesystem::path content = "content";
    int frames = 14;
    float zoom = 1.0f;
    float aimZ = -0.42f;
    cli.add_option("--out", out, "PNG to write");
    cli.add_option("--content", content, "Content folder");
    cli.add_option("--frames", frames, "Frames to run before the picture");
    cli.add_option("--zoom", zoom, "Camera closer by this factor (1: the game's distance)");
    cli.add_option("--aim-z", aimZ, "Floor depth the camera looks at");
    CLI11_PARSE(cli, argc, argv);

    auto library = engine::AnimatorControllerLoader::LoadFolder(content / "anim");
    if (!library.Ok()) {
        return 1;
    }
    Controllers controllers{library.controllers.at("Hero"), library.controllers.at("Enemy")};
    engine::World world;
    BuildScene(world, controllers, zoom, aimZ);

    engine::AppOptions options;
    options.frames = frames;
    options.screenshotPath = out;
    options.silentAudio = true;
    options.vsync = false;
    return engine::RunApp(options, world);
}
